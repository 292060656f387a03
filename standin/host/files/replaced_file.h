// Replacing a file whole or not at all, through a temporary file beside it that each replacement
// makes anew, under a name of the file's own with a random part. A save that is killed half-way
// leaves its temporary file; the next replacement of the same file removes such leftovers, and
// those of the one fixed name that earlier builds saved through, where they are the user's own and
// no running save holds them. Nothing else is ever removed, and no file that was there before is
// written to or truncated.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <stdexcept>

namespace quilhost {

/// The failure that `errno` names, in words for the user.
std::runtime_error SystemFailure();

/// A name beside `file` that a temporary file of it may have, with a new random part at each call.
std::filesystem::path TemporaryFileFor(const std::filesystem::path& file);

/// `file` is absolute. Writes `bytes` to a new temporary file, flushes them to the disk and renames
/// them over `file`, which keeps its owner, group and mode as far as this user may give them; a new
/// file gets 0666 less the umask. A file without any write bit is refused, also for the superuser.
/// When anything fails, `file` is as it was and no temporary file of this call is left. Throws a
/// `std::runtime_error` whose message is the cause, for the user, and names the temporary file when
/// it was that one that failed. Two replacements of one file at the same time both succeed, and
/// the file is then the one that was renamed last.
void ReplaceFile(const std::filesystem::path& file, std::span<const uint8_t> bytes);

} // namespace quilhost
