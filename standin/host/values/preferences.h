// The user's preferences. Each section is a file in "$HOME/.zeltrix/Preferences", read when it is
// first used and replaced whole or not at all. Without a home folder they last for the process.
#pragma once

#include <filesystem>
#include <string>

namespace quilhost {

void ProvidePreferences();

/// Stores every section that has changed since it was last stored.
void CommitPreferences();

/// Empty without a home folder.
std::filesystem::path PreferenceFile(const std::string& section);

} // namespace quilhost
