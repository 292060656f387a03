/*
 * Chooses encodings for strings with the host's help, and maps encodings to font type codes and
 * back. The choosing functions go through AskHost, which passes a UCS-2 copy of the string to an
 * operation of the host's script interface. That interface is looked up on first need and kept in
 * globals.
 */
#include "common/estr_script.h"

#include "common/estr_buffer.h"
#include "common/estr_conversion.h"

#include <quil/application.h>
#include <quil/encoding.h>

#include <algorithm>

using enum EStrEncoding;

namespace {

/// The two scripts that stand for Unicode.
constexpr int32_t kUnicodeScript = 32;
constexpr int32_t kNoScript = -1;

struct FontType {
    EStrEncoding encoding;
    int32_t code;
};

/// Where an encoding or a code appears twice, the first row holds.
constexpr FontType kFontTypes[] = {{kUCS2, 0},
                                   {kRoman, 1},
                                   {kPDFDoc, 1},
                                   {kShiftJIS, 2},
                                   {kTraditionalChinese, 3},
                                   {kSimplifiedChinese, 4},
                                   {kKorean, 5},
                                   {kGreek, 8},
                                   {kTurkish, 9},
                                   {kArabic, 10},
                                   {kHebrew, 11},
                                   {kSystem, 12},
                                   {kBaltic, 13},
                                   {kEastEuropean, 14},
                                   {kEastEuropean, 6},
                                   {kCyrillic, 15},
                                   {kCyrillic, 7}};

// A failed lookup is not remembered: the pointer stays null, so the next call looks again. The
// version is 0 while there is no table.
bool HaveScriptInterface()
{
    using Table = QuilScriptInterfaceTable;
    if (!gQuilScriptInterfaceHFT) {
        gQuilScriptInterfaceHFT = FindHostTable(AtomFromString(Table::kName), Table::kVersion);
        gQuilScriptInterfaceVersion = gQuilScriptInterfaceHFT ? Table::kVersion : 0;
    }
    return gQuilScriptInterfaceHFT != nullptr;
}

/// The other scripts share the name of PDFDocEncoding, and so are never the answer.
EStrEncoding TagOf(QSHostEncoding platform)
{
    // A string_view must not be made from a null pointer, and null is what AskHost gives without
    // the interface.
    const std::string_view name = platform ? platform : "";
    if (name == kQSEncodingPDFDoc)
        return kPDFDoc;
    return name == kQSEncodingShiftJIS ? kShiftJIS : kHost;
}

/// What one of the script interface's operations answers for the string; null without it.
QSHostEncoding AskHost(const auto& operation, const _EStrRec* string, auto... preferred)
{
    if (!HaveScriptInterface())
        return nullptr;
    // The caller's string is const, so a copy is converted. It must outlive the call, because
    // `units` only views its bytes.
    const CEStr copy = EStrCopySetEncodingImpl(string, kUCS2);
    const std::string_view units = CharacterBytes(copy);
    return operation(units.data(), int32_t(units.size()), preferred...);
}

} // namespace

void EStrSetEncodingWithPDScript(_EStrRec* string, int32_t script)
{
    // MakeUCS2 stands first in the test, so the string is converted even for the two scripts that
    // stop here.
    if (!MakeUCS2(string) || script == kUnicodeScript || script == kNoScript)
        return;
    const QSHostEncoding platform = QVAppGetLanguageEncoding();
    EStrForceToHostR(string, 0, EStrGetCharLen(string), platform);
    StoreIfConvertible(string, platform, kHost);
}

QSHostEncoding EStrGetBestEncoding(_EStrRec* string)
{
    // This changes the caller's string, and its tag is read only after the choice is made.
    EStrSetEncoding(string, kBest);
    return string->encoding == kPDFDoc ? nullptr : AskHost(UCSGetBestHostEncoding, string);
}

EStrEncoding EStrGetBestESEEncoding(const _EStrRec* string)
{
    if (string->encoding != kUCS2 && string->encoding != kPDFDoc)
        return string->encoding;
    return TagOf(AskHost(UCSGetBestHostEncoding, string));
}

EStrEncoding EStrGetBestEncodingWithPref(const _EStrRec* string, EStrEncoding preferred)
{
    if (preferred == kBestScript)
        return EStrGetBestESEEncoding(string);
    return TagOf(AskHost(UCSGetBestHostEncodingWithPref, string, PlatformEncodingOf(preferred)));
}

int32_t ESEToFontType(EStrEncoding encoding)
{
    // kEastEuropean gives 14, not 6. An encoding without a row gives 0, the same code as kUCS2.
    const auto found = std::ranges::find(kFontTypes, encoding, &FontType::encoding);
    return found == std::end(kFontTypes) ? 0 : found->code;
}

EStrEncoding FontTypeToESE(int32_t fontType)
{
    // Both 14 and 6 give kEastEuropean. Code 1 gives kRoman, so kPDFDoc does not survive a trip to
    // its code and back.
    const auto found = std::ranges::find(kFontTypes, fontType, &FontType::code);
    return found == std::end(kFontTypes) ? kHost : found->encoding;
}

bool IsUIRTL()
{
    // No encoding of this platform is written from right to left.
    [[maybe_unused]] static const QSHostEncoding languageEncoding = QVAppGetLanguageEncoding();
    return false;
}
