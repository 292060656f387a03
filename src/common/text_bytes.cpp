// The byte forms of a `CQSText`.
#include "common/memory.h"
#include "common/text.h"
#include "common/utf16.h"

#include <quil/application.h>
#include <quil/encoding.h>

#include <algorithm>
#include <cstring>

namespace {

/// For the three types that are bytes in a host encoding.
QSHostEncoding EncodingOf(CQSText::encodingType type, CQSText::Parameter parameter)
{
    // Only `kEncoded` uses the parameter; the other two ask the host on each call.
    switch (type) {
    case CQSText::kPlatform: return PDGetHostEncoding();
    case CQSText::kUserInterface: return QVAppGetLanguageEncoding();
    default: return parameter.encoding;
    }
}

QSUnicodeFormat FormatOf(CQSText::Parameter parameter)
{
    // `Parameter` fills just one of its two members, so the caller has to pass the kind that the
    // type reads. An encoding given with `kUnicode` would leave the number at 0.
    return QSUnicodeFormat(parameter.number);
}

void Report(int32_t* out, size_t size)
{
    if (out)
        *out = int32_t(size);
}

/// Passes on bytes that end at their first zero, and reports their size.
template <class Char>
Char* Measured(Char* bytes, int32_t* size)
{
    // Suits only forms without zero bytes inside. In UTF-16 the letter A already contains one, and
    // the count would stop there.
    Report(size, bytes ? std::strlen(bytes) : 0);
    return bytes;
}

char* CopyUnicode(QSText text, int32_t* size, QSUnicodeFormat format)
{
    char16_t* units = QSTextGetUnicodeCopy(text, format);
    // UTF-8 comes back through the same pointer type but is counted in bytes up to a zero byte;
    // the other formats are counted up to a zero unit.
    if (format == kQSUnicodeUTF8)
        return Measured(reinterpret_cast<char*>(units), size);
    Report(size, utf16bytelen(units));
    return reinterpret_cast<char*>(units);
}

char* CopyMarked(std::u16string_view units, int32_t* size)
{
    const size_t length = kUCSMarker.size() + units.size() * kUnitSize;
    // One unit more than the reported size is allocated, for the ending zero. Two units give 2 + 4
    // = 6 bytes reported and 8 allocated.
    auto marked = NewHostArray<char>(length + kUnitSize);
    WriteUnits(std::ranges::copy(kUCSMarker, marked.get()).out, units);
    Report(size, length);
    // Ownership goes to `getStringCopy`, which wraps the bare pointer again.
    return marked.release();
}

} // namespace

CQSText::Parameter CQSText::getDefaultFormat(encodingType type)
{
    if (type == kEncoded)
        return QVAppGetLanguageEncoding();
    return type == kUnicode ? kQSUnicodeUTF16 : kQSUnicodeMachineOrder;
}

void CQSText::set(const char* bytes, encodingType type, Parameter parameter)
{
    // The text keeps what it had; in a constructor that means no host text.
    if (gQSExtraVersion == 0)
        return;
    // Empty in any width.
    if (!bytes)
        bytes = reinterpret_cast<const char*>(u"");

    switch (type) {
    case kScript: return mText.reset(QSTextFromScriptText(bytes, parameter.number));
    case kEncoded:
    case kPlatform:
    case kUserInterface: return mText.reset(QSTextFromEncoded(bytes, EncodingOf(type, parameter)));
    case kUnicode: return mText.reset(QSTextFromUnicode(bytes, FormatOf(parameter)));
    default: return mText.reset(QSTextFromPDText(bytes));
    }
}

void CQSText::set(const char* bytes, int32_t size, encodingType type, Parameter parameter)
{
    switch (type) {
    case kScript: return mText.reset(QSTextFromSizedScriptText(bytes, size, parameter.number));
    case kEncoded:
    case kPlatform:
    case kUserInterface:
        return mText.reset(QSTextFromSizedEncoded(bytes, size, EncodingOf(type, parameter)));
    case kUnicode: return mText.reset(QSTextFromSizedUnicode(bytes, FormatOf(parameter), size));
    default: return mText.reset(QSTextFromSizedPDText(bytes, size));
    }
}

const char* CQSText::getString(int32_t* size, encodingType type, Parameter parameter) const
{
    // Set before anything else, so that the empty text and the types without a result report 0.
    Report(size, 0);
    if (isEmpty())
        return nullptr;

    switch (type) {
    // The host call used for this form returns a block that must be owned, so the object keeps it.
    // The assignment frees the block lent before, so two results of this kind can't be used side
    // by side.
    case kPDText: mLentPDText = getStringCopy(size, type); return mLentPDText.get();
    case kScript: return Measured(QSTextGetScriptText(get(), parameter.number), size);
    case kEncoded:
    case kPlatform:
    case kUserInterface:
        return Measured(QSTextGetEncoded(get(), EncodingOf(type, parameter)), size);
    case kUnicode:
        // Lends the host's own units, so the parameter has no effect here; a different format
        // needs `getStringCopy`.
        Report(size, units().size() * kUnitSize);
        return reinterpret_cast<const char*>(units().data());
    default: return nullptr;
    }
}

HostBlock<char> CQSText::getStringCopy(int32_t* size, encodingType type, Parameter parameter) const
{
    Report(size, 0);
    if (isEmpty())
        return nullptr;

    using Copy = HostBlock<char>;
    switch (type) {
    // The host reports this size itself. The marked UTF-16 form may hold zero bytes, at which
    // `Measured` would stop.
    case kPDText: return Copy(QSTextGetPDTextCopy(get(), size));
    case kScript: return Copy(Measured(QSTextGetScriptTextCopy(get(), parameter.number), size));
    case kEncoded:
    case kPlatform:
    case kUserInterface:
        return Copy(Measured(QSTextGetEncodedCopy(get(), EncodingOf(type, parameter)), size));
    case kUnicode: return Copy(CopyUnicode(get(), size, FormatOf(parameter)));
    case kMarkedUnicode: return Copy(CopyMarked(units(), size));
    default: return nullptr;
    }
}

int32_t CQSText::len(encodingType type, Parameter parameter) const
{
    // Makes the whole copy and frees it at once, so the cost grows with the text. "AB" measures 6
    // as `kMarkedUnicode`; an empty text leaves the 0.
    int32_t size = 0;
    getStringCopy(&size, type, parameter);
    return size;
}

QSHostEncoding CQSText::getBestEncoding() const
{
    return isEmpty() ? nullptr : QSTextGetBestEncoding(get(), PDGetHostEncoding());
}

bool CQSText::canPDEncode() const
{
    // The host's PDF text form begins with the marker when it had to use UTF-16, so a missing
    // marker means that PDFDocEncoding was enough.
    return !IsMarked(getStringCopy(nullptr, kPDText).get());
}
