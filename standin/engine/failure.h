// How the engine fails inside: an exception with the status that the entry point will answer.
#pragma once

#include <zeltrix/linguistic.h>

#include <exception>
#include <string>
#include <utility>

namespace zeltrix {

struct Failure : std::exception {
    explicit Failure(LMStatus reason, std::string why = {}) : status(reason), why(std::move(why)) {}

    LMStatus status;
    /// For the user, where a file is at fault: such as "it is a folder".
    std::string why;
};

inline void Require(bool condition, LMStatus otherwise, std::string why = {})
{
    if (!condition)
        throw Failure(otherwise, std::move(why));
}

} // namespace zeltrix
