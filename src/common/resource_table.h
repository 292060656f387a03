// The strings, layouts and icons that a library carries. The host reads them through the four
// lookups of <quil/resource.h>, which the plug-in and every language library export.
#pragma once

#include <quil/resource.h>

#include <span>

/// Written by the build, from the list in resources/CMakeLists.txt.
extern const std::span<const ZdbResourceRec> _resourceData;
