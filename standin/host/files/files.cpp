/*
 * Wraps a POSIX file descriptor in an object that opens it on construction and closes it on
 * destruction, and offers it as API calls. System call results pass through Checked, which turns a
 * failure into an Error carrying the error number. OpenFile catches that Error and answers the
 * bare number, while the calls on an open file let it through. Positions and lengths are 32-bit
 * for callers, so larger ones fail in Offset.
 */
#include "host/files/files.h"

#include "host/core/provide.h"
#include "host/files/paths.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <utility>

namespace {

// Creating implies writing, so kQSFileCreate alone gives O_RDWR, O_CLOEXEC and O_CREAT. Without
// O_TRUNC, a file that already exists keeps its content.
int OpenFlags(uint16_t mode)
{
    const int access = mode & (kQSFileWrite | kQSFileCreate) ? O_RDWR : O_RDONLY;
    return access | O_CLOEXEC | (mode & kQSFileCreate ? O_CREAT : 0);
}

} // namespace

// The path is declared before the descriptor and so is set first; Checked needs it for the message
// when opening fails. The destructor does not run then, and there is no descriptor to close.
QSFileRec::QSFileRec(std::filesystem::path file, uint16_t mode)
    : mPath(std::move(file)),
      mDescriptor(Checked(open(mPath.c_str(), OpenFlags(mode), DEFFILEMODE)))
{
}

QSFileRec::~QSFileRec()
{
    close(mDescriptor);
}

int32_t QSFileRec::Position() const
{
    return Offset(Checked(lseek(mDescriptor, 0, SEEK_CUR)));
}

void QSFileRec::SetPosition(int32_t position)
{
    Checked(lseek(mDescriptor, position, SEEK_SET));
}

int32_t QSFileRec::Length() const
{
    struct stat status;
    Checked(fstat(mDescriptor, &status));
    return Offset(status.st_size);
}

// Growing fills the new part with zeros. The position stays where it was, even if that is now past
// the end.
void QSFileRec::SetLength(int32_t length)
{
    Checked(ftruncate(mDescriptor, length));
}

size_t QSFileRec::Read(std::span<char> buffer)
{
    size_t filled = 0;
    // One call may deliver less than asked, so this goes on until a call gives 0, at the end of
    // the file or with the buffer full. With 6 bytes left and room for 10, it gets 6, then 0, and
    // answers 6.
    while (const long got =
               Checked(read(mDescriptor, buffer.data() + filled, buffer.size() - filled)))
        filled += got;
    return filled;
}

void QSFileRec::Write(std::string_view bytes)
{
    while (!bytes.empty())
        bytes.remove_prefix(Checked(write(mDescriptor, bytes.data(), bytes.size())));
}

void QSFileRec::Flush()
{
    Checked(fsync(mDescriptor));
}

// Only bits in the mask change: with flags 0101, new flags 0010 and mask 0011, 0110 is stored and
// 0101 answered.
uint32_t QSFileRec::SetFlags(uint32_t flags, uint32_t mask)
{
    return std::exchange(mFlags, (mFlags & ~mask) | (flags & mask));
}

long QSFileRec::Checked(long result) const
{
    if (result < 0)
        Fail(errno);
    return result;
}

void QSFileRec::Fail(int error) const
{
    throw quilhost::Error(kQSErrorFile | error, mPath.string() + ": " + std::strerror(error));
}

int32_t QSFileRec::Offset(long offset) const
{
    if (offset > INT32_MAX)
        Fail(EOVERFLOW);
    return int32_t(offset);
}

namespace quilhost {
namespace {

QSFileError OpenFile(QSFileSys, QSPathName path, uint16_t mode, QSFile* file)
{
    *file = nullptr;
    try {
        *file = std::make_unique<QSFileRec>(PathOf(path), mode).release();
        return 0;
    } catch (const Error& error) {
        // The code is split the way Fail joined it: the bits outside the mask tell the kind, those
        // inside are the error number.
        if ((error.Code() & ~kQSErrorNumberMask) != kQSErrorFile)
            throw;
        return error.Code() & kQSErrorNumberMask;
    }
}

size_t Count(int32_t count)
{
    // A negative count would turn into a huge size_t and run far past the caller's buffer.
    if (count < 0)
        throw Error(kQSErrorBadParameter, "a count is negative");
    return count;
}

} // namespace

void ProvideFiles()
{
    Provide<OpenFile>(QSFileSysOpenFile);
    Provide(QSFileClose, [](QSFile file) { const std::unique_ptr<QSFileRec> closing(file); });

    Provide(QSFileGetFileSys, [](QSFile) { return DefaultFileSys(); });
    Provide(QSFileAcquirePathName, [](QSFile file) { return NewPathName(Require(file).Path()); });
    Provide(QSFileSetFlags, [](QSFile file, uint32_t flags, uint32_t mask) {
        return Require(file).SetFlags(flags, mask);
    });

    Provide(QSFileGetPos, [](QSFile file) { return Require(file).Position(); });
    Provide(QSFileSetPos, [](QSFile file, int32_t to) { Require(file).SetPosition(to); });
    Provide(QSFileGetEOF, [](QSFile file) { return Require(file).Length(); });
    Provide(QSFileSetEOF, [](QSFile file, int32_t length) { Require(file).SetLength(length); });

    Provide(QSFileRead, [](QSFile file, char* buffer, int32_t count) {
        return int32_t(Require(file).Read({buffer, Count(count)}));
    });
    Provide(QSFileWrite, [](QSFile file, const char* bytes, int32_t count) {
        Require(file).Write({bytes, Count(count)});
        // Write either writes everything or throws, so the full count is the right answer.
        return count;
    });
    Provide(QSFileFlush, [](QSFile file) { Require(file).Flush(); });
}

} // namespace quilhost
