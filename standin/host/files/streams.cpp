/*
 * Gives plug-ins and the host byte streams over memory, a plug-in's procedures or an open file.
 * `QSStmRec` refuses both reading and writing, and each kind overrides what it can do. `Open`
 * hands a stream out as a bare handle, and `QSStreamClose` deletes it by taking it into a
 * `Stream`. `ReadSome` may give less than was asked for, so `ReadItems` and `ReadAll` call it
 * until it answers 0.
 */
#include "host/files/streams.h"

#include "host/core/provide.h"
#include "host/files/files.h"

#include <quil/file_system.h>

#include <array>

using quilhost::Error;

size_t QSStmRec::ReadSome(std::span<char>)
{
    throw Error(kQSErrorFileNotReadable, "the stream cannot be read");
}

void QSStmRec::Write(std::string_view)
{
    throw Error(kQSErrorFileNotWritable, "the stream cannot be written");
}

namespace quilhost {
namespace {

/// `Bytes` is a string for a stream that owns them, and a view for one that does not.
template <class Bytes>
class MemoryStream : public QSStmRec {
public:
    explicit MemoryStream(Bytes bytes) : mBytes(std::move(bytes)) {}

    size_t ReadSome(std::span<char> buffer) override
    {
        // The position never passes the end, where `copy` would throw; at the end it copies 0
        // bytes. Ten bytes read through a buffer of 4 come as 4, 4, 2 and 0.
        const size_t count = mBytes.copy(buffer.data(), buffer.size(), mPosition);
        mPosition += count;
        return count;
    }

private:
    Bytes mBytes;
    size_t mPosition = 0;
};

class ProcedureStream : public QSStmRec {
public:
    // The handler record is copied, so the caller's may go after opening. The client data is kept
    // only as a pointer and must last until `destroy`.
    ProcedureStream(const QSProcStmHandlerRec* handler, void* clientData)
        : mHandler(Require(handler)), mClientData(clientData)
    {
    }
    ~ProcedureStream() override { TryPlugIn(mHandler.destroy, mClientData); }

    size_t ReadSome(std::span<char> buffer) override
    {
        // The procedure takes a 32-bit size, so a larger buffer is filled in part. A negative
        // answer counts as the end.
        const auto wanted = int32_t(std::min<size_t>(buffer.size(), INT32_MAX));
        return std::max(CallPlugIn(mHandler.read, buffer.data(), wanted, mClientData), 0);
    }

private:
    QSProcStmHandlerRec mHandler;
    void* mClientData;
};

class FileStream : public QSStmRec {
public:
    explicit FileStream(QSFile file) : mFile(Require(file)) {}

    size_t ReadSome(std::span<char> buffer) override { return mFile.Read(buffer); }
    void Write(std::string_view bytes) override { mFile.Write(bytes); }

private:
    // Borrowed: closing the stream leaves the file open, and the file must outlive the stream.
    QSFileRec& mFile;
};

template <class Kind, class... Arguments>
QSStm Open(Arguments... arguments)
{
    return std::make_unique<Kind>(arguments...).release();
}

int32_t ReadItems(char* buffer, int32_t itemSize, int32_t count, QSStm stream)
{
    if (itemSize <= 0 || count <= 0)
        return 0;
    // Multiplied as `size_t`, since the product of two 32-bit numbers may not fit in 32 bits.
    const std::span room(buffer, size_t(itemSize) * size_t(count));
    size_t filled = 0;
    while (filled < room.size()) {
        const size_t got = Require(stream).ReadSome(room.subspan(filled));
        if (got == 0)
            break;
        filled += got;
    }
    // Counts whole items only: 10 bytes in items of 4 answer 2, though the last 2 bytes have been
    // read from the stream as well.
    return int32_t(filled / itemSize);
}

} // namespace

Stream StreamOver(std::string bytes)
{
    return std::make_unique<MemoryStream<std::string>>(std::move(bytes));
}

std::string ReadAll(QSStmRec& stream)
{
    std::string bytes;
    std::array<char, 4096> buffer;
    while (const size_t got = stream.ReadSome(buffer))
        bytes.append(buffer.data(), got);
    return bytes;
}

void ProvideStreams()
{
    // The bytes are not copied, so the caller must keep them until the stream is closed.
    Provide(QSMemoryStreamReadOpen, [](const char* bytes, uint32_t size) {
        return Open<MemoryStream<std::string_view>>(std::string_view(bytes, size));
    });
    Provide(QSProcStreamReadOpen, [](const QSProcStmHandlerRec* handler, void* clientData) {
        return Open<ProcedureStream>(handler, clientData);
    });
    const auto openOnFile = [](QSFile file, uint16_t) { return Open<FileStream>(file); };
    Provide(QSFileStreamReadOpen, openOnFile);
    Provide(QSFileStreamWriteOpen, openOnFile);

    Provide<ReadItems>(QSStreamRead);
    Provide(QSStreamClose, [](QSStm stream) { const Stream closing(stream); });
}

} // namespace quilhost
