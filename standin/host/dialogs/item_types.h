// Makes items by the names of their types.
#pragma once

#include "host/dialogs/item.h"

namespace quilhost {

/// Null for a type that this host does not make.
std::shared_ptr<Item> MakeItem(std::string_view type, int32_t id, uint32_t options = 0);

} // namespace quilhost
