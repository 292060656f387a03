#include "host/script/context.h"

#include "host/text/encodings.h"

#include <ostream>

using namespace quilhost;

namespace {

constexpr const char* kMemberKey = DUK_HIDDEN_SYMBOL("member");

std::vector<KVContext> sEntered;

template <class Items>
void Shorten(Items& items, size_t size)
{
    while (items.size() > size)
        items.pop_back();
}

} // namespace

KVContextRec::KVContextRec(const ScriptOptions& scriptOptions) : options(scriptOptions)
{
    const Entered entered(*this);
    mHeap.Push(duk_push_global_object);
    global = &KeepTopObject();
    AddConsole();
}

KVContext KVContextRec::Current()
{
    return sEntered.empty() ? nullptr : sEntered.back();
}

void KVContextRec::Enter()
{
    mScopes.push_back({duk_get_top(mHeap.Stack()), mValues.size(), mScriptObjects.size()});
    sEntered.push_back(this);
}

void KVContextRec::Leave()
{
    if (Current() != this)
        return;
    duk_set_top(mHeap.Stack(), mScopes.back().stackTop);
    Shorten(mValues, mScopes.back().valueCount);
    Shorten(mScriptObjects, mScopes.back().objectCount);
    mScopes.pop_back();
    sEntered.pop_back();
}

void KVContextRec::Run(std::string_view source, const std::string& fileName,
                       const KVObjectRec& self)
{
    const Entered entered(*this);
    const std::string code = Cesu8FromUtf8(source);
    const std::string name = Cesu8FromUtf8(fileName);
    const bool ranToEnd = mHeap.Try([&](duk_context* duk) {
        duk_push_string(duk, name.c_str());
        duk_compile_lstring_filename(duk, DUK_COMPILE_SHEBANG, code.data(), code.size());
        duk_push_heapptr(duk, self.inHeap);
        duk_call_method(duk, 0);
    });
    if (!ranToEnd)
        throw Error(kQSErrorGeneric, DescribeException(fileName));
}

std::string KVContextRec::DescribeException(const std::string& fileName)
{
    // A script can throw anything, and only an error object knows its line.
    mHeap.Try([](duk_context* duk) { duk_get_prop_string(duk, -1, "lineNumber"); });
    const int line = duk_get_int(mHeap.Stack(), -1);
    duk_pop(mHeap.Stack());
    return fileName + (line > 0 ? ':' + std::to_string(line) : "") + ": " + mHeap.PopText();
}

KVValRec& KVContextRec::NewValue(KVValRec::Content content)
{
    return mValues.emplace_back(KVValRec{*this, std::move(content)});
}

KVValRec& KVContextRec::NewArray(const std::vector<KVValRec::Content>& elements)
{
    mHeap.Push(duk_push_array);
    KVObjectRec& array = TopObject();
    for (size_t index = 0; index < elements.size(); ++index)
        Put(array, double(index), elements[index]);
    return NewValue(&array);
}

KVObjectRec& KVContextRec::NewObject()
{
    const Entered entered(*this);
    mHeap.Push(duk_push_object);
    return KeepTopObject();
}

KVValRec::Content KVContextRec::Get(const KVObjectRec& object, const KVValRec::Content& key)
{
    Push(key);
    mHeap.Push([&](duk_context* duk) {
        duk_push_heapptr(duk, object.inHeap);
        duk_dup(duk, -2);
        duk_get_prop(duk, -2);
    });
    duk_remove(mHeap.Stack(), -2);
    return TakeTop();
}

KVValRec::Content KVContextRec::Argument(const KVObjectRec& arguments, size_t index)
{
    // `OnCall` made the array bare and put plain elements in it, so reading one runs nothing of the
    // script's and cannot throw: it needs no protected call.
    duk_context* stack = mHeap.Stack();
    if (!duk_check_stack(stack, 2))
        throw Error(kQSErrorNoMemory, "the script's stack is full");
    duk_push_heapptr(stack, arguments.inHeap);
    duk_get_prop_index(stack, -1, duk_uarridx_t(index));
    duk_remove(stack, -2);
    return TakeTop();
}

void KVContextRec::Put(const KVObjectRec& object, const KVValRec::Content& key,
                       const KVValRec::Content& value)
{
    const Entered entered(*this);
    Push(key);
    Push(value);
    mHeap.Do([&](duk_context* duk) {
        duk_push_heapptr(duk, object.inHeap);
        duk_dup(duk, -3);
        duk_dup(duk, -3);
        duk_put_prop(duk, -3);
    });
}

void KVContextRec::Define(const KVObjectRec& object, const std::string& name, MemberKind kind,
                          Member member)
{
    const duk_uint_t role = kind == MemberKind::kGetter   ? DUK_DEFPROP_HAVE_GETTER
                            : kind == MemberKind::kSetter ? DUK_DEFPROP_HAVE_SETTER
                                                          : DUK_DEFPROP_HAVE_VALUE;
    Member& kept = mMembers.emplace_back(std::move(member));
    mHeap.Do([&](duk_context* duk) {
        const duk_idx_t target = duk_push_heapptr(duk, object.inHeap);
        duk_push_string(duk, name.c_str());
        duk_push_c_function(duk, OnCall, DUK_VARARGS);
        duk_push_pointer(duk, &kept);
        duk_put_prop_string(duk, -2, kMemberKey);
        duk_def_prop(duk, target, role | DUK_DEFPROP_SET_ENUMERABLE | DUK_DEFPROP_SET_CONFIGURABLE);
    });
}

void KVContextRec::Fail(int32_t code, std::string message)
{
    mScopes.back().failure = {code, std::move(message)};
}

/// Duktape may jump out of this function at any call, so the C++ objects live in `Call`.
duk_ret_t KVContextRec::OnCall(duk_context* duk)
{
    const duk_idx_t argumentCount = duk_get_top(duk);
    duk_push_bare_array(duk);
    duk_insert(duk, 0);
    for (duk_idx_t index = argumentCount - 1; index >= 0; --index)
        duk_put_prop_index(duk, 0, index);

    duk_push_current_function(duk);
    duk_get_prop_string(duk, -1, kMemberKey);
    const auto* member = static_cast<const Member*>(duk_require_pointer(duk, -1));
    duk_pop_2(duk);

    duk_push_undefined(duk);
    duk_insert(duk, 0);
    const bool returned = static_cast<KVContext>(Heap::OwnerOf(duk))->Call(*member);
    duk_set_top(duk, 1);
    if (returned)
        return 1;
    return duk_is_undefined(duk, 0) ? DUK_RET_ERROR : duk_throw(duk);
}

/// The stack holds a place for the result or the error, and then the arguments.
bool KVContextRec::Call(const Member& member) noexcept
{
    try {
        const Entered entered(*this);
        PushOutcome(member);
        duk_replace(mHeap.Stack(), 0);
        return !mScopes.back().failure;
    } catch (const std::exception&) {
        return false;
    }
}

void KVContextRec::PushOutcome(const Member& member)
{
    KVObjectRec& arguments = TopObject();
    mHeap.Push(duk_push_this);
    KVObject self = duk_is_object(mHeap.Stack(), -1) ? &TopObject() : nullptr;
    KVValRec& result = NewValue({});
    const bool answered = member(self, arguments, result);

    const std::optional<Failure>& failure = mScopes.back().failure;
    if (!failure)
        return Push(answered ? result.content : KVValRec::Undefined());
    mHeap.Push([&](duk_context* duk) {
        // Without a file name of its own, the error takes the script's line.
        duk_push_error_object_raw(duk, DUK_ERR_ERROR, nullptr, 0, "%s", failure->message.c_str());
        duk_push_int(duk, failure->code);
        duk_put_prop_string(duk, -2, "code");
    });
}

void KVContextRec::Push(const KVValRec::Content& content)
{
    const auto* units = std::get_if<std::u16string>(&content);
    const std::string bytes = units ? Cesu8FromUtf16(*units) : "";
    mHeap.Push([&](duk_context* duk) {
        if (units)
            duk_push_lstring(duk, bytes.data(), bytes.size());
        else if (const auto* truth = std::get_if<bool>(&content))
            duk_push_boolean(duk, *truth);
        else if (const auto* number = std::get_if<double>(&content))
            duk_push_number(duk, *number);
        else if (const auto* object = std::get_if<KVObject>(&content))
            duk_push_heapptr(duk, (*object)->inHeap);
        else if (std::holds_alternative<std::nullptr_t>(content))
            duk_push_null(duk);
    });
}

KVValRec::Content KVContextRec::TakeTop()
{
    duk_context* stack = mHeap.Stack();
    KVValRec::Content content;
    if (duk_is_null(stack, -1))
        content = nullptr;
    else if (duk_is_boolean(stack, -1))
        content = duk_get_boolean(stack, -1) != 0;
    else if (duk_is_number(stack, -1))
        content = duk_get_number(stack, -1);
    else if (duk_is_string(stack, -1) && !duk_is_symbol(stack, -1))
        content = mHeap.TopUnits();
    else if (!duk_is_undefined(stack, -1))
        return &TopObject();
    duk_pop(stack);
    return content;
}

KVObjectRec& KVContextRec::TopObject()
{
    bool isArray = false;
    mHeap.Do([&](duk_context* duk) {
        duk_to_object(duk, -1);
        isArray = duk_is_array(duk, -1);
    });
    void* inHeap = duk_get_heapptr(mHeap.Stack(), -1);
    if (const auto known = mHostObjects.find(inHeap); known != mHostObjects.end())
        return known->second;
    return mScriptObjects.emplace_back(KVObjectRec{*this, inHeap, isArray});
}

KVObjectRec& KVContextRec::KeepTopObject()
{
    mHeap.Do([&](duk_context* duk) {
        duk_push_heap_stash(duk);
        duk_dup(duk, -2);
        duk_put_prop_index(duk, -2, mHostObjects.size());
    });
    void* inHeap = duk_get_heapptr(mHeap.Stack(), -1);
    return mHostObjects.emplace(inHeap, KVObjectRec{*this, inHeap}).first->second;
}

void KVContextRec::AddConsole()
{
    KVObjectRec& console = NewObject();
    Define(console, "log", MemberKind::kMethod, [this](KVObject, KVObjectRec& words, KVValRec&) {
        const auto count = size_t(std::get<double>(Get(words, u"length")));
        for (size_t index = 0; index < count; ++index) {
            Push(Get(words, double(index)));
            *options.console << (index > 0 ? " " : "") << mHeap.PopText();
        }
        *options.console << std::endl;
        return true;
    });
    Put(*global, u"console", &console);
}
