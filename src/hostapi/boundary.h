// Calls into the plug-in. Every procedure that the host or another plug-in calls does its work
// inside one of these, so that no C++ exception reaches foreign code.
#pragma once

#include "hostapi/call.h"

/// What `work` answers, or `failure` when anything is thrown.
template <class Result, class Work>
Result Boundary(Result failure, Work&& work) noexcept
{
    try {
        return work();
    } catch (...) {
        return failure;
    }
}

/// The same for a procedure without a result, and for destructors that must call the host.
template <class Work>
void Boundary(Work&& work) noexcept
{
    Boundary(false, [&] {
        work();
        return true;
    });
}

/// The host's error code for the exception that is being handled.
int32_t CurrentErrorCode() noexcept;

/// Jumps to the innermost frame, which is the caller's.
[[noreturn]] void RaiseToCaller(int32_t code);

/// For a procedure whose errors belong to its caller: raises them in the host once the stack has
/// unwound. The procedure itself must hold no object with a destructor.
template <class Work>
auto RaisingBoundary(Work&& work) -> decltype(work())
{
    int32_t code = kQSErrorGeneric;
    try {
        return work();
    } catch (...) {
        code = CurrentErrorCode();
    }
    RaiseToCaller(code);
}

/// A procedure in the form in which the host takes it.
template <class Procedure>
Procedure* Wrapped(Procedure* procedure)
{
    return reinterpret_cast<Procedure*>(
        WrapCallback(gExtensionID, reinterpret_cast<QSProc>(procedure)));
}

/// For operations that take procedures of several types.
template <class Procedure>
QSProc Untyped(Procedure* procedure)
{
    return reinterpret_cast<QSProc>(procedure);
}
