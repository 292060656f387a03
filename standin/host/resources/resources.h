// The resource access library: reads what a library carries through the lookups that it exports.
#pragma once

#include "host/core/plug_ins.h"

#include <quil/resource.h>

#include <optional>
#include <string_view>
#include <vector>

namespace quilhost {

void ProvideResources();

/// From the plug-in's resource context, else from its own library. The bytes last as long as the
/// process, and a zero byte follows them.
std::optional<std::string_view> LoadResource(const PlugIn& plugIn, const char* type, uint32_t id);

/// Every resource of one type in a library, in the order of its table.
std::vector<std::string_view> LoadResources(void* library, const char* type);

} // namespace quilhost
