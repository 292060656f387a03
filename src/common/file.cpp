/*
 * Opens, removes, positions and copies files through the host's file system calls. The object owns
 * at most one open file, and opening or removing closes that one first.
 */
#include "common/file.h"

#include <quil/stream.h>

namespace {

constexpr int32_t kCopyBlockSize = 512;

} // namespace

bool CQSFile::open(const CQSPathName& path, uint16_t mode)
{
    close();
    QSFile opened = nullptr;
    const QSFileError error = QSFileSysOpenFile(path.fileSys(), path.path(), mode, &opened);
    mFile.reset(opened);
    // An error matters only when no file came back with it. Failure leaves by the raise, so the
    // answer is always true.
    if (error != 0 && !opened)
        Raise(kQSErrorFile | (error & kQSErrorNumberMask));
    return true;
}

QSFileError CQSFile::remove(const CQSPathName& path)
{
    close();
    return QSFileSysRemoveFile(path.fileSys(), path.path());
}

void CQSFile::setTypeAndCreator(const CQSPathName& path, uint32_t type, uint32_t creator)
{
    close();
    path.setMacTypeAndCreator(type, creator);
}

void CQSFile::setPos(int32_t position)
{
    QSFileSetPos(file(), position);
    if (position > getEOF())
        Raise(kQSErrorPastEndOfFile);
}

QSStm CQSFile::streamReadOpen(int32_t bufferSize) const
{
    return QSFileStreamReadOpen(file(), uint16_t(bufferSize));
}

bool CQSFile::copyFile(CQSFile& target)
{
    if (!isOpen() || !target.isOpen())
        return false;
    setPos(0);
    target.setPos(0);
    // Without this, a longer old target would keep its tail.
    target.setEOF(0);

    char block[kCopyBlockSize];
    // A short block ends the loop. A file of 1024 bytes takes two full reads and a third that
    // gives 0.
    for (int32_t count = kCopyBlockSize; count == kCopyBlockSize;) {
        count = read(block, kCopyBlockSize);
        if (target.write(block, count) < count)
            return false;
    }
    return getEOF() == target.getEOF();
}
