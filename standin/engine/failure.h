// How the engine fails inside: an exception with the status that the entry point will answer.
#pragma once

#include <zeltrix/linguistic.h>

#include <exception>

namespace zeltrix {

struct Failure : std::exception {
    explicit Failure(LMStatus reason) : status(reason) {}

    LMStatus status;
};

inline void Require(bool condition, LMStatus otherwise)
{
    if (!condition)
        throw Failure(otherwise);
}

} // namespace zeltrix
