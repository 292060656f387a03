// Reference counting within one thread: the base of counted bodies, and the pointer that keeps the
// count.
#pragma once

#include <cstdint>
#include <utility>

namespace corvix {

class RCObject {
public:
    virtual ~RCObject() = 0;

    void addReference() { ++mRefCount; }
    /// The body deletes itself with its last reference.
    void removeReference();
    bool isShared() const { return mRefCount > 1; }

    /// From now on, whoever would share this body gets a copy instead.
    void markUnshareable() { mShareable = false; }
    bool isShareable() const { return mShareable; }

protected:
    RCObject() = default;
    // The count and the flag belong to one body; they are no part of its value.
    RCObject(const RCObject&) {}
    RCObject& operator=(const RCObject&) { return *this; }

private:
    int32_t mRefCount = 0;
    bool mShareable = true;
};

/// Owns one reference to a body, or to none.
template <typename Body>
class RCPtr {
public:
    explicit RCPtr(Body* body = nullptr) : mPointee(body) { init(); }
    RCPtr(const RCPtr& other) : RCPtr(other.mPointee) {}

    ~RCPtr()
    {
        if (mPointee)
            mPointee->removeReference();
    }

    RCPtr& operator=(const RCPtr& other)
    {
        if (mPointee != other.mPointee) {
            RCPtr copy(other);
            std::swap(mPointee, copy.mPointee);
        }
        return *this;
    }

    template <typename... Arguments>
    static RCPtr Make(Arguments&&... arguments)
    {
        return RCPtr(new Body(std::forward<Arguments>(arguments)...));
    }

    Body* operator->() const { return mPointee; }
    Body& operator*() const { return *mPointee; }

private:
    void init()
    {
        if (!mPointee)
            return;
        if (!mPointee->isShareable())
            mPointee = new Body(*mPointee);
        mPointee->addReference();
    }

    Body* mPointee;
};

} // namespace corvix
