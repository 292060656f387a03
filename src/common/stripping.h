// How spaces are removed from a zero-ended string of either width.
#pragma once

#include <algorithm>
#include <string>

/// Both answer whether anything is left.
template <class Char>
bool StripEnds(Char* string, bool (*isSpace)(Char))
{
    Char* end = string + std::char_traits<Char>::length(string);
    Char* first = std::find_if_not(string, end, isSpace);
    while (end != first && isSpace(end[-1]))
        --end;
    *std::shift_left(string, end, first - string) = 0;
    return *string != 0;
}

/// Only the first 65,535 characters are looked at.
template <class Char>
bool StripEverywhere(Char* string, bool (*isSpace)(Char))
{
    constexpr size_t kMaxSteps = 65535;
    const size_t length = std::char_traits<Char>::length(string);
    Char* untreated = string + std::min(length, kMaxSteps);
    Char* gap = std::remove_if(string, untreated, isSpace);
    std::shift_left(gap, string + length + 1, untreated - gap);
    return *string != 0;
}
