// The three entry points through which the host loads the plug-in.
#pragma once

#include <quil/handshake.h>

/// What the library exports as "main". The name itself is in main.cpp, apart from the rest, so that
/// a test program can link the plug-in and still have a main function of its own.
uint32_t PIMain(uint32_t hostVersion, uint32_t* agreedVersion, PISetupProc* setUp, void** library);

extern "C" int32_t PISetupSDK(uint32_t handshakeVersion, PISetupRec* record);
extern "C" uint32_t PIHandshake(uint32_t handshakeVersion, PIHandshakeRec* record);
