// A script context, with the objects and values through which plug-ins see its heap.
#pragma once

#include "host/script/heap.h"
#include "host/script/scripts.h"

#include <quil/script.h>

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

struct KVObjectRec {
    KVContextRec& context;
    /// Null for the arguments of a member until something needs them as an array: see `HeapOf`.
    void* inHeap;
    bool isArray = false;
    /// How error messages speak of it.
    std::string name = {};
    /// Found by any string, without a copy of the key.
    std::map<std::string, void*, std::less<>> privateData = {};
    /// Where the arguments of a member stand on the stack of its call.
    duk_idx_t firstArgument = 0;
    duk_idx_t argumentCount = 0;
};

struct KVValRec {
    using Undefined = std::monostate;
    using Content = std::variant<Undefined, std::nullptr_t, bool, double, std::u16string, KVObject>;

    KVContextRec& context;
    Content content;
    /// The string as it was last read.
    std::string lentBytes = {};
};

namespace quilhost {

#ifdef __SANITIZE_ADDRESS__
/// The address sanitizer reports a plug-in's use of an item after its scope only when the item,
/// with the strings and maps that it owns, is freed; there the items go with their scope.
constexpr bool kKeepsEndedItems = false;
#else
constexpr bool kKeepsEndedItems = true;
#endif

/// Items that live from their scope's start to its end, where they stay for the next scope to
/// take again: a call then allocates nothing for them. Plug-ins hold pointers to them, so none
/// moves.
template <class Item>
class ScopedItems {
public:
    size_t size() const { return mCount; }

    /// `renew` makes a kept item like the one `make` gives.
    template <class Make, class Renew>
    Item& Add(Make make, Renew renew)
    {
        if (mCount < mItems.size())
            renew(*mItems[mCount]);
        else
            mItems.push_back(std::make_unique<Item>(make()));
        return *mItems[mCount++];
    }

    /// `release` lets go of what an item that ends holds.
    template <class Release>
    void Shorten(size_t count, Release release)
    {
        for (; mCount > count; --mCount)
            release(*mItems[mCount - 1]);
        if constexpr (!kKeepsEndedItems)
            mItems.resize(mCount);
    }

private:
    std::vector<std::unique_ptr<Item>> mItems;
    size_t mCount = 0;
};

} // namespace quilhost

struct KVContextRec {
public:
    enum class MemberKind { kGetter, kSetter, kMethod };
    /// Answers whether `result` holds.
    using Member = std::function<bool(KVObject self, KVObjectRec& arguments, KVValRec& result)>;

    explicit KVContextRec(const quilhost::ScriptOptions& options);
    KVContextRec(const KVContextRec&) = delete;

    /// The context that was entered last and not yet left, or null.
    static KVContext Current();
    /// Values, and objects that the script made, live from `Enter` to the matching `Leave`.
    void Enter();
    void Leave();

    class Entered {
    public:
        explicit Entered(KVContextRec& context) : mContext(context) { context.Enter(); }
        Entered(const Entered&) = delete;
        ~Entered() { mContext.Leave(); }

    private:
        KVContextRec& mContext;
    };

    /// `self` is the script's `this`. Throws `Error` with the message of an uncaught exception.
    void Run(std::string_view source, const std::string& fileName, const KVObjectRec& self);

    KVValRec& NewValue(KVValRec::Content content);
    KVValRec& NewArray(const std::vector<KVValRec::Content>& elements);
    /// It lives as long as the context.
    KVObjectRec& NewObject();

    /// An argument of the member that is running, from the array that it was handed.
    KVValRec::Content Argument(KVObjectRec& arguments, size_t index);
    /// The object in Duktape's heap. The arguments of a member become a bare array here, which
    /// lives as long as the call.
    void* HeapOf(KVObjectRec& object);
    /// These throw `Error` when the script throws.
    KVValRec::Content Get(KVObjectRec& object, const KVValRec::Content& key);
    /// The property "length", as `Get` would read it.
    KVValRec::Content Length(KVObjectRec& object);
    void Put(KVObjectRec& object, const KVValRec::Content& key, const KVValRec::Content& value);
    void Define(KVObjectRec& object, const std::string& name, MemberKind kind, Member member);

    /// Has the member that is running end in an exception.
    void Fail(int32_t code, std::string message);

    const quilhost::ScriptOptions options;
    KVObject global = nullptr;
    KVObject document = nullptr;

private:
    struct Failure {
        int32_t code;
        std::string message;
    };

    /// What there was when the context was entered.
    struct Scope {
        duk_idx_t stackTop;
        size_t valueCount;
        size_t objectCount;
        std::optional<Failure> failure = {};
    };

    static duk_ret_t OnCall(duk_context* duk);
    bool Call(const Member& member, duk_idx_t argumentCount) noexcept;
    void PushOutcome(const Member& member, duk_idx_t argumentCount);

    void Push(const KVValRec::Content& content);
    /// Pushes a key and reads that property of the object below it, in one protected call.
    bool TryGet(const KVValRec::Content& key);
    /// An object stays on the stack, which keeps it alive.
    KVValRec::Content TakeTop();
    KVObjectRec& NewScriptObject(void* inHeap, bool isArray, duk_idx_t firstArgument = 0,
                                 duk_idx_t argumentCount = 0);
    KVObjectRec& TopObject();
    KVObjectRec& KeepTopObject();

    std::string DescribeException(const std::string& fileName);
    void AddConsole();

    quilhost::Heap mHeap{this};
    std::vector<Scope> mScopes;
    quilhost::ScopedItems<KVValRec> mValues;
    quilhost::ScopedItems<KVObjectRec> mScriptObjects;
    std::map<void*, KVObjectRec> mHostObjects;
    std::deque<Member> mMembers;
};
