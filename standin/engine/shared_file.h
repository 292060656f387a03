// Files that several processes read and change. A file is replaced whole, so a reader needs no lock
// and a killed writer leaves the old contents or the new. Writers take turns by locking the folder,
// which leaves no lock file behind. Everything here fails with kLMFileError, and a change that
// the file system refuses is also told to the user once, with the folder where it was refused.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zeltrix {

/// Nothing when there is no such file. Something else in its place, such as a folder or a pipe, is
/// not read, and fails saying what it is.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file);

/// Why the path, followed through links, cannot be read as a file: "it is a folder", say, or the
/// system's reason why this user may not read it. Nothing for a plain file that this user may
/// read, or where nothing is. The file is not opened.
std::optional<std::string> WhyUnreadable(const std::filesystem::path& file);

/// Makes the folder, and those on the way, where they are missing.
void MakeFolder(const std::filesystem::path& folder);
/// Where nothing is there already counts as done.
void RemoveFile(const std::filesystem::path& file);

/// Whether the file exists and is not meant to be changed by this user.
bool IsWriteProtected(const std::filesystem::path& file);

/// An open file descriptor.
class Descriptor {
public:
    Descriptor(const std::filesystem::path& path, int flags);
    ~Descriptor();
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    operator int() const { return mNumber; }

private:
    int mNumber;
};

/// The sole right to change a file, for as long as the object lives.
class FileLock {
public:
    /// Waits for other writers. The file need not exist, but its folder must.
    explicit FileLock(const std::filesystem::path& file);

    /// On return the bytes are on disk. On failure the file is as it was.
    void Replace(std::string_view bytes) const;

private:
    std::filesystem::path mFile;
    Descriptor mFolder;
};

} // namespace zeltrix
