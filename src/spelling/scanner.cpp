#include "spelling/scanner.h"

#include "common/characters.h"

#include <algorithm>
#include <array>
#include <ranges>
#include <utility>

namespace {

constexpr int32_t kMinWordLength = 2;
constexpr char16_t kSpace = u' ';

/// The unit at an index as the scanner classes it. A surrogate without its other half is no
/// character of any word, so it ends the word before it, as a space does.
char16_t ScannedUnit(const _EStrRec* text, int32_t index)
{
    const char16_t unit = EStrCharAt(text, index);
    return IsSurrogate(unit)
               ? Scanner::ReadAs(EStrCharAt(text, index - 1), unit, EStrCharAt(text, index + 1))
               : unit;
}

/// A text's units, read without working the encoding and the length out again for each one. The
/// scanner keeps its text in UCS-2.
class Units {
public:
    explicit Units(const _EStrRec* text)
        : mText(text),
          mBytes(text && EStrIsUCS2(text) ? text->bytes + kUnitSize : nullptr),
          mLength(EStrGetCharLen(text))
    {
    }

    const _EStrRec* Text() const { return mText; }
    int32_t Length() const { return mLength; }

    /// 0 outside the text, as `EStrCharAt` answers.
    char16_t operator[](int32_t index) const
    {
        return index >= 0 && index < mLength ? Within(index) : 0;
    }

    /// For an index within the text.
    char16_t Within(int32_t index) const
    {
        return mBytes ? ReadUnit(mBytes + index * kUnitSize) : EStrCharAt(mText, index);
    }

private:
    const _EStrRec* mText;
    const char* mBytes;
    int32_t mLength;
};

/// A test of the scanner's with its answers for the ASCII units, which are nearly all of prose,
/// worked out once from the test itself; any other unit is put to the test.
class AsciiAnswers {
public:
    explicit AsciiAnswers(bool (*test)(char16_t)) : mTest(test)
    {
        for (char16_t unit = 0; unit < kAsciiEnd; ++unit)
            mAnswers[unit] = test(unit);
    }

    bool operator()(char16_t unit) const { return unit < kAsciiEnd ? mAnswers[unit] : mTest(unit); }

    /// What the test says of the unit at an index, as the scanner classes it.
    bool operator()(const Units& units, int32_t index) const
    {
        return Classify(units[index], units, index);
    }

    /// The same for an index within the text.
    bool Within(const Units& units, int32_t index) const
    {
        return Classify(units.Within(index), units, index);
    }

private:
    static constexpr char16_t kAsciiEnd = 0x80;

    bool Classify(char16_t unit, const Units& units, int32_t index) const
    {
        // No ASCII unit is a surrogate, so none needs its neighbours looked at.
        return unit < kAsciiEnd ? mAnswers[unit] : mTest(ScannedUnit(units.Text(), index));
    }

    bool (*mTest)(char16_t);
    std::array<bool, kAsciiEnd> mAnswers{};
};

/// The scanner's three tests of the units between words, and the filter's test of a word's.
struct Tests {
    AsciiAnswers whiteSpace;
    AsciiAnswers wordCharacter;
    AsciiAnswers roman;
    AsciiAnswers otherScript;
};

const Tests& TheTests()
{
    static const Tests kTests{AsciiAnswers(Scanner::IsWhiteSpace), AsciiAnswers(IsWordCharacter),
                              AsciiAnswers(Scanner::IsRoman), AsciiAnswers(IsOtherScript)};
    return kTests;
}

/// The answers for one of the scanner's three tests.
const AsciiAnswers& AnswersOf(bool (*test)(char16_t))
{
    constexpr bool (*kIsWhiteSpace)(char16_t) = Scanner::IsWhiteSpace;
    const Tests& tests = TheTests();
    if (test == kIsWhiteSpace)
        return tests.whiteSpace;
    return test == IsWordCharacter ? tests.wordCharacter : tests.roman;
}

/// The first index from `index` on whose character fails the test, or `limit`. Indices outside
/// the text read as 0.
int32_t SkipOver(const Units& units, int32_t index, int32_t limit, const AsciiAnswers& test)
{
    while (index < limit && test(units, index))
        ++index;
    return index;
}

/// The last index from `index` back whose character fails the test, or `limit`.
int32_t SkipBackOver(const Units& units, int32_t index, int32_t limit, const AsciiAnswers& test)
{
    while (index > limit && test(units, index))
        --index;
    return index;
}

/// The same two for indices that lie within the text: from 0 to `limit` and from `limit` to the
/// last index. A forward step reads nothing else, and it reads every character of the text.
inline int32_t SkipWithin(const Units& units, int32_t index, int32_t limit,
                          const AsciiAnswers& test)
{
    while (index < limit && test.Within(units, index))
        ++index;
    return index;
}

inline int32_t SkipBackWithin(const Units& units, int32_t index, int32_t limit,
                              const AsciiAnswers& test)
{
    while (index > limit && test.Within(units, index))
        --index;
    return index;
}

auto CharactersOf(const _EStrRec* word)
{
    return std::views::iota(0, EStrGetCharLen(word)) |
           std::views::transform([word](int32_t index) { return EStrCharAt(word, index); });
}

bool IsDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

// Each test reads a word's characters as a range, so that a string and the units that the scanner
// copies out are judged by the same code.

bool AnyDigit(const auto& characters)
{
    return std::ranges::any_of(characters, IsDigit);
}

/// A sign or point that a number may hold beside its digits.
bool IsNumberMark(char16_t c)
{
    return IterateTable(c, u"+-.");
}

bool IsAsciiCapital(char16_t c)
{
    return c >= u'A' && c <= u'Z';
}

bool AllNumber(const auto& characters)
{
    return std::ranges::all_of(characters,
                               [](char16_t c) { return IsDigit(c) || IsNumberMark(c); });
}

bool AllUpper(const auto& characters)
{
    return std::ranges::all_of(characters, IsAsciiCapital);
}

bool AnyOtherScript(const auto& characters)
{
    return std::ranges::any_of(characters, TheTests().otherScript);
}

/// The four tests above in one reading of the word, as nearly every word of prose is read to its
/// end by some of them.
bool IsWorthChecking(const auto& characters)
{
    const auto length = std::ranges::distance(characters);
    if (length < kMinWordLength || length > kMaxWordLength)
        return false;
    const AsciiAnswers& otherScript = TheTests().otherScript;
    bool allNumber = true;
    bool allUpper = true;
    for (const char16_t c : characters) {
        if (IsDigit(c) || otherScript(c))
            return false;
        allNumber = allNumber && IsNumberMark(c);
        allUpper = allUpper && IsAsciiCapital(c);
    }
    return !allNumber && !allUpper;
}

CEStr Substring(const _EStrRec* text, int32_t start, int32_t count)
{
    CEStr part(EStrEncoding::kUCS2);
    EStrSubstr(part, text, start, count);
    return part;
}

bool NeedsUCS2(CEStr text)
{
    EStrSetEncoding(text, EStrEncoding::kBest);
    return EStrIsUCS2(text);
}

/// A range that is empty reaches to the end of the text.
bool RangeNeedsUCS2(const _EStrRec* text, int32_t start, int32_t end)
{
    constexpr int32_t kRest = -1;
    return text &&
           NeedsUCS2(Substring(
               text, start, end > start ? std::min(end, EStrGetCharLen(text)) - start + 1 : kRest));
}

bool SetFrom(CQSText& out, const CEStr& word)
{
    out = CQSText(word);
    return !out.isEmpty();
}

} // namespace

bool IsWordFromOtherLang(const _EStrRec* word)
{
    return AnyOtherScript(CharactersOf(word));
}

Scanner::Scanner(QSText text, int32_t start, int32_t end) : mBuffer(EStrNewFromQSText(text))
{
    Restart();
    SetStart(start);
    SetEnd(end);
}

Scanner::Scanner(const _EStrRec* text, int32_t start, int32_t end)
{
    SetBuffer(text);
    SetStart(start);
    SetEnd(end);
}

Scanner::Scanner(CEStr&& text, int32_t start, int32_t end) : mBuffer(std::move(text))
{
    Restart();
    SetStart(start);
    SetEnd(end);
}

void Scanner::SetBuffer(const _EStrRec* text)
{
    CEStr former = std::exchange(mBuffer, EStrCopySetEncodingImpl(text, EStrEncoding::kUCS2));
    if (mNonRoman && !mNonRoman->formerBuffer)
        mNonRoman->formerBuffer = std::move(former);
    Restart();
}

void Scanner::Restart()
{
    mStart = mEnd = 0;
    if (Length() > 0)
        EStrSetEncoding(mBuffer, EStrEncoding::kUCS2);
}

void Scanner::SetStart(int32_t start)
{
    mStart = std::max(start, 0);
}

void Scanner::SetEnd(int32_t end)
{
    mEnd = std::max(end, 0);
}

CEStr Scanner::GetWord(bool filter, bool forward)
{
    mFilter = filter;
    mNonRoman.reset();
    for (;;) {
        CEStr word = forward ? GetNextUnfilteredWord() : GetPrevUnfilteredWord();
        if (!word || !filter || IsWorthChecking(CharactersOf(word)))
            return word;
    }
}

std::u16string_view Scanner::NextCheckedUnits()
{
    mFilter = true;
    mNonRoman.reset();
    while (StepForward()) {
        const Units units(mBuffer);
        mUnits.resize(size_t(mEnd - mStart));
        for (int32_t index = mStart; index < mEnd; ++index)
            mUnits[size_t(index - mStart)] = units.Within(index);
        if (IsWorthChecking(mUnits))
            return mUnits;
    }
    return {};
}

OwnedText Scanner::QSTextGetNexWord(bool filter)
{
    const CEStr word = GetNextWord(filter);
    return EStrIsNull(word) ? nullptr : QSTextFromEStr(word);
}

bool Scanner::GetNextWord(CQSText& out, bool filter)
{
    return SetFrom(out, GetWord(filter, true));
}

bool Scanner::GetPrevWord(CQSText& out, bool filter)
{
    return SetFrom(out, GetWord(filter, false));
}

void Scanner::ExpandRangeToWordBoundaries(int32_t* start, int32_t* end, bool filter)
{
    mFilter = filter;
    DeferNonRomanFlag();
    SetStart(*start);
    SetEnd(*end);
    if (Length() > 0) {
        mStart = SkipBack(mStart - 1, -1, IsRoman) + 1;
        mEnd = SkipForward(mEnd, Length(), IsRoman);
    }
    *start = mStart;
    *end = mEnd;
}

bool Scanner::IsWhiteSpace(char16_t c)
{
    return TestIsSpace(c) || !IsPunctuation(c);
}

bool Scanner::IsWhiteSpace(const _EStrRec* text, int32_t index)
{
    return IsWhiteSpace(ScannedUnit(text, index));
}

bool Scanner::IsRoman(char16_t c)
{
    return !IsWhiteSpace(c);
}

bool Scanner::IsRoman(const _EStrRec* text, int32_t index)
{
    return !IsWhiteSpace(text, index);
}

char16_t Scanner::ReadAs(char16_t previous, char16_t unit, char16_t next)
{
    if (!IsSurrogate(unit) || IsSurrogatePair(unit, next) || IsSurrogatePair(previous, unit))
        return unit;
    return kSpace;
}

bool Scanner::MayCutAfter(std::optional<char16_t> before, char16_t at,
                          std::optional<char16_t> after)
{
    // A space that is no mark: a skip over white space goes on across it as the skip that begins
    // the next scan does, and every other part of a step stops before it.
    if (IsWhiteSpace(at) && !IsWordCharacter(at))
        return true;
    if (IsRoman(at))
        return false;
    // A mark that separates words is just as safe, but for one skip: the skip over marks that a
    // step makes after stopping at a Roman mark ("-" or ".") goes on across it, where the next
    // scan would skip white space instead. The two differ when the first unit that is no mark is
    // a space, which the one scan hands out as a word of one character and the other skips. Such
    // a skip reaches `at` only over a mark before it, and a Roman unit after `at` ends it and the
    // next scan's skip at the same place.
    return (before && !IsWordCharacter(*before)) || (after && *after != 0 && IsRoman(*after));
}

bool Scanner::HasDigits(const _EStrRec* word)
{
    return AnyDigit(CharactersOf(word));
}

bool Scanner::IsNumber(const _EStrRec* word)
{
    return AllNumber(CharactersOf(word));
}

bool Scanner::IsUpper(const _EStrRec* word)
{
    return AllUpper(CharactersOf(word));
}

bool Scanner::AnyNonRoman(const _EStrRec* text) const
{
    return RangeNeedsUCS2(text, mStart, mEnd);
}

bool Scanner::IsNonRoman(char16_t c) const
{
    return IsNonRomanFlagSet() && NeedsUCS2(EStrNewFromUnits({&c, 1}));
}

CEStr Scanner::GetNextUnfilteredWord()
{
    return StepForward() ? CurrentWord() : CEStr();
}

bool Scanner::StepForward()
{
    const Units units(mBuffer);
    const int32_t length = units.Length();
    if (length == 0)
        return false;
    if (mEnd != 0)
        mStart = mEnd;
    if (mStart >= length)
        return false;
    DeferNonRomanFlag();

    // From here on every index lies within the text: the start is in it, and the run's tail is
    // trimmed from its last character, which is at or after the start.
    const Tests& tests = TheTests();
    mStart = SkipWithin(units, mStart, length, tests.whiteSpace);
    mStart = SkipWithin(units, mStart, length, tests.wordCharacter);
    if (mStart == length) {
        mEnd = mStart;
        return false;
    }
    // After a lone mark the run is empty, and the word is the one character that follows the mark.
    const int32_t runEnd = SkipWithin(units, mStart, length, tests.roman);
    mEnd = SkipBackWithin(units, std::max(runEnd - 1, mStart), mStart, tests.wordCharacter) + 1;
    return true;
}

CEStr Scanner::GetPrevUnfilteredWord()
{
    const int32_t length = Length();
    while (mStart > 0 && length > 0) {
        const int32_t position = std::min(mStart, length);
        if (!IsRoman(mBuffer, position - 1)) {
            mEnd = SkipBack(SkipBack(position - 1, 0, IsWhiteSpace), 0, IsWordCharacter) + 1;
            mStart = SkipForward(SkipBack(mEnd - 1, -1, IsRoman) + 1, mEnd, IsWordCharacter);
            return mStart < mEnd ? CurrentWord() : CEStr();
        }

        const int32_t runStart = SkipBack(position - 1, -1, IsRoman) + 1;
        mStart = mEnd = std::max(runStart - 1, 0);
        // With only marks before the position, as in "-abc", that word would come back for ever.
        if (SkipForward(runStart, position, IsWordCharacter) < position)
            return GetNextUnfilteredWord();
    }
    return {};
}

CEStr Scanner::CurrentWord() const
{
    return Substring(mBuffer, mStart, mEnd - mStart);
}

bool Scanner::IsNonRomanFlagSet() const
{
    if (!mFilter || !mNonRoman)
        return mFilter;
    const CEStr& text = mNonRoman->formerBuffer ? *mNonRoman->formerBuffer : mBuffer;
    return RangeNeedsUCS2(text, mNonRoman->start, mNonRoman->end);
}

void Scanner::DeferNonRomanFlag()
{
    mNonRoman = DeferredFlag{mStart, mEnd};
}

int32_t Scanner::Length() const
{
    return EStrGetCharLen(mBuffer);
}

int32_t Scanner::SkipForward(int32_t index, int32_t limit, bool (*test)(char16_t)) const
{
    return SkipOver(Units(mBuffer), index, limit, AnswersOf(test));
}

int32_t Scanner::SkipBack(int32_t index, int32_t limit, bool (*test)(char16_t)) const
{
    return SkipBackOver(Units(mBuffer), index, limit, AnswersOf(test));
}
