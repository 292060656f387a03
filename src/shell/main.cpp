#include "shell/handshake.h"

// C++ keeps the name "main" for programs, so the entry point gets it from an assembler label.
extern "C" uint32_t EntryPoint(uint32_t, uint32_t*, PISetupProc*, void**) __asm__("main");

uint32_t EntryPoint(uint32_t hostVersion, uint32_t* agreedVersion, PISetupProc* setUp,
                    void** library)
{
    return PIMain(hostVersion, agreedVersion, setUp, library);
}
