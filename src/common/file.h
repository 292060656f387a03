// An open file of the host, and files that hold one string to a line.
#pragma once

#include "common/estr.h"
#include "common/memory.h"
#include "common/path_name.h"
#include "hostapi/owned.h"

#include <quil/file_system.h>

/// Closes its file when it goes. What the host cannot do with a file, it raises.
class CQSFile {
public:
    static constexpr uint16_t kRead = kQSFileRead;
    /// Creates a missing file, but does not empty one that exists.
    static constexpr uint16_t kWrite = kQSFileWrite | kQSFileCreate;

    QSFile file() const { return mFile.get(); }
    bool isOpen() const { return mFile != nullptr; }

    /// Raises `kQSErrorFile` with the host's error when the file does not open.
    bool open(const CQSPathName& path, uint16_t mode);
    void close() { mFile.reset(); }

    /// These close this file first.
    QSFileError remove(const CQSPathName& path);
    void setTypeAndCreator(const CQSPathName& path, uint32_t type, uint32_t creator);

    CQSPathName getPath() const { return CQSPathName(*this); }

    /// Raises `kQSErrorPastEndOfFile` for a position beyond the end.
    void setPos(int32_t position);
    int32_t getPos() const { return QSFileGetPos(file()); }
    void setEOF(int32_t length) { QSFileSetEOF(file(), length); }
    int32_t getEOF() const { return QSFileGetEOF(file()); }
    int32_t read(char* buffer, int32_t count) { return QSFileRead(file(), buffer, count); }
    int32_t write(const char* bytes, int32_t count) { return QSFileWrite(file(), bytes, count); }
    void flush() { QSFileFlush(file()); }

    /// For the caller to close, before the file.
    QSStm streamReadOpen(int32_t bufferSize) const;

    /// Makes `target` hold the bytes of this file. Both must be open.
    bool copyFile(CQSFile& target);

    /// Adds a line at the end of the file, and answers how many bytes that took.
    int32_t appendString(const char* line);
    int32_t appendString(const CEStr& line);
    /// Reads the line at `position` and answers where the next begins; -1 when the file ends first.
    /// A line ends in one or two bytes, each a CR or an LF.
    int32_t readString(CEStr& line, int32_t position);

    /// A file that ends in a line end gives a last, empty line.
    void readStringVector(const CQSPathName& path, miVector<CEStr>& lines);
    /// Does nothing for a path that is not local.
    void writeStringVector(const CQSPathName& path, const miVector<CEStr>& lines, bool append);

    /// Cuts line ends off the end of a string, but never its first byte.
    static void strChop(char* string);

private:
    Owned<QSFile, QSFileClose> mFile;
};
