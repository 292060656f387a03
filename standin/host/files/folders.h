// Folders and what is in them, and the special folders of the user and of the application.
#pragma once

#include <quil/file_system.h>

#include <filesystem>

namespace quilhost {

void ProvideFolders();

/// Where a special folder is, whether or not it exists. Empty for an unknown one, and for those of
/// the user when there is no "HOME".
std::filesystem::path SpecialFolder(int32_t category, int32_t folder);

} // namespace quilhost
