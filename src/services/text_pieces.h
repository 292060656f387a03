// Hands the scanner a caller's text a piece at a time, so that a call that goes on from the middle
// of a long text reads what it scans, not the whole text.
#pragma once

#include "common/estr.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

/// Where a text's units are and how they are written.
struct TextUnits {
    enum class Form : uint8_t { kPDFDoc, kBigEndian, kMachineOrder };

    /// A PDF text string as a caller of the table passes it: the units after FE FF and after a
    /// language escape, which the positions do not count; PDFDocEncoding without the mark.
    static TextUnits OfPDText(const char* bytes);
    /// A host text's units; the host ends them with a zero.
    static TextUnits OfUnicode(const char16_t* units);

    /// The unit as it is stored; for PDFDocEncoding the byte. The unit after the last is 0.
    char16_t RawAt(size_t index) const;
    /// The unit as converting the text gives it, where the stored unit alone tells that. After the
    /// last unit it is 0 for a host's or UTF-16 text, and none for PDFDocEncoding.
    std::optional<char16_t> KnownAt(size_t index) const;
    /// `count` units from `first`, in UCS-2, as converting the whole text would have given them.
    CEStr Piece(size_t first, size_t count) const;

    /// Texts that start at one address and are written alike read as the same units.
    bool operator==(const TextUnits&) const = default;

    const void* start = nullptr;
    Form form = Form::kPDFDoc;
};

/// A string of `units` as they are: an escape character among them is one of the text's
/// characters, not the start of a language escape.
CEStr UnitsAsTheyAre(std::u16string_view units);

/// A piece ends at the end of the text, or just after a unit where the scanner allows a cut: a
/// space, or a mark such as a comma between words. No step of the scanner reads across such a unit
/// in a way that a new scan after it would not: a word ends before it, or a skip goes over it. So
/// scanning the pieces one after another finds the words and ranges that one scan of the whole text
/// finds, also in a text without plain spaces.
class TextPieces {
public:
    /// `from` must not lie beyond the end of the text. `least` is the size of the first piece, and
    /// each piece after it is twice the size of the one before, up to a bound.
    TextPieces(TextUnits text, size_t from, size_t least);

    /// The next piece and the index of its first unit; false after the last one.
    bool Next(CEStr& piece, int32_t& base);
    /// Where in the latest piece the scan begins: the first piece may open with one unit of the
    /// text before the position, which the scan is to see but not to hand out.
    int32_t ScanFrom() const { return mScanFrom; }
    /// Whether the pieces handed out so far reach the end of the text.
    bool AtEnd() const { return mAtEnd; }
    /// The index after the last unit read.
    size_t Reached() const { return mNext; }

private:
    /// Whether a piece may end after the unit at `index`, which is not the end of the text.
    bool MayEndAfter(size_t index) const;

    TextUnits mText;
    size_t mNext;
    size_t mLeast;
    bool mAtEnd = false;
    bool mStarted = false;
    int32_t mScanFrom = 0;
};

/// What a walk over a caller's latest text has learnt of it: how far the latest call on it read
/// without meeting its end, and where that call stopped. Only a call that goes on from there uses
/// what was read, so that it need not look for the text's end again; any other call reads the text
/// from its head, so that a buffer used again for a fresh text is never read past its zero. Where a
/// text ended is never kept: a text grown in place, or another one at the same address, may end
/// elsewhere. A text is known by where its units start and how they are written, so that the bytes
/// of a text read in one form are never taken for what was read of them in another.
class ReadExtent {
public:
    /// Whether a call from `position` goes on with the walk over `text`: the latest call read the
    /// same units (the same bytes in the same form, or the host's units of a host text) and
    /// answered an end at or before `position`. Such a call takes the text to be no shorter than
    /// the latest call found it.
    bool GoesOn(const TextUnits& text, size_t position) const;
    /// Reads `text` up to `position`, but not past a zero unit, records how far it got, and
    /// answers whether it got there. A call that goes on with the walk reads on from what the
    /// latest call read; any other call reads from the head. The call counts as the latest one on
    /// `text`, and as having answered nothing until `Answered`.
    bool RecordReach(const TextUnits& text, size_t position);
    /// Records that the latest call on `text` read its units before `reached`, and none of them is
    /// zero. That is all that is then known of it, though an earlier call may have read further:
    /// the caller may have written a shorter text in its place since.
    void Note(const TextUnits& text, size_t reached);
    /// Records the end of the range that the latest call on `text` answered.
    void Answered(const TextUnits& text, size_t end);
    /// The latest call was on a text that is not read in pieces: nothing is known.
    void Forget();

private:
    /// Makes `text` the one that is known, keeping what is known of it only when it is already.
    void Take(const TextUnits& text);

    TextUnits mText;
    size_t mKnown = 0;
    std::optional<size_t> mAnswered;
};

/// How many units at the head of a caller's latest host text the conversion of all of it takes
/// off. A language that the host keeps with the text and that is not two letters stays in the
/// conversion, ahead of the text's units, and the host shows it only in a conversion of all the
/// text; so a walk converts all of it at each call that does not go on with the walk, and then
/// reads the units as those of any other text where the conversion has them as they are. A call
/// that goes on with the walk takes the head of the text, and the language kept with it, to be as
/// the latest call from the head found them; how far the text reaches is `ReadExtent`'s.
class ConvertedHead {
public:
    /// The units that the conversion took off the head of the host's `units`, when `converted` is
    /// all the rest of them up to their first zero; none otherwise.
    static std::optional<size_t> SkipOf(const char16_t* units, std::u16string_view converted);

    /// Whether the latest note was about `text`, the host's units of a host text.
    bool Knows(const char16_t* text) const { return mText && text == mText; }
    /// What the latest note found.
    std::optional<size_t> Skip() const { return mSkip; }
    void Note(const char16_t* text, std::optional<size_t> skip)
    {
        mText = text;
        mSkip = skip;
    }

private:
    const char16_t* mText = nullptr;
    std::optional<size_t> mSkip;
};
