// The exception by which the client reports its own failures and the engine's.
#pragma once

#include <zeltrix/linguistic.h>

#include <cstdint>
#include <exception>
#include <string>
#include <utility>

namespace corvix {

class LM_exception : public std::exception {
public:
    /// The client's own codes. Any other code is a status of the engine.
    enum Code : int16_t {
        kOutOfMemory = -2,
        kLibraryNotLoaded = -101,
        kEntryPointMissing = -103,
        kNotFound = -201,
        kServiceMissing = -202,
    };

    explicit LM_exception(int16_t code, std::string message = {})
        : mCode(code), mMessage(std::move(message))
    {
    }

    int16_t code() const noexcept { return mCode; }
    const char* what() const noexcept override { return mMessage.c_str(); }

private:
    int16_t mCode;
    std::string mMessage;
};

/// Throws a status of the engine other than success, its low 16 bits as the code. The message may
/// be null.
inline void ThrowIfFailed(int32_t status, const char* message = nullptr)
{
    if (status != kLMSuccess)
        throw LM_exception(static_cast<int16_t>(status), message ? message : "");
}

} // namespace corvix
