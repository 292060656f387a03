// The stores of Cos objects: each is a qpdf document, with the handles that were given out for it.
#pragma once

#include <quil/cos.h>

#include <qpdf/QPDF.hh>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

/// The record outlives its contents, so that a stale handle can be told from a good one.
struct CosDocRec {
public:
    CosDocRec(uint32_t number, std::shared_ptr<QPDF> pdf) : mNumber(number), mPdf(std::move(pdf)) {}

    bool IsOpen() const { return mPdf != nullptr; }
    void Close();
    /// Throws `Error` once the store has closed.
    QPDF& Pdf() const;

    CosObj HandleOf(QPDFObjectHandle object);
    /// Both throw `Error` for a handle that has ended.
    QPDFObjectHandle ObjectOf(CosObj handle) { return EntryOf(handle).object; }
    /// A string's bytes and `kStringPadding`, then the terminator of std::string: three zero bytes,
    /// so that reading by bytes or by 16-bit units ends there, also after an odd count.
    const std::string& TerminatedString(CosObj handle);
    static constexpr std::string_view kStringPadding{"\0\0", 2};
    void EndHandle(CosObj handle);

    /// The name object for a dictionary's key, which qpdf keeps as a bare string.
    CosObj HandleOfKey(const std::string& key);

    /// Goes up with every change to an object.
    uint64_t Revision() const { return mRevision; }
    void NoteChange() { ++mRevision; }

private:
    struct Entry {
        QPDFObjectHandle object;
        std::optional<std::string> terminatedString = {};
    };

    Entry& EntryOf(CosObj handle);

    uint32_t mNumber;
    std::shared_ptr<QPDF> mPdf;
    std::unordered_map<uint32_t, Entry> mEntries;
    std::unordered_map<const QPDFObject*, uint32_t> mSerials;
    std::unordered_map<std::string, QPDFObjectHandle> mKeys;
    uint32_t mLatestSerial = 0;
    uint64_t mRevision = 0;
};

namespace quilhost {

CosDocRec& NewCosStore(std::shared_ptr<QPDF> pdf);

inline bool SameObject(CosObj a, CosObj b)
{
    return a.document == b.document && a.object == b.object;
}

inline bool IsNull(CosObj handle)
{
    return SameObject(handle, {});
}

/// Both throw `Error` for a stale handle. The null object has no store.
CosDocRec& StoreOf(CosObj handle);
QPDFObjectHandle ObjectOf(CosObj handle);

/// Throws `Error` with the code for a bad parameter unless the condition holds.
void RequireThat(bool condition, const char* complaint);

} // namespace quilhost
