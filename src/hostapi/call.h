// Calls out of the plug-in. With this header and its SDK header a host operation is called like any
// function, and a raise arrives as a `HostError`: the long jump ends here and crosses no
// destructor.
#pragma once

#include "hostapi/imports.h"

#include <quil/core.h>

#include <csetjmp>
#include <exception>
#include <type_traits>

/// A raise in the host or in another plug-in.
class HostError : public std::exception {
public:
    explicit HostError(int32_t code) : mCode(code) {}

    int32_t Code() const { return mCode; }
    const char* what() const noexcept override { return "host error"; }

private:
    int32_t mCode;
};

/// `RaiseError`, for code that the compiler should know not to go on.
[[noreturn]] void Raise(int32_t code);

/// What the host calls to return to a frame of this plug-in.
[[noreturn]] void RestorePlugInFrame(void* frame);

/// Calls a procedure of the host or of another plug-in inside an exception frame of its own.
template <class Result, class... Parameters>
Result CallForeign(Result (*procedure)(Parameters...),
                   std::type_identity_t<Parameters>... arguments)
{
    std::jmp_buf frame;
    PushExceptionFrame(&frame, RestorePlugInFrame);
    if (setjmp(frame) != 0) {
        PopExceptionFrame();
        throw HostError(GetExceptionCode());
    }

    if constexpr (std::is_void_v<Result>) {
        procedure(arguments...);
        PopExceptionFrame();
    } else {
        Result result = procedure(arguments...);
        PopExceptionFrame();
        return result;
    }
}

namespace quil {

/// What calling an operation does. Without its table, one that may raise does so; any other does
/// nothing, so that destructors can run after a suite was released.
template <class Table, int slot, bool raises, class Result, class... Parameters>
Result CallHost(Operation<Table, slot, raises, Result (*)(Parameters...)>,
                std::type_identity_t<Parameters>... arguments)
{
    const HFT table = TableOf(Table{});
    const auto procedure =
        table ? reinterpret_cast<Result (*)(Parameters...)>(table[slot]) : nullptr;
    if constexpr (raises) {
        if (!procedure)
            throw HostError(kQSErrorGeneric);
        return CallForeign(procedure, arguments...);
    } else {
        return procedure ? procedure(arguments...) : Result();
    }
}

} // namespace quil

/// A protected region: what `work` answers, or `fallback` when it raises.
template <class Result, class Work>
Result OrOnRaise(Result fallback, Work&& work)
{
    try {
        return work();
    } catch (const HostError&) {
        return fallback;
    }
}

/// A protected region without a result. Answers whether `work` ran to its end.
template <class Work>
bool IgnoreRaise(Work&& work)
{
    return OrOnRaise(false, [&] {
        work();
        return true;
    });
}
