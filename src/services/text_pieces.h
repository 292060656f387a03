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

    const void* start = nullptr;
    Form form = Form::kPDFDoc;
};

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

/// How far into a caller's latest text the units are known to come before its end, so that a walk
/// that goes on over the same text does not look for its end again before every call.
class ReadExtent {
public:
    /// Whether `position` lies within the text, end included. `text` names the text (its bytes, or
    /// the host's units of a host text), and a text that another call names again is taken to be
    /// unchanged up to what was read of it.
    bool Reaches(const TextUnits& text, size_t position);
    void Note(const TextUnits& text, size_t reached);
    /// Notes that a reading of all the text found it to end at `end`, where its first zero unit is.
    void NoteEnd(const TextUnits& text, size_t end);
    /// Whether the zero unit at `index` is known to end the text, and not to be one of its
    /// characters.
    bool EndsAt(const TextUnits& text, size_t index) const;

private:
    const void* mText = nullptr;
    size_t mKnown = 0;
    std::optional<size_t> mEnd;
};

/// How many units at the head of a caller's latest host text the conversion of all of it takes
/// off. A language that the host keeps with the text and that is not two letters stays in the
/// conversion, ahead of the text's units, and the host shows it only in a conversion of all the
/// text; so a walk converts all of it once, at its first call, and then reads the units as those of
/// any other text where the conversion has them as they are. A text that another call names again
/// is taken to be unchanged, as `ReadExtent` takes it.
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
