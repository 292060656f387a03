// Builds the items of a layout; <quil/zdm_layout.h> describes the language.
#pragma once

#include "host/dialogs/item.h"

namespace quilhost {

using StringLookup = std::function<std::u16string(std::string_view key)>;

/// The id that a layout writes as a number or a code. Throws `Error` for anything else.
int32_t ItemIdOf(std::string_view name);

/// Puts the items under the panel and answers their root. Throws `Error` for an unsound layout.
Item& BuildLayout(std::string_view xml, const StringLookup& lookUp, Panel& panel);

} // namespace quilhost
