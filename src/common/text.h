// The class of every text that the user sees. It owns a host text, or none, which reads as empty,
// and passes wherever a `QSText` is borrowed.
#pragma once

#include "common/estr.h"
#include "hostapi/owned.h"

#include <quil/text.h>

#include <string_view>

/// Whether the unit stands for the zero of a digit system that `CQSText::replaceDigits` knows.
bool IsValidZeroDigit(char16_t unit);

class CQSText {
public:
    /// The byte forms.
    enum encodingType {
        /// PDFDocEncoding, or FE FF and big-endian UTF-16.
        kPDText = 0,
        /// These two take the script and the encoding as their parameter.
        kScript = 1,
        kEncoded = 2,
        /// The encodings of platform strings and of the user interface.
        kPlatform = 3,
        kUserInterface = 4,
        /// Takes a `QSUnicodeFormat` as its parameter.
        kUnicode = 5,
        /// Always FE FF and big-endian UTF-16; for copies only.
        kMarkedUnicode = 6
    };

    /// What a byte form needs to know besides.
    struct Parameter {
        Parameter(int32_t value) : number(value) {}
        Parameter(QSHostEncoding value) : encoding(value) {}

        int32_t number = 0;
        QSHostEncoding encoding = nullptr;
    };

    static Parameter getDefaultFormat(encodingType type);

    /// An empty host text.
    CQSText();
    /// No host text, which costs nothing.
    explicit CQSText(std::nullptr_t) {}
    /// A duplicate; none for null.
    explicit CQSText(QSText text);
    /// Takes the text over.
    explicit CQSText(OwnedText text) : mText(std::move(text)) {}
    explicit CQSText(const _EStrRec* string) : CQSText(QSTextFromEStr(string)) {}
    explicit CQSText(std::u16string_view units);
    CQSText(const char* bytes, encodingType type, Parameter parameter = 0);
    /// The localized text.
    explicit CQSText(StrIDS id);
    /// In decimal.
    explicit CQSText(uint32_t number);
    /// One byte of PDFDocEncoding.
    explicit CQSText(char character);
    /// The bytes of a string, stream or name: as a PDF text string for kind 0, else in the script,
    /// of which -1 is the platform's. Any other object gives an empty text.
    CQSText(CosObj object, uint16_t kind, QSScript script);

    CQSText(const CQSText& other) : CQSText(other.get()) {}
    CQSText(CQSText&&) noexcept = default;
    CQSText& operator=(const CQSText& other) { return *this = CQSText(other); }
    CQSText& operator=(CQSText&&) noexcept = default;

    QSText get() const { return mText.get(); }
    operator QSText() const { return get(); }
    /// Hands the host text over to the caller.
    [[nodiscard]] QSText release() { return mText.release(); }

    /// Leaves no host text.
    void erase(bool = false);
    /// The host text, made first when there is none; for the host to write into.
    QSText ensure();
    void makeEmpty();

    void set(QSText text);
    void set(StrIDS id);
    void set(int32_t number);
    /// A size of 0 reads to the zero unit.
    void set(const char16_t* units, int32_t size, QSUnicodeFormat format);
    /// Null bytes are empty.
    void set(const char* bytes, encodingType type, Parameter parameter = 0);
    void set(const char* bytes, int32_t size, encodingType type, Parameter parameter = 0);

    CQSText& operator+=(QSText tail);
    CQSText operator+(QSText tail) const;
    void appendInt32(int32_t number);
    /// Always decimal; any radix but 10 writes the number as a signed one.
    void appendUns32(uint32_t number, int16_t radix);

    /// Both replace every occurrence.
    void replace(const CQSText& find, const CQSText& replacement);
    void replace(const char* find, const CQSText& replacement);
    void replaceDigits(char16_t fromZero, char16_t toZero);
    /// At both ends, or everywhere. When nothing is left, neither is the host text.
    void stripSpaces(bool all);
    /// Makes each line end one line feed.
    void normalizeEndOfLineFast();

    bool isEmpty() const;
    /// In both, no text sorts before an empty one.
    int32_t compare(QSText other) const;
    int32_t compareCaseSensitive(QSText other) const;
    bool operator==(const CQSText& other) const { return compare(other) == 0; }
    /// It would order the addresses; `compare` orders the texts.
    void operator<=>(const CQSText&) const = delete;

    /// Zero-ended, and valid until the text changes.
    std::u16string_view units() const;
    int32_t charLen() const { return int32_t(units().size()); }
    /// 0 outside the text.
    char16_t operator[](int32_t index) const;
    /// The index of the first occurrence; -1 without one, or for an empty `wanted`.
    int32_t find(QSText wanted) const;

    /// As `EStrNewFromQSText`; the second converts the result.
    CEStr toEStr() const { return EStrNewFromQSText(get()); }
    CEStr toEStr(EStrEncoding encoding) const;
    int32_t valueAsQSInt32() const;
    /// `kQSAtomNull` for an empty text.
    QSAtom getQSAtom() const;
    /// Null for an empty text.
    QSHostEncoding getBestEncoding() const;
    /// Whether PDFDocEncoding holds the text.
    bool canPDEncode() const;

    /// The text in a byte form, null when it is empty; `size` may be null. The bytes of the first
    /// last until the text changes or, for `kPDText`, until that is asked for again.
    const char* getString(int32_t* size, encodingType type, Parameter parameter = 0) const;
    HostBlock<char> getStringCopy(int32_t* size, encodingType type, Parameter parameter = 0) const;
    int32_t len(encodingType type, Parameter parameter = 0) const;

    /// `out` gets what follows `open` up to `close`, either of which may be empty. Answers the
    /// position after `close`, or 0 when there is nothing to read. Positions count bytes of units.
    int32_t snarf(int32_t start, const CQSText& open, const CQSText& close, CQSText& out) const;
    /// Reads a field as `miSnarfEntry` does, and answers whether it has any text.
    bool snarfEntry(int32_t* position, CQSText& out, bool keepEscapes) const;

private:
    void setUnits(std::u16string_view units);

    OwnedText mText;
    mutable HostBlock<char> mLentPDText;
};
