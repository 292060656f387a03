// Ownership of what the host hands out.
#pragma once

#include "hostapi/call.h"

#include <memory>
#include <utility>

template <const auto& release>
struct Releaser {
    template <class Object>
    void operator()(Object* handle) const noexcept
    {
        static_assert(noexcept(release(handle)),
                      "a destructor needs an operation that never raises");
        release(handle);
    }
};

/// A handle with the operation that gives it back, such as `Owned<QSText, QSTextDestroy>`.
template <class Handle, const auto& release>
using Owned = std::unique_ptr<std::remove_pointer_t<Handle>, Releaser<release>>;

/// A block of host memory that holds a `T`, or a `T[]`, without a destructor.
template <class T>
using HostBlock = std::unique_ptr<T, Releaser<QSMemFree>>;

/// Undoes something on every way out of a scope. The action must not throw.
template <class Action>
class [[nodiscard]] OnExit {
public:
    explicit OnExit(Action action) : mAction(std::move(action)) {}
    OnExit(const OnExit&) = delete;
    OnExit& operator=(const OnExit&) = delete;
    ~OnExit() { mAction(); }

private:
    Action mAction;
};
