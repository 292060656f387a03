// A value on the heap that is copied with its owner, which lets a type contain itself.
#pragma once

#include <memory>
#include <utility>

template <class Value>
class Boxed {
public:
    Boxed() : mValue(std::make_unique<Value>()) {}
    Boxed(Value value) : mValue(std::make_unique<Value>(std::move(value))) {}
    Boxed(const Boxed& other) : mValue(std::make_unique<Value>(*other)) {}
    /// Leaves `other` fit only for being assigned or destroyed.
    Boxed(Boxed&& other) noexcept = default;

    Boxed& operator=(Boxed other) noexcept
    {
        mValue = std::move(other.mValue);
        return *this;
    }

    Value& operator*() { return *mValue; }
    const Value& operator*() const { return *mValue; }

private:
    std::unique_ptr<Value> mValue;
};

template <class Value>
constexpr bool kIsBoxed = false;
template <class Value>
constexpr bool kIsBoxed<Boxed<Value>> = true;

/// What a box holds; anything else as it is.
template <class Value>
auto& Unboxed(Value& value)
{
    if constexpr (kIsBoxed<std::remove_const_t<Value>>)
        return *value;
    else
        return value;
}
