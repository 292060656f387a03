#include "platform/debug.h"

#include <cstdio>

int dbgprintf(const char*, ...)
{
    return 0;
}

void mdAssert(bool) {}

void mdOutputDebugString(const char* text)
{
    std::fputs(text, stderr);
}
