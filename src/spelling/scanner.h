// Cuts a text into the words that the speller checks, and tells where each of them lies.
#pragma once

#include "common/estr.h"
#include "common/memory.h"
#include "common/text.h"
#include "spelling/characters.h"

#include <optional>
#include <string>
#include <string_view>

/// Whether any character of a word is of a script that is not checked.
bool IsWordFromOtherLang(const _EStrRec* word);

/// Positions count UTF-16 units, and a negative one is taken as 0. The next word is looked for from
/// the end of the range, or from its start while its end is 0.
class Scanner : public CmiAlloc {
public:
    Scanner() = default;
    Scanner(QSText text, int32_t start, int32_t end);
    Scanner(const _EStrRec* text, int32_t start, int32_t end);
    /// Keeps the text itself rather than a copy of it.
    Scanner(CEStr&& text, int32_t start, int32_t end);

    /// Takes a copy, or drops the text for null, and restarts.
    void SetBuffer(const _EStrRec* text);
    void Restart();

    /// The text's length in units.
    int32_t Length() const;

    /// The range of the word handed out last.
    int32_t GetStart() const { return mStart; }
    int32_t GetEnd() const { return mEnd; }
    void SetStart(int32_t start);
    void SetEnd(int32_t end);

    /// A word in UCS-2, or null when none is left. `filter` skips what is not worth checking.
    CEStr GetWord(bool filter, bool forward);
    CEStr GetNextWord(bool filter) { return GetWord(filter, true); }
    /// The same words and ranges as `GetNextWord(true)`, as units that stay valid until the next
    /// step, without making a string of each; empty when none is left.
    std::u16string_view NextCheckedUnits();
    OwnedText QSTextGetNexWord(bool filter);
    bool GetNextWord(CQSText& out, bool filter);
    bool GetPrevWord(CQSText& out, bool filter);

    void ExpandRangeToWordBoundaries(int32_t* start, int32_t* end, bool filter);

    /// White space is whatever separates words, and any other character counts as Roman.
    static bool IsWhiteSpace(char16_t c);
    static bool IsWhiteSpace(const _EStrRec* text, int32_t index);
    static bool IsRoman(char16_t c);
    static bool IsRoman(const _EStrRec* text, int32_t index);
    /// The unit as the scanner reads it between its neighbours: a surrogate without its other half
    /// reads as the space. A neighbour outside the text is 0.
    static char16_t ReadAs(char16_t previous, char16_t unit, char16_t next);
    /// Whether a scan may be cut just after `at`: scanning the text up to it and the text after
    /// it, each on its own, finds the words and ranges that one scan of all of it finds, with the
    /// filter and without. Each unit is as `ReadAs` gives it; `before` (0 at the start of the
    /// text) and `after` are absent where they are not known.
    static bool MayCutAfter(std::optional<char16_t> before, char16_t at,
                            std::optional<char16_t> after);

    static bool HasDigits(const _EStrRec* word);
    static bool IsNumber(const _EStrRec* word);
    static bool IsUpper(const _EStrRec* word);
    static bool IsRomanNumeral(const _EStrRec*) { return false; }
    static bool IsOtherLang(const _EStrRec* word) { return IsWordFromOtherLang(word); }

    /// Whether PDFDocEncoding lacks a character in the scanner's range of `text`, or, when that
    /// range is empty, anywhere from its start on.
    bool AnyNonRoman(const _EStrRec* text) const;
    /// Whether PDFDocEncoding lacks `c`; always false unless the non-Roman flag is set, which a
    /// filtered step does when the text ahead of it holds such a character.
    bool IsNonRoman(char16_t c) const;

private:
    /// Working the non-Roman flag out converts all the text ahead, so a step only notes where it
    /// stood, and `IsNonRoman` does the work.
    struct DeferredFlag {
        int32_t start;
        int32_t end;
        std::optional<CEStr> formerBuffer = {}; ///< Once the scanner has been given another.
    };

    CEStr GetNextUnfilteredWord();
    /// Moves the range onto the next word, filtered or not; false when none is left.
    bool StepForward();
    CEStr GetPrevUnfilteredWord();
    CEStr CurrentWord() const;
    bool IsNonRomanFlagSet() const;
    void DeferNonRomanFlag();

    /// The first index from `index` on whose character fails the test, or `limit`. The test is
    /// one of `IsWhiteSpace`, `IsWordCharacter` and `IsRoman`.
    int32_t SkipForward(int32_t index, int32_t limit, bool (*test)(char16_t)) const;
    int32_t SkipBack(int32_t index, int32_t limit, bool (*test)(char16_t)) const;

    CEStr mBuffer;
    int32_t mStart = 0;
    int32_t mEnd = 0;
    bool mFilter = false;
    /// While it is absent, the flag is the filter's.
    std::optional<DeferredFlag> mNonRoman;
    /// Where `NextCheckedUnits` copies a word out; kept, so that its room is made once.
    std::u16string mUnits;
};
