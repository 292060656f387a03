// The string service: the texts of "$$$" keys, out of the dictionaries that libraries carry.
#pragma once

#include "host/core/plug_ins.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace quilhost {

void ProvideStrings();

inline constexpr std::string_view kStringKeyPrefix = "$$$";

/// The text of a key with its prefix: from the plug-in's resource context, else from its own
/// library.
std::optional<std::u16string> LookUpString(const PlugIn& plugIn, std::string_view key);

/// Texts by their keys without the prefix.
using StringDictionary = std::map<std::string, std::u16string, std::less<>>;

/// Every entry, indexed or not; none at all of a damaged dictionary.
StringDictionary ReadStringDictionary(std::string_view bytes);

} // namespace quilhost
