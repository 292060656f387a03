// Path names: making them, and telling them in their several forms.
#pragma once

#include <quil/file_system.h>

#include <filesystem>

namespace quilhost {

void ProvidePaths();

/// The one file system that this host has.
QSFileSys DefaultFileSys();

/// A path name for a plug-in to release; null for an empty path.
QSPathName NewPathName(const std::filesystem::path& path);
void ReleasePathName(QSPathName path);

/// Throws `Error` for null.
std::filesystem::path PathOf(QSPathName path);

} // namespace quilhost
