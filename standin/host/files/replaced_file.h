// Replacing a file whole or not at all, through one temporary file beside it whose name depends on
// the file's alone. A save that is killed half-way leaves that temporary file; the next replacement
// of the same file takes it over, so leftovers do not pile up, and no other file is ever removed.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <stdexcept>

namespace quilhost {

/// The failure that `errno` names, in words for the user.
std::runtime_error SystemFailure();

/// Where the bytes for `file` are written before they are renamed over it.
std::filesystem::path TemporaryFileFor(const std::filesystem::path& file);

/// `file` is absolute. Writes `bytes` to the temporary file, flushes them to the disk and renames
/// them over `file`, which gets the permissions and, as far as this user may, the ownership that it
/// had; a new file gets what the umask leaves. When anything fails, `file` is as it was and no
/// temporary file of this call is left. Throws a `std::runtime_error` whose message is the cause,
/// for the user; another process that is replacing the same file at the same time is such a cause.
void ReplaceFile(const std::filesystem::path& file, std::span<const uint8_t> bytes);

} // namespace quilhost
