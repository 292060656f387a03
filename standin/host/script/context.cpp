#include "host/script/context.h"

#include "host/text/encodings.h"

#include <cmath>
#include <ostream>

using namespace quilhost;

namespace {

constexpr const char* kMemberKey = DUK_HIDDEN_SYMBOL("member");
/// A member's index in `mMembers`, plus one, is also the magic number of its function while it
/// fits. Duktape's magic numbers are 16-bit.
constexpr size_t kMostMagic = 0x7FFF;

/// What a member's call has on the stack: a place for its result or error, one for the arguments
/// as an array, and then the arguments.
constexpr duk_idx_t kResultPlace = 0;
constexpr duk_idx_t kArrayPlace = 1;
constexpr duk_idx_t kFirstArgument = 2;

std::vector<KVContext> sEntered;

/// A string kept for the next value may keep its room up to this size.
constexpr size_t kKeptStringRoom = 256;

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
    mValues.Shorten(mScopes.back().valueCount, [](KVValRec& value) {
        value.content = KVValRec::Undefined();
        if (value.lentBytes.capacity() > kKeptStringRoom)
            std::string().swap(value.lentBytes);
    });
    mScriptObjects.Shorten(mScopes.back().objectCount, [](KVObjectRec& object) {
        object.name.clear();
        object.privateData.clear();
    });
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
    return mValues.Add(
        [&] {
            return KVValRec{*this, std::move(content)};
        },
        [&](KVValRec& value) {
            value.content = std::move(content);
            value.lentBytes.clear();
        });
}

KVObjectRec& KVContextRec::NewScriptObject(void* inHeap, bool isArray, duk_idx_t firstArgument,
                                           duk_idx_t argumentCount)
{
    return mScriptObjects.Add(
        [&] { return KVObjectRec{*this, inHeap, isArray, {}, {}, firstArgument, argumentCount}; },
        [&](KVObjectRec& object) {
            object.inHeap = inHeap;
            object.isArray = isArray;
            object.firstArgument = firstArgument;
            object.argumentCount = argumentCount;
        });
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

KVValRec::Content KVContextRec::Get(KVObjectRec& object, const KVValRec::Content& key)
{
    void* inHeap = HeapOf(object);
    // A getter or a proxy's trap may run and throw, so the property is read in a protected call.
    mHeap.Reserve(1);
    duk_push_heapptr(mHeap.Stack(), inHeap);
    if (!TryGet(key)) {
        duk_pop_2(mHeap.Stack());
        throw Error(kQSErrorGeneric, "the script threw an exception");
    }
    duk_remove(mHeap.Stack(), -2);
    return TakeTop();
}

bool KVContextRec::TryGet(const KVValRec::Content& key)
{
    // Most keys are an index or a name in ASCII, which Duktape takes without a string of ours.
    constexpr double kIndexLimit = 0xFFFFFFFF;
    if (const auto* number = std::get_if<double>(&key);
        number && *number >= 0 && *number < kIndexLimit && *number == std::floor(*number)) {
        const auto index = duk_uarridx_t(*number);
        return mHeap.Try([index](duk_context* duk) { duk_get_prop_index(duk, -1, index); });
    }
    if (const auto* units = std::get_if<std::u16string>(&key); units && IsAscii(*units)) {
        const std::string name(units->begin(), units->end());
        return mHeap.Try(
            [&name](duk_context* duk) { duk_get_prop_lstring(duk, -1, name.data(), name.size()); });
    }
    Push(key);
    const bool read = mHeap.Try([](duk_context* duk) {
        duk_dup(duk, -1);
        duk_get_prop(duk, -3);
    });
    duk_remove(mHeap.Stack(), -2);
    return read;
}

KVValRec::Content KVContextRec::Length(KVObjectRec& object)
{
    void* inHeap = HeapOf(object);
    mHeap.Reserve(1);
    duk_push_heapptr(mHeap.Stack(), inHeap);
    // A literal key is found without hashing it each time.
    if (!mHeap.Try([](duk_context* duk) { duk_get_prop_literal(duk, -1, "length"); })) {
        duk_pop_2(mHeap.Stack());
        throw Error(kQSErrorGeneric, "the script threw an exception");
    }
    duk_remove(mHeap.Stack(), -2);
    return TakeTop();
}

KVValRec::Content KVContextRec::Argument(KVObjectRec& arguments, size_t index)
{
    if (arguments.firstArgument == 0)
        return Get(arguments, double(index));
    if (index >= size_t(arguments.argumentCount))
        return KVValRec::Undefined();
    // A value on the stack of the call: reading it runs nothing of the script's and cannot throw.
    duk_context* stack = mHeap.Stack();
    mHeap.Reserve(1);
    duk_dup(stack, arguments.firstArgument + duk_idx_t(index));
    return TakeTop();
}

void* KVContextRec::HeapOf(KVObjectRec& object)
{
    if (object.inHeap)
        return object.inHeap;
    // Only the member whose arguments these are runs, so they are on the stack of its own call.
    mHeap.Push([&object](duk_context* duk) {
        duk_push_bare_array(duk);
        for (duk_idx_t index = 0; index < object.argumentCount; ++index) {
            duk_dup(duk, object.firstArgument + index);
            duk_put_prop_index(duk, -2, duk_uarridx_t(index));
        }
    });
    object.inHeap = duk_get_heapptr(mHeap.Stack(), -1);
    duk_replace(mHeap.Stack(), kArrayPlace);
    return object.inHeap;
}

void KVContextRec::Put(KVObjectRec& object, const KVValRec::Content& key,
                       const KVValRec::Content& value)
{
    const Entered entered(*this);
    void* inHeap = HeapOf(object);
    Push(key);
    Push(value);
    mHeap.Do([&](duk_context* duk) {
        duk_push_heapptr(duk, inHeap);
        duk_dup(duk, -3);
        duk_dup(duk, -3);
        duk_put_prop(duk, -3);
    });
}

void KVContextRec::Define(KVObjectRec& object, const std::string& name, MemberKind kind,
                          Member member)
{
    const duk_uint_t role = kind == MemberKind::kGetter   ? DUK_DEFPROP_HAVE_GETTER
                            : kind == MemberKind::kSetter ? DUK_DEFPROP_HAVE_SETTER
                                                          : DUK_DEFPROP_HAVE_VALUE;
    void* inHeap = HeapOf(object);
    Member& kept = mMembers.emplace_back(std::move(member));
    const duk_int_t magic = mMembers.size() <= kMostMagic ? duk_int_t(mMembers.size()) : 0;
    mHeap.Do([&](duk_context* duk) {
        const duk_idx_t target = duk_push_heapptr(duk, inHeap);
        duk_push_string(duk, name.c_str());
        duk_push_c_function(duk, OnCall, DUK_VARARGS);
        duk_set_magic(duk, -1, magic);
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
    auto* context = static_cast<KVContext>(Heap::OwnerOf(duk));
    const Member* member = nullptr;
    if (const duk_int_t magic = duk_get_current_magic(duk); magic > 0) {
        member = &context->mMembers[size_t(magic) - 1];
    } else {
        duk_push_current_function(duk);
        duk_get_prop_string(duk, -1, kMemberKey);
        member = static_cast<const Member*>(duk_require_pointer(duk, -1));
        duk_pop_2(duk);
    }

    static_assert(kResultPlace == 0 && kArrayPlace == 1 && kFirstArgument == 2);
    duk_push_undefined(duk);
    duk_insert(duk, 0);
    duk_push_undefined(duk);
    duk_insert(duk, 0);
    const bool returned = context->Call(*member, argumentCount);
    duk_set_top(duk, kResultPlace + 1);
    if (returned)
        return 1;
    return duk_is_undefined(duk, kResultPlace) ? DUK_RET_ERROR : duk_throw(duk);
}

bool KVContextRec::Call(const Member& member, duk_idx_t argumentCount) noexcept
{
    try {
        const Entered entered(*this);
        PushOutcome(member, argumentCount);
        duk_replace(mHeap.Stack(), kResultPlace);
        return !mScopes.back().failure;
    } catch (const std::exception&) {
        return false;
    }
}

void KVContextRec::PushOutcome(const Member& member, duk_idx_t argumentCount)
{
    KVObjectRec& arguments = NewScriptObject(nullptr, true, kFirstArgument, argumentCount);
    duk_context* stack = mHeap.Stack();
    mHeap.Reserve(1);
    duk_push_this(stack);
    KVObject self = duk_is_object(stack, -1) ? &TopObject() : nullptr;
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
    if (const auto* units = std::get_if<std::u16string>(&content)) {
        // Making a string can run out of memory, which Duktape reports by a long jump.
        const std::string bytes = Cesu8FromUtf16(*units);
        return mHeap.Push(
            [&bytes](duk_context* duk) { duk_push_lstring(duk, bytes.data(), bytes.size()); });
    }
    // The others allocate nothing, so with room on the stack they cannot throw.
    duk_context* stack = mHeap.Stack();
    void* inHeap = nullptr;
    if (const auto* object = std::get_if<KVObject>(&content))
        inHeap = HeapOf(**object);
    mHeap.Reserve(1);
    if (const auto* truth = std::get_if<bool>(&content))
        duk_push_boolean(stack, *truth);
    else if (const auto* number = std::get_if<double>(&content))
        duk_push_number(stack, *number);
    else if (inHeap)
        duk_push_heapptr(stack, inHeap);
    else if (std::holds_alternative<std::nullptr_t>(content))
        duk_push_null(stack);
    else
        duk_push_undefined(stack);
}

KVValRec::Content KVContextRec::TakeTop()
{
    duk_context* stack = mHeap.Stack();
    KVValRec::Content content;
    switch (duk_get_type(stack, -1)) {
    case DUK_TYPE_UNDEFINED: break;
    case DUK_TYPE_NULL: content = nullptr; break;
    case DUK_TYPE_BOOLEAN: content = duk_get_boolean(stack, -1) != 0; break;
    case DUK_TYPE_NUMBER: content = duk_get_number(stack, -1); break;
    case DUK_TYPE_STRING:
        // A symbol is a string to Duktape, and an object to its host.
        if (duk_is_symbol(stack, -1))
            return &TopObject();
        content = mHeap.TopUnits();
        break;
    default: return &TopObject();
    }
    duk_pop(stack);
    return content;
}

KVObjectRec& KVContextRec::TopObject()
{
    // Only a primitive needs a wrapper, which is made in the script's heap.
    if (!duk_is_object(mHeap.Stack(), -1))
        mHeap.Do([](duk_context* duk) { duk_to_object(duk, -1); });
    const bool isArray = duk_is_array(mHeap.Stack(), -1);
    void* inHeap = duk_get_heapptr(mHeap.Stack(), -1);
    if (const auto known = mHostObjects.find(inHeap); known != mHostObjects.end())
        return known->second;
    return NewScriptObject(inHeap, isArray);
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
