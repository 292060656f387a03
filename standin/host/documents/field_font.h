// The codes in which a field's text is written in the font of its appearance, and how wide they
// draw. A corrected value is written in the font that the producer drew the old one in, so that
// the field keeps its look.
#pragma once

#include <qpdf/QPDFObjectHandle.hh>

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace quilhost {

/// A font of single-byte codes (Type 1 or TrueType) as a field's text is written in it.
class FieldFont {
public:
    /// `font` is a font dictionary of an appearance's resources.
    explicit FieldFont(QPDFObjectHandle font);

    /// Pairs each character of `value` with the code that showed it in `shown`, where the two line
    /// up one to one and no pair contradicts the glyph that the font's encoding names at its code.
    void Learn(std::string_view shown, std::u32string_view value);

    /// The codes that write `text`: a learnt one, else, in a font that is no subset, the code at
    /// which its encoding names the character's glyph. Nothing where a character has neither.
    std::optional<std::string> Encode(std::u32string_view text) const;

    /// The advance of `code` in thousandths of the font's size; nothing where the font tells none.
    std::optional<double> Width(unsigned char code) const;

private:
    /// The code at which the encoding names the character's glyph, asked of the naming fonts
    /// once for each character.
    std::optional<unsigned char> EncodingCodeOf(char32_t character) const;

    bool mSimple = false; // whether its codes are single bytes; no other font is written in
    bool mSubset = false;
    std::array<std::string, 256> mGlyphs;             // the glyph name at each code; empty for none
    std::array<std::optional<double>, 256> mWidths{}; // from the font, or from its metric twin
    std::map<char32_t, unsigned char> mLearnt;
    mutable std::map<char32_t, std::optional<unsigned char>> mEncoded;
};

/// The characters of a UTF-8 text; a malformed sequence reads as U+FFFD.
std::u32string CharactersOf(std::string_view utf8);

} // namespace quilhost
