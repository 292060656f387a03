// Classes of characters, for the code that takes text apart.
#pragma once

bool miIsspace(char byte);
bool miUCSIsSpace(char16_t unit);
bool miUCSIsComma(char16_t unit);
/// For a quotation mark, `partner`, when not null, receives the mark at the quotation's other end.
bool miUCSIsQuote(char16_t unit, char16_t* partner = nullptr);
/// Beyond ASCII it knows the Arabic-Indic, Persian and Devanagari digits.
bool miUCSIsDigit(char16_t unit, bool asciiOnly);

char16_t miGetUserNativeZeroDigit();
bool miIsCurrentKeyBoardRightToLeft();

/// A byte that PDFDocEncoding, and every encoding read as it, read as the same ASCII character.
constexpr bool IsPrintableAscii(char byte)
{
    return byte >= 0x20 && byte <= 0x7E;
}

/// For a byte or a unit.
constexpr bool IsLineEnd(int character)
{
    return character == '\r' || character == '\n';
}

/// With tab, line feed and carriage return, the bytes that every encoding read as PDFDocEncoding
/// reads as the same ASCII character.
constexpr bool ReadsAsItself(char byte)
{
    return IsPrintableAscii(byte) || byte == '\t' || IsLineEnd(byte);
}

constexpr bool IsSurrogate(char16_t unit)
{
    return unit >= 0xD800 && unit <= 0xDFFF;
}

constexpr bool IsSurrogatePair(char16_t first, char16_t second)
{
    return IsSurrogate(first) && first < 0xDC00 && IsSurrogate(second) && second >= 0xDC00;
}
