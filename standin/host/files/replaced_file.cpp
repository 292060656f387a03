#include "host/files/replaced_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <string>
#include <string_view>
#include <system_error>
#include <tuple>
#include <utility>

namespace fs = std::filesystem;

namespace quilhost {
namespace {

/// Names no file that a user or another program would make.
constexpr std::string_view kTemporarySuffix = ".quilhost-save";
constexpr std::string_view kRandomDigits = "0123456789abcdef";
/// 64 bits: a name that is taken already was put there on purpose, not met by chance.
constexpr size_t kRandomBytes = 8;
constexpr size_t kRandomLength = 2 * kRandomBytes;
/// Each name that is found taken is tried again with a new random part, so many times at most.
constexpr int kNameAttempts = 8;

class Descriptor {
public:
    explicit Descriptor(int descriptor) : mDescriptor(descriptor) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor()
    {
        if (mDescriptor >= 0)
            close(mDescriptor);
    }

    int get() const { return mDescriptor; }

private:
    int mDescriptor;
};

/// The failure that `errno` names, with the file that it happened to.
std::runtime_error FailureOf(const fs::path& file)
{
    return std::runtime_error(file.string() + ": " + std::strerror(errno));
}

/// Whether `candidate` is "<name>.<random part><suffix>", as `TemporaryFileFor` makes them, or
/// "<name><suffix>", the one name that earlier builds saved through.
bool IsTemporaryName(std::string_view candidate, std::string_view name)
{
    if (candidate.size() == name.size() + kTemporarySuffix.size() && candidate.starts_with(name) &&
        candidate.ends_with(kTemporarySuffix))
        return true;
    if (candidate.size() != name.size() + 1 + kRandomLength + kTemporarySuffix.size() ||
        !candidate.starts_with(name) || candidate[name.size()] != '.' ||
        !candidate.ends_with(kTemporarySuffix))
        return false;
    return std::ranges::all_of(candidate.substr(name.size() + 1, kRandomLength), [](char digit) {
        return kRandomDigits.find(digit) != std::string_view::npos;
    });
}

/// Whether the descriptor still is the file of that name: another save may have removed it between
/// our opening and our locking it.
bool IsStill(int descriptor, const fs::path& name)
{
    struct stat opened {};
    struct stat named {};
    return fstat(descriptor, &opened) == 0 && lstat(name.c_str(), &named) == 0 &&
           opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

/// Only a plain file of the user's own with no other name can be what a save of theirs left:
/// removing anything else would take away a file, or a name of one, that is not theirs.
bool MayBeOwnLeftover(const struct stat& status)
{
    return S_ISREG(status.st_mode) && status.st_uid == geteuid() && status.st_nlink == 1;
}

/// Removes `name` when it is what a killed save left. A running save holds a lock on its temporary
/// file from its making to its renaming, and the lock is held here too until the name is gone, so
/// that two saves never both take it for a leftover.
void RemoveIfLeftover(const fs::path& name)
{
    // Looked at before opening: opening a device or a pipe may already act on it.
    struct stat named {};
    if (lstat(name.c_str(), &named) != 0 || !MayBeOwnLeftover(named))
        return;
    // Opening it neither changes it nor waits. A killed save may have given it the mode of the file
    // that it was to replace, which may not let its owner read it.
    constexpr int kOpening = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    int opened = open(name.c_str(), O_RDONLY | kOpening);
    if (opened < 0 && errno == EACCES)
        opened = open(name.c_str(), O_WRONLY | kOpening);
    const Descriptor descriptor(opened);
    struct stat status {};
    if (descriptor.get() < 0 || flock(descriptor.get(), LOCK_EX | LOCK_NB) != 0 ||
        fstat(descriptor.get(), &status) != 0 || !MayBeOwnLeftover(status) ||
        !IsStill(descriptor.get(), name))
        return;
    unlink(name.c_str());
}

/// What killed saves of `file` left beside it. A folder that cannot be listed keeps them.
void RemoveLeftovers(const fs::path& file)
{
    const std::string name = file.filename().native();
    std::error_code error;
    for (fs::directory_iterator entry(file.parent_path(), error), end; !error && entry != end;
         entry.increment(error)) {
        if (IsTemporaryName(entry->path().filename().native(), name))
            RemoveIfLeftover(entry->path());
    }
}

/// A temporary file that this replacement made, locked from the start so that the clean-up of
/// another save leaves it alone. It goes with this object unless it was renamed.
class TemporaryFile {
public:
    TemporaryFile(const fs::path& file, mode_t mode)
    {
        for (int attempt = 1;; ++attempt) {
            mName = TemporaryFileFor(file);
            // Never a file that is there already, whoever made it, nor a link.
            mDescriptor =
                open(mName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
            if (mDescriptor < 0 && (errno != EEXIST || attempt == kNameAttempts))
                throw FailureOf(mName);
            if (mDescriptor < 0)
                continue;
            // Another save's clean-up may have taken it for a leftover before it was locked.
            if (flock(mDescriptor, LOCK_EX | LOCK_NB) == 0 && IsStill(mDescriptor, mName))
                return;
            Discard();
            if (attempt == kNameAttempts)
                throw std::runtime_error(mName.string() + ": another save removed it");
        }
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile() { Discard(); }

    int descriptor() const { return mDescriptor; }
    const fs::path& name() const { return mName; }

    void RenameTo(const fs::path& file)
    {
        if (rename(mName.c_str(), file.c_str()) != 0)
            throw SystemFailure();
        mName.clear();
    }

private:
    void Discard()
    {
        if (mDescriptor < 0)
            return;
        if (!mName.empty() && IsStill(mDescriptor, mName))
            unlink(mName.c_str());
        close(std::exchange(mDescriptor, -1));
    }

    fs::path mName;
    int mDescriptor = -1;
};

void WriteAll(const TemporaryFile& temporary, std::span<const uint8_t> bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = write(temporary.descriptor(), bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written == 0)
            errno = EIO;
        if (written <= 0)
            throw FailureOf(temporary.name());
        bytes = bytes.subspan(size_t(written));
    }
}

/// Gives the temporary file the owner, group and mode of the file that it replaces.
void TakeOver(const TemporaryFile& temporary, const struct stat& old)
{
    // Only the superuser can give a file to another user; others keep at least the group where
    // they belong to it.
    if (fchown(temporary.descriptor(), old.st_uid, old.st_gid) != 0)
        std::ignore = fchown(temporary.descriptor(), uid_t(-1), old.st_gid);
    // After the owner, whose change clears the set-ID bits. The system itself leaves out the
    // set-group-ID bit for a group that this user is not in.
    if (fchmod(temporary.descriptor(), old.st_mode & ALLPERMS) != 0)
        throw FailureOf(temporary.name());
}

/// The rename reaches the disk only with its folder. The file is in place by then, so a folder that
/// cannot be synced leaves the rename to the system rather than failing the save.
void SyncFolder(const fs::path& folder)
{
    const Descriptor descriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (descriptor.get() >= 0)
        fsync(descriptor.get());
}

} // namespace

std::runtime_error SystemFailure()
{
    return std::runtime_error(std::strerror(errno));
}

fs::path TemporaryFileFor(const fs::path& file)
{
    std::array<uint8_t, kRandomBytes> random{};
    if (getrandom(random.data(), random.size(), 0) != ssize_t(random.size()))
        throw SystemFailure();
    fs::path temporary = file;
    temporary += ".";
    for (const uint8_t byte : random) {
        temporary += kRandomDigits[byte >> 4];
        temporary += kRandomDigits[byte & 0xF];
    }
    return temporary += kTemporarySuffix;
}

void ReplaceFile(const fs::path& file, std::span<const uint8_t> bytes)
{
    struct stat old {};
    const bool exists = stat(file.c_str(), &old) == 0;
    if (exists && !S_ISREG(old.st_mode))
        throw std::runtime_error("it is not a file");
    // Renaming asks only for the folder's permission, and would replace a read-only file; and
    // `access` lets the superuser write any file, so the mode is looked at too.
    if (exists && (old.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        throw std::runtime_error("it is read-only");
    if (access((exists ? file : file.parent_path()).c_str(), W_OK) != 0)
        throw SystemFailure();

    RemoveLeftovers(file);
    // While the bytes are written, no one may read them who could not read the old file.
    TemporaryFile temporary(file, exists ? S_IRUSR | S_IWUSR : DEFFILEMODE);
    WriteAll(temporary, bytes);
    if (exists)
        TakeOver(temporary, old);
    if (fsync(temporary.descriptor()) != 0)
        throw FailureOf(temporary.name());
    temporary.RenameTo(file);
    SyncFolder(file.parent_path());
}

} // namespace quilhost
