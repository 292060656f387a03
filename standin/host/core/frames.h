// Exception frames, from the host's side. Inside the host an error is an `Error`; it becomes a long
// jump only at the edge of an operation, and a plug-in's raise becomes an `Error` again at once.
#pragma once

#include <quil/core.h>

#include <csetjmp>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace quilhost {

class Error : public std::runtime_error {
public:
    explicit Error(int32_t code, const std::string& message = "a plug-in raised an error")
        : std::runtime_error(message), mCode(code)
    {
    }

    int32_t Code() const { return mCode; }

private:
    int32_t mCode;
};

void ProvideFrames();

void PushFrame(void* frame, QSRestoreFrameProc restore);
void PopFrame();
[[noreturn]] void RestoreHostFrame(void* frame);

/// Jumps to the innermost frame: no object with a destructor may be alive in between.
[[noreturn]] void JumpToFrame(int32_t code);
int32_t LatestErrorCode();

/// The error code for the exception that is being handled.
int32_t CurrentErrorCode();

/// Calls a procedure of a plug-in; throws `Error` when it raises.
template <class Result, class... Parameters>
Result CallPlugIn(Result (*procedure)(Parameters...), std::type_identity_t<Parameters>... arguments)
{
    std::jmp_buf frame;
    PushFrame(&frame, RestoreHostFrame);
    if (setjmp(frame) != 0) {
        PopFrame();
        throw Error(LatestErrorCode());
    }

    if constexpr (std::is_void_v<Result>) {
        procedure(arguments...);
        PopFrame();
    } else {
        Result result = procedure(arguments...);
        PopFrame();
        return result;
    }
}

/// The same where nobody could act on an error: a raise, or a null procedure, answers zero.
template <class Result, class... Parameters>
Result TryPlugIn(Result (*procedure)(Parameters...), std::type_identity_t<Parameters>... arguments)
{
    try {
        return procedure ? CallPlugIn(procedure, arguments...) : Result();
    } catch (const Error&) {
        return Result();
    }
}

} // namespace quilhost
