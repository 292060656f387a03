#include "host/documents/field_font.h"

#include "host/text/encodings.h"

#include <qpdf/QUtil.hh>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace quilhost {
namespace {

using Object = QPDFObjectHandle;
using Glyphs = std::array<std::string, 256>;

/// Codes below this are controls, which no field's text shows.
constexpr char32_t kFirstPrintable = 0x20;
/// What a byte that an encoding leaves undefined reads as.
constexpr char32_t kReplacement = 0xFFFD;
/// Characters from here on have no name of the form "uniXXXX".
constexpr char32_t kPastFourDigits = 0x10000;

/// Where Debian's fonts-urw-base35 puts the fonts whose metrics match the standard fonts'.
constexpr char kMetricFontFolder[] = "/usr/share/fonts/type1/urw-base35/";

/// The standard fonts that a PDF may name without widths, and the metric-compatible font of each.
constexpr std::pair<std::string_view, std::string_view> kMetricTwins[] = {
    {"/Courier", "NimbusMonoPS-Regular"},
    {"/Courier-Bold", "NimbusMonoPS-Bold"},
    {"/Courier-Oblique", "NimbusMonoPS-Italic"},
    {"/Courier-BoldOblique", "NimbusMonoPS-BoldItalic"},
    {"/Helvetica", "NimbusSans-Regular"},
    {"/Helvetica-Bold", "NimbusSans-Bold"},
    {"/Helvetica-Oblique", "NimbusSans-Italic"},
    {"/Helvetica-BoldOblique", "NimbusSans-BoldItalic"},
    {"/Times-Roman", "NimbusRoman-Regular"},
    {"/Times-Bold", "NimbusRoman-Bold"},
    {"/Times-Italic", "NimbusRoman-Italic"},
    {"/Times-BoldItalic", "NimbusRoman-BoldItalic"},
    {"/Symbol", "StandardSymbolsPS"},
    {"/ZapfDingbats", "D050000L"},
};

/// The font whose built-in encoding is the standard encoding.
constexpr char kNamingFont[] = "NimbusSans-Regular";
/// The fonts whose glyph names are taken as the standard names of characters: Latin ones, and
/// Greek letters and symbols.
constexpr std::string_view kNamingFonts[] = {kNamingFont, "StandardSymbolsPS"};

/// The metric fonts, opened once each and kept for the life of the process.
class MetricFonts {
public:
    static MetricFonts& Get()
    {
        static MetricFonts fonts;
        return fonts;
    }

    /// The face of a file in the metric font folder; null where it cannot be opened.
    FT_Face Face(std::string_view name)
    {
        auto found = mFaces.find(name);
        if (found == mFaces.end()) {
            const std::string file = kMetricFontFolder + std::string(name) + ".t1";
            FT_Face face = nullptr;
            if (!mLibrary || FT_New_Face(mLibrary.get(), file.c_str(), 0, &face) != 0)
                face = nullptr;
            found = mFaces.emplace(std::string(name), FacePointer(face)).first;
        }
        return found->second.get();
    }

private:
    struct LibraryDeleter {
        void operator()(FT_Library library) const { FT_Done_FreeType(library); }
    };
    struct FaceDeleter {
        void operator()(FT_Face face) const { FT_Done_Face(face); }
    };
    using FacePointer = std::unique_ptr<FT_FaceRec_, FaceDeleter>;

    MetricFonts()
    {
        FT_Library library = nullptr;
        if (FT_Init_FreeType(&library) == 0)
            mLibrary.reset(library);
    }

    // The library before the faces, so that the faces are done first.
    std::unique_ptr<FT_LibraryRec_, LibraryDeleter> mLibrary;
    std::map<std::string, FacePointer, std::less<>> mFaces;
};

std::string GlyphName(FT_Face face, FT_UInt glyph)
{
    std::array<char, 64> name{};
    if (glyph == 0 || FT_Get_Glyph_Name(face, glyph, name.data(), FT_UInt(name.size())) != 0)
        return "";
    return name.data();
}

/// The standard glyph names of a character: the naming fonts', and "uniXXXX".
std::vector<std::string> StandardNamesOf(char32_t character)
{
    std::vector<std::string> names;
    for (const std::string_view naming : kNamingFonts) {
        if (FT_Face face = MetricFonts::Get().Face(naming);
            face && FT_Select_Charmap(face, FT_ENCODING_UNICODE) == 0)
            names.push_back(GlyphName(face, FT_Get_Char_Index(face, character)));
    }
    if (character >= kFirstPrintable && character < kPastFourDigits) {
        std::array<char, 8> name{};
        std::snprintf(name.data(), name.size(), "uni%04X", unsigned(character));
        names.emplace_back(name.data());
    }
    std::erase(names, "");
    return names;
}

/// The glyph names of a font's built-in encoding, from its first charmap that is not Unicode.
Glyphs BuiltInGlyphs(FT_Face face)
{
    Glyphs glyphs;
    if (!face)
        return glyphs;
    for (int i = 0; i < face->num_charmaps; ++i) {
        if (face->charmaps[i]->encoding == FT_ENCODING_UNICODE ||
            FT_Set_Charmap(face, face->charmaps[i]) != 0)
            continue;
        for (unsigned code = 0; code < glyphs.size(); ++code)
            glyphs[code] = GlyphName(face, FT_Get_Char_Index(face, code));
        break;
    }
    return glyphs;
}

/// The glyph names of an encoding that qpdf converts to Unicode.
Glyphs GlyphsThrough(std::string (*toUtf8)(std::string const&))
{
    Glyphs glyphs;
    for (unsigned code = kFirstPrintable; code < glyphs.size(); ++code) {
        const std::u32string characters = CharactersOf(toUtf8(std::string(1, char(code))));
        const std::vector<std::string> names =
            characters.size() == 1 && characters[0] != kReplacement ? StandardNamesOf(characters[0])
                                                                    : std::vector<std::string>{};
        if (!names.empty())
            glyphs[code] = names.front();
    }
    return glyphs;
}

Glyphs NamedEncoding(Object name)
{
    if (name.isNameAndEquals("/WinAnsiEncoding"))
        return GlyphsThrough(QUtil::win_ansi_to_utf8);
    if (name.isNameAndEquals("/MacRomanEncoding"))
        return GlyphsThrough(QUtil::mac_roman_to_utf8);
    if (name.isNameAndEquals("/PDFDocEncoding"))
        return GlyphsThrough(QUtil::pdf_doc_to_utf8);
    if (name.isNameAndEquals("/StandardEncoding"))
        return BuiltInGlyphs(MetricFonts::Get().Face(kNamingFont));
    return {};
}

std::optional<std::string_view> MetricTwinOf(Object baseFont)
{
    for (const auto& [standard, twin] : kMetricTwins) {
        if (baseFont.isNameAndEquals(std::string(standard)))
            return twin;
    }
    return std::nullopt;
}

/// The encoding's glyph names: a named one, or a dictionary of differences over a named base. A
/// font that names none has its built-in encoding, which is known only for the standard fonts.
Glyphs GlyphsOf(Object font)
{
    const std::optional<std::string_view> twin = MetricTwinOf(font.getKey("/BaseFont"));
    Object encoding = font.getKey("/Encoding");
    if (encoding.isName())
        return NamedEncoding(encoding);
    const auto builtIn = [&] {
        return twin ? BuiltInGlyphs(MetricFonts::Get().Face(*twin)) : Glyphs{};
    };
    if (!encoding.isDictionary())
        return builtIn();
    Object base = encoding.getKey("/BaseEncoding");
    Glyphs glyphs = base.isName() ? NamedEncoding(base) : builtIn();
    Object differences = encoding.getKey("/Differences");
    int code = -1;
    for (int i = 0; differences.isArray() && i < differences.getArrayNItems(); ++i) {
        Object item = differences.getArrayItem(i);
        if (item.isInteger())
            code = item.getIntValueAsInt();
        else if (item.isName() && code >= 0 && code < int(glyphs.size()))
            glyphs[size_t(code++)] = item.getName().substr(1);
    }
    return glyphs;
}

std::array<std::optional<double>, 256> WidthsOf(Object font, const Glyphs& glyphs)
{
    std::array<std::optional<double>, 256> widths{};
    Object given = font.getKey("/Widths");
    Object first = font.getKey("/FirstChar");
    if (given.isArray() && first.isInteger()) {
        Object descriptor = font.getKey("/FontDescriptor");
        Object missing =
            descriptor.isDictionary() ? descriptor.getKey("/MissingWidth") : Object::newNull();
        widths.fill(missing.isNumber() ? missing.getNumericValue() : 0.0);
        for (int i = 0; i < given.getArrayNItems(); ++i) {
            const long long code = first.getIntValue() + i;
            Object width = given.getArrayItem(i);
            if (code >= 0 && code < (long long)widths.size() && width.isNumber())
                widths[size_t(code)] = width.getNumericValue();
        }
        return widths;
    }
    const std::optional<std::string_view> twin = MetricTwinOf(font.getKey("/BaseFont"));
    FT_Face face = twin ? MetricFonts::Get().Face(*twin) : nullptr;
    for (size_t code = 0; face && code < widths.size(); ++code) {
        if (glyphs[code].empty())
            continue;
        const FT_UInt glyph = FT_Get_Name_Index(face, glyphs[code].c_str());
        if (glyph != 0 && FT_Load_Glyph(face, glyph, FT_LOAD_NO_SCALE) == 0)
            widths[code] = double(face->glyph->advance.x) * 1000.0 / face->units_per_EM;
    }
    return widths;
}

/// Whether a font's name starts as a subset's does: six capitals and a '+'.
bool HasSubsetPrefix(std::string_view name)
{
    constexpr size_t kTagLength = 6;
    return name.size() > kTagLength && name[kTagLength] == '+' &&
           std::all_of(name.begin(), name.begin() + kTagLength,
                       [](char c) { return c >= 'A' && c <= 'Z'; });
}

/// Fonts whose codes are single bytes.
constexpr std::string_view kSimpleFontTypes[] = {"/Type1", "/MMType1", "/TrueType"};

} // namespace

std::u32string CharactersOf(std::string_view utf8)
{
    constexpr char32_t kHighSurrogate = 0xD800, kLowSurrogate = 0xDC00, kPastSurrogates = 0xE000;
    constexpr char32_t kFirstPair = 0x10000;
    constexpr int kBitsInLow = 10;
    const std::u16string units = Utf16FromUtf8(utf8);
    std::u32string characters;
    for (size_t i = 0; i < units.size(); ++i) {
        const char32_t unit = units[i];
        const bool paired = unit >= kHighSurrogate && unit < kLowSurrogate &&
                            i + 1 < units.size() && units[i + 1] >= kLowSurrogate &&
                            units[i + 1] < kPastSurrogates;
        characters += paired ? kFirstPair + ((unit - kHighSurrogate) << kBitsInLow) +
                                   (char32_t(units[++i]) - kLowSurrogate)
                             : unit;
    }
    return characters;
}

FieldFont::FieldFont(Object font)
{
    if (!font.isDictionary())
        return;
    Object subtype = font.getKey("/Subtype");
    mSimple = std::ranges::any_of(kSimpleFontTypes, [&](std::string_view type) {
        return subtype.isNameAndEquals(std::string(type));
    });
    if (!mSimple)
        return;
    Object baseFont = font.getKey("/BaseFont");
    mSubset = baseFont.isName() && HasSubsetPrefix(baseFont.getName().substr(1));
    mGlyphs = GlyphsOf(font);
    mWidths = WidthsOf(font, mGlyphs);
}

void FieldFont::Learn(std::string_view shown, std::u32string_view value)
{
    if (!mSimple || shown.size() != value.size())
        return;
    std::map<char32_t, unsigned char> learnt;
    std::map<unsigned char, char32_t> characters;
    for (size_t i = 0; i < shown.size(); ++i) {
        const auto code = static_cast<unsigned char>(shown[i]);
        const std::vector<std::string> names = StandardNamesOf(value[i]);
        const bool agrees = mGlyphs[code].empty() || std::ranges::count(names, mGlyphs[code]) > 0;
        const auto byCharacter = learnt.emplace(value[i], code).first;
        const auto byCode = characters.emplace(code, value[i]).first;
        // Codes and characters that do not pair one to one show that the two do not line up.
        if (!agrees || byCharacter->second != code || byCode->second != value[i])
            return;
    }
    mLearnt.merge(learnt);
}

std::optional<std::string> FieldFont::Encode(std::u32string_view text) const
{
    if (!mSimple)
        return std::nullopt;
    std::string codes;
    for (const char32_t character : text) {
        if (const auto learnt = mLearnt.find(character); learnt != mLearnt.end()) {
            codes += char(learnt->second);
            continue;
        }
        const std::optional<unsigned char> code = EncodingCodeOf(character);
        if (!code)
            return std::nullopt;
        codes += char(*code);
    }
    return codes;
}

std::optional<unsigned char> FieldFont::EncodingCodeOf(char32_t character) const
{
    if (mSubset || character < kFirstPrintable)
        return std::nullopt;
    if (const auto known = mEncoded.find(character); known != mEncoded.end())
        return known->second;
    const std::vector<std::string> names = StandardNamesOf(character);
    const auto found = std::ranges::find_if(mGlyphs, [&](const std::string& glyph) {
        return !glyph.empty() && std::ranges::count(names, glyph) > 0;
    });
    const std::optional<unsigned char> code =
        found == mGlyphs.end() ? std::nullopt
                               : std::optional<unsigned char>(found - mGlyphs.begin());
    mEncoded.emplace(character, code);
    return code;
}

std::optional<double> FieldFont::Width(unsigned char code) const
{
    return mWidths[code];
}

} // namespace quilhost
