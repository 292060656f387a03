// Output for debugging. Only what is asked for by name is written: the plug-in keeps no log.
#pragma once

#include <cstdio>

inline int dbgprintf(const char*, ...)
{
    return 0;
}

inline void mdAssert(bool) {}

inline void mdOutputDebugString(const char* text)
{
    std::fputs(text, stderr);
}
