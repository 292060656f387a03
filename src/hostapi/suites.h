// The way to the host's suites.
#pragma once

#include "hostapi/call.h"

#include <quil/suite.h>

inline HFT TableOf(BWBasicSuite)
{
    return BWGetBasicSuite();
}

/// This plug-in, as the suites know it.
inline BWPluginRef BWGetPluginRef()
{
    return BWGetExtensionPluginRef(gExtensionID);
}
