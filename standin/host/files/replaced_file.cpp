#include "host/files/replaced_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>
#include <tuple>

namespace fs = std::filesystem;

namespace quilhost {
namespace {

/// Names no file that a user or another program would make.
constexpr const char* kTemporarySuffix = ".quilhost-save";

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

/// Whether the descriptor still is the file of that name: another replacement may have renamed it
/// between our opening and our locking it.
bool IsStill(const Descriptor& descriptor, const fs::path& name)
{
    struct stat opened {};
    struct stat named {};
    return fstat(descriptor.get(), &opened) == 0 && lstat(name.c_str(), &named) == 0 &&
           opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

/// A leftover of ours is a plain file with no other name: emptying anything else there would
/// change a file that is not ours, through a second name or a pipe.
bool IsOwnFile(const Descriptor& descriptor)
{
    struct stat opened {};
    return fstat(descriptor.get(), &opened) == 0 && S_ISREG(opened.st_mode) && opened.st_nlink == 1;
}

void WriteAll(const Descriptor& descriptor, std::span<const uint8_t> bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor.get(), bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written == 0)
            errno = EIO;
        if (written <= 0)
            throw SystemFailure();
        bytes = bytes.subspan(size_t(written));
    }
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
    fs::path temporary = file;
    return temporary += kTemporarySuffix;
}

void ReplaceFile(const fs::path& file, std::span<const uint8_t> bytes)
{
    struct stat old {};
    old.st_mode = DEFFILEMODE;
    const bool exists = stat(file.c_str(), &old) == 0;
    if (exists && !S_ISREG(old.st_mode))
        throw std::runtime_error("it is not a file");
    // Renaming asks only for the folder's permission, and would replace a read-only file.
    if (access((exists ? file : file.parent_path()).c_str(), W_OK) != 0)
        throw SystemFailure();

    // Not truncated on opening: until it is locked, it may be another process's work in progress.
    const fs::path temporary = TemporaryFileFor(file);
    // Without a reader, a pipe of that name refuses a non-blocking open rather than waiting.
    const Descriptor descriptor(open(temporary.c_str(),
                                     O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC,
                                     old.st_mode & ACCESSPERMS));
    if (descriptor.get() < 0)
        throw SystemFailure();
    if (flock(descriptor.get(), LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK)
            throw std::runtime_error("it is being saved by another program");
        throw SystemFailure();
    }
    if (!IsStill(descriptor, temporary))
        throw std::runtime_error("it is being saved by another program");
    if (!IsOwnFile(descriptor))
        throw std::runtime_error("another file has the name of its temporary file");

    // Ours now, whether it was made just now or left by a save that did not finish.
    try {
        if (ftruncate(descriptor.get(), 0) != 0)
            throw SystemFailure();
        WriteAll(descriptor, bytes);
        if (exists) {
            // Only root can keep another user's ownership.
            if (fchown(descriptor.get(), old.st_uid, old.st_gid) != 0)
                std::ignore = fchown(descriptor.get(), getuid(), old.st_gid);
            // The umask may have taken bits away from the mode that the file had; a new file
            // keeps what the umask leaves.
            if (fchmod(descriptor.get(), old.st_mode & ACCESSPERMS) != 0)
                throw SystemFailure();
        }
        if (fsync(descriptor.get()) != 0 || rename(temporary.c_str(), file.c_str()) != 0)
            throw SystemFailure();
    } catch (...) {
        unlink(temporary.c_str());
        throw;
    }
    SyncFolder(file.parent_path());
}

} // namespace quilhost
