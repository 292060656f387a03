#include "engine/shared_file.h"

#include "engine/complaint.h"
#include "engine/failure.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace zeltrix {
namespace fs = std::filesystem;
namespace {

// The folder's lock makes one name enough, and so killed writers do not pile up drafts.
constexpr char kDraftName[] = ".zeltrix-draft";

std::string WhyFailed(int error)
{
    return error == ELOOP ? "its links go round in a loop" : std::strerror(error);
}

bool IsMissing(int error)
{
    return error == ENOENT || error == ENOTDIR;
}

std::optional<std::string> WhyNotPlain(mode_t mode)
{
    if (S_ISREG(mode))
        return std::nullopt;
    if (S_ISDIR(mode))
        return "it is a folder";
    if (S_ISFIFO(mode))
        return "it is a pipe";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "it is a device";
    return "it is not a plain file";
}

/// Makes a system call, again if a signal interrupts it.
auto Checked(auto call)
{
    const auto result = TEMP_FAILURE_RETRY(call());
    if (result < 0)
        throw Failure(kLMFileError, WhyFailed(errno));
    return result;
}

void RequirePlain(const struct stat& status)
{
    if (const auto why = WhyNotPlain(status.st_mode))
        throw Failure(kLMFileError, *why);
}

void WriteDraft(const fs::path& draft, std::string_view bytes, const fs::path& original)
{
    const Descriptor file(draft, O_WRONLY | O_CREAT | O_EXCL);
    if (struct stat status; stat(original.c_str(), &status) == 0)
        fchmod(file, status.st_mode & ACCESSPERMS);
    while (!bytes.empty())
        bytes.remove_prefix(Checked([&] { return write(file, bytes.data(), bytes.size()); }));
    Checked([&] { return fsync(file); });
}

} // namespace

std::optional<std::string> ReadWholeFile(const fs::path& path)
{
    struct stat status;
    if (stat(path.c_str(), &status) != 0) {
        if (IsMissing(errno))
            return std::nullopt;
        throw Failure(kLMFileError, WhyFailed(errno));
    }
    RequirePlain(status);
    // Without waiting, so that a pipe put in the file's place meanwhile holds nobody up.
    const Descriptor file(path, O_RDONLY | O_NONBLOCK);
    Checked([&] { return fstat(file, &status); });
    RequirePlain(status);

    std::string bytes;
    char block[BUFSIZ];
    while (const auto length = Checked([&] { return read(file, block, sizeof block); }))
        bytes.append(block, length);
    return bytes;
}

std::optional<std::string> WhyUnreadable(const fs::path& file)
{
    struct stat status;
    if (stat(file.c_str(), &status) != 0)
        return IsMissing(errno) ? std::nullopt : std::optional(WhyFailed(errno));
    if (auto why = WhyNotPlain(status.st_mode))
        return why;
    // Asked, not opened: the file is read only when its language is first checked, and the system
    // alone knows whether this user may read it (its mode, its access lists).
    if (faccessat(AT_FDCWD, file.c_str(), R_OK, AT_EACCESS) != 0)
        return IsMissing(errno) ? std::nullopt : std::optional(WhyFailed(errno));
    return std::nullopt;
}

void MakeFolder(const fs::path& folder)
{
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) {
        ComplainOfWriting(folder, error.message());
        throw Failure(kLMFileError, error.message());
    }
}

void RemoveFile(const fs::path& file)
{
    if (unlink(file.c_str()) != 0 && errno != ENOENT) {
        const std::string why = WhyFailed(errno);
        ComplainOfWriting(file.parent_path(), why);
        throw Failure(kLMFileError, why);
    }
}

bool IsWriteProtected(const fs::path& file)
{
    // The mode is looked at too, because `access` lets the superuser write anything.
    struct stat status;
    return stat(file.c_str(), &status) == 0 &&
           (access(file.c_str(), W_OK) != 0 || !(status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)));
}

Descriptor::Descriptor(const fs::path& path, int flags)
    : mNumber(Checked([&] { return open(path.c_str(), flags | O_CLOEXEC, DEFFILEMODE); }))
{
}

Descriptor::~Descriptor()
{
    close(mNumber);
}

// Links are followed first, so that it is the file that gets replaced and not a link to it.
FileLock::FileLock(const fs::path& file)
    : mFile(fs::weakly_canonical(file)), mFolder(mFile.parent_path(), O_RDONLY | O_DIRECTORY)
{
    Checked([&] { return flock(mFolder, LOCK_EX); });
}

void FileLock::Replace(std::string_view bytes) const
{
    Require(!IsWriteProtected(mFile), kLMReadOnly);

    const auto draft = mFile.parent_path() / kDraftName;
    unlink(draft.c_str());
    try {
        WriteDraft(draft, bytes, mFile);
        Checked([&] { return rename(draft.c_str(), mFile.c_str()); });
    } catch (const Failure& failure) {
        unlink(draft.c_str());
        ComplainOfWriting(mFile.parent_path(), failure.why);
        throw;
    } catch (...) {
        unlink(draft.c_str());
        throw;
    }
    // The change has happened by now, so a file system that cannot sync a folder must not fail it.
    fsync(mFolder);
}

} // namespace zeltrix
