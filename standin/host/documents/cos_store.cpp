#include "host/documents/cos_store.h"

#include "host/core/frames.h"

#include <deque>

using quilhost::RequireThat;

void CosDocRec::Close()
{
    *this = CosDocRec(mNumber, nullptr);
}

QPDF& CosDocRec::Pdf() const
{
    RequireThat(IsOpen(), "the document has closed");
    return *mPdf;
}

CosObj CosDocRec::HandleOf(QPDFObjectHandle object)
{
    if (object.isNull())
        return {};

    // The address is all the identity that a direct object has. The entry keeps it from being
    // reused.
    const auto [serial, isNew] = mSerials.try_emplace(object.getObjectPtr(), mLatestSerial + 1);
    if (isNew)
        mEntries.emplace(++mLatestSerial, Entry{object});
    return {mNumber, serial->second};
}

CosDocRec::Entry& CosDocRec::EntryOf(CosObj handle)
{
    const auto found = mEntries.find(handle.object);
    RequireThat(handle.document == mNumber && found != mEntries.end(),
                "the object is not in the document");
    return found->second;
}

const std::string& CosDocRec::TerminatedString(CosObj handle)
{
    Entry& entry = EntryOf(handle);
    RequireThat(entry.object.isString(), "the object is no string");
    if (!entry.terminatedString)
        entry.terminatedString = entry.object.getStringValue().append(kStringPadding);
    return *entry.terminatedString;
}

void CosDocRec::EndHandle(CosObj handle)
{
    mSerials.erase(EntryOf(handle).object.getObjectPtr());
    mEntries.erase(handle.object);
}

CosObj CosDocRec::HandleOfKey(const std::string& key)
{
    return HandleOf(mKeys.try_emplace(key, QPDFObjectHandle::newName(key)).first->second);
}

namespace quilhost {
namespace {

/// Numbered from 1, because 0 marks the null object.
std::deque<CosDocRec> sStores;

} // namespace

CosDocRec& NewCosStore(std::shared_ptr<QPDF> pdf)
{
    return sStores.emplace_back(uint32_t(sStores.size() + 1), std::move(pdf));
}

CosDocRec& StoreOf(CosObj handle)
{
    RequireThat(handle.document >= 1 && handle.document <= sStores.size(),
                "the object is in no document");
    return sStores[handle.document - 1];
}

QPDFObjectHandle ObjectOf(CosObj handle)
{
    return IsNull(handle) ? QPDFObjectHandle::newNull() : StoreOf(handle).ObjectOf(handle);
}

void RequireThat(bool condition, const char* complaint)
{
    if (!condition)
        throw Error(kQSErrorBadParameter, complaint);
}

} // namespace quilhost
