#include "hostapi/call.h"

#include <cstdlib>

void Raise(int32_t code)
{
    RaiseError(code);
    std::abort();
}

void RestorePlugInFrame(void* frame)
{
    std::longjmp(*static_cast<std::jmp_buf*>(frame), 1);
}
