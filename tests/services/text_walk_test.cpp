// A walk over a text through the table answers at every step what a scan of the whole text from
// that step's position answers.
#include "host/text/texts.h"
#include "services/services_fixture.h"
#include "spelling/scanner.h"

#include <quil/text.h>

#include <sanitizer/asan_interface.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace test;
using Names = std::vector<const char*>;

/// The next word with its range, or the range of a misspelled word alone.
struct Found {
    std::u16string word;
    int32_t start;
    int32_t end;

    bool operator==(const Found&) const = default;
};

void PrintTo(const Found& found, std::ostream* out)
{
    *out << testing::PrintToString(found.word) << ' ' << found.start << '-' << found.end;
}

std::u16string UnitsOf(const _EStrRec* word)
{
    return EStrUnits(word);
}

std::u16string UnitsOf(QSText word)
{
    return QSTextGetUnicode(word);
}

/// A word as a PDF text string, for `SpellCheckWord`.
std::string PDTextOf(const std::u16string& units)
{
    std::string bytes = "\xFE\xFF";
    for (char16_t unit : units)
        bytes.append({char(unit >> 8), char(unit & 0xFF)});
    return bytes.append(2, '\0');
}

const Names kNames = {kEnglish};

/// What the table answers from `start` on, worked out on all the text.
std::optional<Found> WholeTextMisspelled(const std::string& text, uint32_t start)
{
    Scanner scanner(CEStr(text.c_str(), EStrEncoding::kBest), int32_t(start), 0);
    while (const CEStr word = scanner.GetNextWord(true)) {
        if (!SpellCheckWord(nullptr, PDTextOf(UnitsOf(word)).c_str(), kNames.data(),
                            int32_t(kNames.size()), nullptr, nullptr))
            return Found{{}, scanner.GetStart(), scanner.GetEnd()};
    }
    return std::nullopt;
}

std::optional<Found> TableMisspelled(const std::string& text, uint32_t start)
{
    uint32_t end = start;
    if (SpellCheckText(nullptr, text.c_str(), &start, &end, kNames.data(), int32_t(kNames.size())))
        return std::nullopt;
    return Found{{}, int32_t(start), int32_t(end)};
}

std::optional<Found> WholeTextNextWord(QSText text, int32_t start, int32_t end, bool filter)
{
    Scanner scanner(text, start, end);
    const OwnedText word = scanner.QSTextGetNexWord(filter);
    if (!word)
        return std::nullopt;
    return Found{UnitsOf(word.get()), scanner.GetStart(), scanner.GetEnd()};
}

std::optional<Found> TableNextWord(QSText text, int32_t start, int32_t end, bool filter)
{
    const Owned<QSText, QSTextDestroy> word(SpellGetNextWord(text, &start, &end, filter));
    if (!word)
        return std::nullopt;
    return Found{UnitsOf(word.get()), start, end};
}

/// Words, marks, spaces of several kinds, other scripts, surrogates alone and in pairs, escape
/// characters, and words too long for one piece. An escape character opens only a misspelled word,
/// which stays misspelled when `SpellCheckWord` takes the character for a language escape.
std::u16string Mixed(unsigned seed, size_t length)
{
    static const std::u16string kParts[] = {
        u"the ",
        u"zork ",
        u"teh, ",
        u"don't ",
        u"well-known ",
        u"e.g. ",
        u" - ",
        u"-abc- ",
        u"x.y. ",
        u"NASA ",
        u"abc1 ",
        u"1.5 ",
        u"a ",
        u"caf\xE9 ",
        u"na\xEFve\xA0",
        u"\x4E00",
        u"\x3000",
        u"\xD83D\xDE00",
        u"\xD800",
        u"\xDC00 ",
        u"zork\xD800 ",
        u"\x1Bzork ",
        u"\x2019s ",
        u"\x201Czork\x201D ",
        u"\t",
        u"\n",
        u"   ",
        std::u16string(300, u'z') + u' ',
        std::u16string(70, u'-') + u"zork ",
    };
    std::mt19937 random(seed);
    std::uniform_int_distribution<size_t> pick(0, std::size(kParts) - 1);
    std::u16string text;
    while (text.size() < length)
        text += kParts[pick(random)];
    return text;
}

/// Parts picked at random to `length` units or a little more, one in `rarity` from `rare`: a
/// walk of `SpellCheckText` stops only at misspelled words, so rare ones make it read long
/// stretches, and pieces end there.
template <class Part, size_t kCommon, size_t kRare>
auto Picked(const Part (&common)[kCommon], const Part (&rare)[kRare], unsigned rarity,
            unsigned seed, size_t length)
{
    std::mt19937 random(seed);
    std::uniform_int_distribution<size_t> pickCommon(0, kCommon - 1);
    std::uniform_int_distribution<size_t> pickRare(0, kRare - 1);
    std::uniform_int_distribution<unsigned> chance(1, rarity);
    std::basic_string<std::remove_cvref_t<decltype(common[0][0])>> text;
    while (text.size() < length)
        text += chance(random) == 1 ? rare[pickRare(random)] : common[pickCommon(random)];
    return text;
}

/// Words, digits, marks, the other spaces, other scripts and surrogates, with no plain space, tab
/// or line end between them, so that a piece can end only at the other spaces and at the marks that
/// separate words. A Roman mark ("-" or ".") before marks and a space is where a scan goes on
/// across a mark.
std::u16string Unspaced(unsigned seed, size_t length, unsigned rarity)
{
    static const std::u16string kCommon[] = {
        u"the",
        u"hand",
        u"radio",
        u"NASA",
        u"abc1",
        u"12,345",
        u"3.14",
        u"a",
        u",",
        u";",
        u"(",
        u")",
        u"!?",
        u"/",
        u"\"",
        u"\x2014",
        u"\x2026",
        u"\xE000",
        u"\x2011",
        u"-",
        u".",
        u"-,",
        u".;\xA0",
        u"-(\x3000",
        u"\xA0",
        u"\x3000",
        u"\x2009",
        u"\x4E00",
        u"\xFF01",
        u"\x01",
        u"\x4E2D\x6587",
        u"\x65E5\x672C\x8A9E\x3001",
        u"\x3002",
        u"\xFF0C",
        u"\xD83D\xDE00",
        u"\xD800",
        u"\xDC00",
        std::u16string(70, u'z'),
        std::u16string(40, u','),
        std::u16string(40, u'-'),
    };
    static const std::u16string kMisspelled[] = {
        u"zork",
        u"teh",
        u"don't",
        u"well-known",
        u"e.g.",
        u"x.y.",
        u"\x201Czork\x201D",
        u"\x1Bzork",
        u"\x0E20\x0E32\x0E29\x0E32\x0E44\x0E17\x0E22",
    };
    return Picked(kCommon, kMisspelled, rarity, seed, length);
}

/// `part` again and again, to `length` units or a little more.
std::u16string Repeated(const std::u16string& part, size_t length)
{
    std::u16string text;
    while (text.size() < length)
        text += part;
    return text;
}

/// The same units as a PDF text string: PDFDocEncoding when it holds them, else UTF-16.
std::string PDTextOfText(const std::u16string& units, const std::u16string& escape = u"")
{
    if (!escape.empty())
        return PDTextOf(escape + units);
    const Owned<QSText, QSTextDestroy> text(quilhost::NewText(units));
    int32_t size = 0;
    const HostBlock<char> bytes(QSTextGetPDTextCopy(text.get(), &size));
    return std::string(bytes.get(), size_t(size)).append(2, '\0');
}

std::vector<std::u16string> Texts()
{
    std::vector<std::u16string> texts = {
        u"",
        u"zork",
        u"the zork teh",
        u"   zork   ",
        u"\x1B\x65\x6E\x1Bzork the teh",
        u"\x1Bzork",
        std::u16string(2000, u'z'),
        std::u16string(255, u'x') + u" zork " + std::u16string(300, u'y'),
        u"h\xE9llo caf\xE9 zork",
    };
    for (unsigned seed = 1; seed <= 12; ++seed)
        texts.push_back(Mixed(seed, 600 * seed));
    // Lines and cells without a plain space, so that every piece ends at another space.
    static const std::u16string kOtherSpaces[] = {u"\n", u"\r", u"\t", u"\r\n"};
    for (unsigned seed = 13; seed <= 16; ++seed) {
        std::u16string text;
        for (const char16_t unit : Mixed(seed, 2000))
            text += unit == u' ' ? kOtherSpaces[(seed + text.size()) % 4] : std::u16string(1, unit);
        texts.push_back(text);
    }
    // Texts without a plain space, tab or line end at all.
    const std::u16string unspaced[] = {
        // Chinese, whose own punctuation the scanner reads as letters, between the ideograph
        // U+4E00 and the ideographic space, which it reads as spaces.
        Repeated(u"\x4E2D\x6587\x5B57\xFF0C\x4E00\x4E2A\x53E5\x5B50\x3002\x3000", 600),
        Repeated(u"\x65E5\x672C\x8A9E\x306E\x6587\x3002", 600),
        Repeated(u"\x0E20\x0E32\x0E29\x0E32\x0E44\x0E17\x0E22", 600),
        Repeated(u"1,234;(56)!?-7.8/", 600),
        Repeated(u"zork,teh;the(", 600),
        Repeated(u"-,,\xA0zork-.;\x3000", 600),
        std::u16string(1000, u'z') + u",zork," + std::u16string(1000, u'y'),
    };
    texts.insert(texts.end(), std::begin(unspaced), std::end(unspaced));
    for (unsigned seed = 17; seed <= 24; ++seed)
        texts.push_back(Unspaced(seed, 150 * seed, seed % 2 == 0 ? 2 : 60));
    return texts;
}

using TextWalkTest = ServicesTest;

TEST_F(TextWalkTest, SpellCheckTextFindsWhatAWholeScanFinds)
{
    std::vector<std::string> texts;
    for (const std::u16string& units : Texts()) {
        texts.push_back(PDTextOfText(units));
        texts.push_back(PDTextOf(units));
    }
    texts.push_back(PDTextOfText(u"zork the teh", u"\x1B\x65\x6E\x1B"));
    texts.push_back(PDTextOfText(u"zork the teh", u"\x1B\x65\x6E\x55\x53\x1B"));
    texts.push_back(std::string("h\x7F\x9F\xAD\xFFnd zork caf\xE9") + '\0');
    // PDFDocEncoding without spaces, with bytes that read as other characters than their units:
    // the euro sign, which joins words into one that is not checked, and dashes, an ellipsis and
    // quotation marks between words.
    static const std::string kBytes[] = {"the",  "hand", "house", "\xA0zork", ",",    "-",   ";",
                                         "\x83", "\x84", "\x85",  "\x8D",     "\x8E", "\xA0"};
    static const std::string kMisspelled[] = {"zork", "teh", "caf\xE9"};
    for (unsigned seed = 1; seed <= 4; ++seed)
        texts.push_back(Picked(kBytes, kMisspelled, 100, seed, 1000 * seed) + '\0');

    for (const std::string& text : texts) {
        SCOPED_TRACE(testing::PrintToString(text.substr(0, 40)));
        int steps = 0;
        for (uint32_t start = 0;; ++steps) {
            const std::optional<Found> found = TableMisspelled(text, start);
            ASSERT_EQ(found, WholeTextMisspelled(text, start)) << "from " << start;
            if (!found)
                break;
            // From inside the word, and from just after its first character.
            for (uint32_t inside = start + 1; inside < uint32_t(found->end); inside += 3)
                ASSERT_EQ(TableMisspelled(text, inside), WholeTextMisspelled(text, inside))
                    << "from " << inside;
            start = uint32_t(found->end);
        }
        // Past the end, and far past it.
        const uint32_t length = uint32_t(EStrGetCharLen(CEStr(text.c_str(), EStrEncoding::kBest)));
        EXPECT_EQ(TableMisspelled(text, length + 1), std::nullopt);
    }
}

/// Heads of host texts that open with an escape character: a language escape with and without a
/// country and a closing escape, one cut short, an escape before what is not a code, two escapes,
/// and surrogates just after the head.
std::vector<std::u16string> EscapeHeads()
{
    return {
        u"\x1B\x65\x6E\x1B",
        u"\x1B\x65\x6E\x55\x53\x1B",
        u"\x1B\x65\x6E",
        u"\x1B\x65\x6E\x55\x53",
        u"\x1B\x65\x6E\x55\x53\x65\x6E",
        u"\x1B\x65\x6E\x1B\x1B",
        u"\x1B",
        u"\x1B\x1B",
        u"\x1B\x1B\x1B",
        u"\x1B, ",
        u"\x1B1 ",
        u"\x1B\x65\x31\x1B",
        u"\x1B\x65\x6E\x1B\xD83D\xDE00",
        u"\x1B\xD83D\xDE00",
        u"\x1B\x65\x6E\xDC00",
        u"\x1B\x65\x6E\x55\x53\xD800",
        u"\x1B\x65\x6E\x1B\xD800\xDC00",
        // Language escapes as the host writes them: two letters in one unit.
        u"\x1B\x656E\x1B",
        u"\x1B\x656E\x5553\x1B",
        u"\x1B\x656E",
        u"\x1B\x656E\x1B\xD83D\xDE00",
    };
}

/// Host texts that open with an escape character: each head alone, before words, and before a
/// long mixed text, and an escape that comes later.
std::vector<std::u16string> EscapedTexts()
{
    std::vector<std::u16string> texts;
    unsigned seed = 100;
    for (const std::u16string& head : EscapeHeads()) {
        texts.push_back(head);
        texts.push_back(head + u"zork the teh");
        texts.push_back(head + u" don't zork");
        texts.push_back(head + Mixed(++seed, 900));
        texts.push_back(head + Unspaced(++seed, 900, 2));
    }
    texts.push_back(u"zork \x1B\x65\x6E\x1Bthe teh");
    texts.push_back(Mixed(200, 700) + u"\x1B\x65\x6E\x55\x53\x1Bzork");
    texts.push_back(std::u16string(u"\x1B\x65\x6E\x1Bzork\0the zork", 17));
    return texts;
}

/// A text that the host keeps with a language, and with a country, of its own: its conversion
/// opens with their escape, which is taken off in place of one that opens the units.
struct Carried {
    uint16_t language;
    uint16_t country;
};

TEST_F(TextWalkTest, SpellGetNextWordFindsWhatAWholeScanFinds)
{
    std::vector<std::pair<std::u16string, Carried>> texts;
    for (const std::u16string& units : Texts())
        texts.emplace_back(units, Carried{});
    texts.emplace_back(std::u16string(u"zork\0the zork", 13), Carried{});
    texts.emplace_back(std::u16string(u"zork the\0", 9) + std::u16string(100, u'a') + u" zork",
                       Carried{});
    for (const std::u16string& units : EscapedTexts()) {
        for (const Carried carried : {Carried{}, Carried{0x6672, 0}, Carried{0x6672, 0x4652}})
            texts.emplace_back(units, carried);
    }
    // A language that is not two letters stays in the conversion, ahead of the text's units.
    for (const std::u16string& units : {std::u16string(u"zork the teh"), Mixed(300, 600),
                                        std::u16string(u"\x1B\x65\x6E\x1Bzork the")}) {
        for (const Carried carried : {Carried{0x0041, 0}, Carried{0x6672, 0x0031}})
            texts.emplace_back(units, carried);
    }

    for (const auto& [units, carried] : texts) {
        SCOPED_TRACE(testing::PrintToString(units.substr(0, 40)) + " in " +
                     std::to_string(carried.language) + "-" + std::to_string(carried.country));
        const Owned<QSText, QSTextDestroy> text(quilhost::NewText(units));
        QSTextSetLanguage(text.get(), carried.language);
        QSTextSetCountry(text.get(), carried.country);
        for (const bool filter : {false, true}) {
            for (int32_t start = 0, end = 0;;) {
                const std::optional<Found> found = TableNextWord(text.get(), start, end, filter);
                ASSERT_EQ(found, WholeTextNextWord(text.get(), start, end, filter))
                    << "from " << start << '-' << end;
                if (!found)
                    break;
                // A start inside the word, with no end: the scan begins there.
                const int32_t inside = (found->start + found->end) / 2;
                ASSERT_EQ(TableNextWord(text.get(), inside, 0, filter),
                          WholeTextNextWord(text.get(), inside, 0, filter))
                    << "from " << inside;
                start = found->start;
                end = found->end;
            }
        }
        EXPECT_EQ(TableNextWord(text.get(), 0, int32_t(units.size()) + 5, false), std::nullopt);
    }
}

/// A language that the host keeps with a text may change between two calls of a walk, and with it
/// what the conversion takes off an escape at the head.
TEST_F(TextWalkTest, SpellGetNextWordSeesALanguageSetDuringAWalk)
{
    for (const std::u16string units : {u"zork the teh zork", u"\x1B\x656E\x1Bzork the teh zork",
                                       u"\x1B\x65\x6E\x1Bzork the teh zork"}) {
        SCOPED_TRACE(testing::PrintToString(units));
        for (const uint16_t language : {uint16_t(0x6672), uint16_t(0x6465)}) {
            const Owned<QSText, QSTextDestroy> text(quilhost::NewText(units));
            std::optional<Found> found = TableNextWord(text.get(), 0, 0, false);
            ASSERT_TRUE(found);
            QSTextSetLanguage(text.get(), language);
            while (found) {
                const int32_t inside = found->end + 1;
                EXPECT_EQ(TableNextWord(text.get(), inside, 0, false),
                          WholeTextNextWord(text.get(), inside, 0, false))
                    << "from " << inside;
                const Found latest = *found;
                found = TableNextWord(text.get(), latest.start, latest.end, false);
                ASSERT_EQ(found, WholeTextNextWord(text.get(), latest.start, latest.end, false))
                    << "from " << latest.start << '-' << latest.end;
            }
        }
    }
}

/// Walks `text` from `start` and `end` to its last word, each step against a scan of all the text;
/// answers the range that the walk's last word had.
std::pair<int32_t, int32_t> WalkOn(QSText text, int32_t start, int32_t end)
{
    while (const std::optional<Found> found = TableNextWord(text, start, end, false)) {
        EXPECT_EQ(found, WholeTextNextWord(text, start, end, false))
            << "from " << start << '-' << end;
        if (found != WholeTextNextWord(text, start, end, false))
            break;
        start = found->start;
        end = found->end;
    }
    EXPECT_EQ(WholeTextNextWord(text, start, end, false), std::nullopt)
        << "the walk stopped early, after " << start << '-' << end;
    return {start, end};
}

/// A host text that changes where its units are kept: grown in place, or given other units that
/// the host keeps at the same address (a short text lives in its record).
TEST_F(TextWalkTest, SpellGetNextWordReadsATextChangedInPlaceAsItIsNow)
{
    const auto append = [](QSText text, const std::u16string& units) {
        QSTextCat(text, Owned<QSText, QSTextDestroy>(quilhost::NewText(units)).get());
    };
    // Grown by a tail that opens with a zero unit, during a walk and after it; the first tail
    // makes room for the other.
    for (const bool during : {true, false}) {
        const Owned<QSText, QSTextDestroy> text(quilhost::NewText(u"the zork"));
        append(text.get(), u" teh");
        const char16_t* const units = QSTextGetUnicode(text.get());
        const auto [start, end] = during ? std::pair(4, 8) : WalkOn(text.get(), 0, 0);
        if (during) {
            ASSERT_EQ(TableNextWord(text.get(), 0, 0, false), (Found{u"the", 0, 3}));
            ASSERT_EQ(TableNextWord(text.get(), 0, 3, false), (Found{u"zork", 4, 8}));
        }
        append(text.get(), std::u16string(u"\0ab", 3));
        ASSERT_EQ(QSTextGetUnicode(text.get()), units) << "the host grows a text in place";
        WalkOn(text.get(), start, end);
        WalkOn(text.get(), 0, 0);
    }
    {
        const Owned<QSText, QSTextDestroy> text(quilhost::NewText(u"ab zo"));
        const char16_t* const units = QSTextGetUnicode(text.get());
        WalkOn(text.get(), 0, 0);
        const std::u16string longer(u"ab zo\0x", 7);
        QSTextSetSizedUnicode(text.get(), longer.data(), kQSUnicodeMachineOrder,
                              int32_t(longer.size() * sizeof(char16_t)));
        ASSERT_EQ(QSTextGetUnicode(text.get()), units) << "the host keeps a short text in place";
        WalkOn(text.get(), 0, 0);
    }
}

/// Bytes that the address sanitizer reports any reading of while this lives; the other builds do
/// not see it.
class Poisoned {
public:
    explicit Poisoned(std::string_view bytes) : mBytes(bytes)
    {
        ASAN_POISON_MEMORY_REGION(mBytes.data(), mBytes.size());
    }
    Poisoned(const Poisoned&) = delete;
    ~Poisoned() { ASAN_UNPOISON_MEMORY_REGION(mBytes.data(), mBytes.size()); }

private:
    std::string_view mBytes;
};

/// A text that takes the place of a longer one, whose units are still there after its zero, is
/// read only up to its zero by a call that does not go on from the latest answer.
TEST_F(TextWalkTest, AFreshTextInAReusedBufferIsReadToItsZeroOnly)
{
    // Through SpellCheckText: a walk over the former text stops at a word well inside it.
    std::string buffer = PDTextOfText(Repeated(u"the ", 800) + Repeated(u"zork ", 500));
    uint32_t start = 0;
    uint32_t end = 0;
    ASSERT_FALSE(SpellCheckText(nullptr, buffer.c_str(), &start, &end, kNames.data(), 1));
    ASSERT_EQ(std::pair(start, end), std::pair(800U, 804U));
    const std::string fresh = std::string("the teh") + '\0';
    buffer.replace(0, fresh.size(), fresh);
    const Poisoned former(std::string_view(buffer).substr(fresh.size()));
    for (const uint32_t from : {100U, 799U, 0U}) {
        start = end = from;
        EXPECT_EQ(SpellCheckText(nullptr, buffer.c_str(), &start, &end, kNames.data(), 1), from > 0)
            << "from " << from;
    }

    // Through SpellGetNextWord, with a short text that the host keeps in place.
    const Owned<QSText, QSTextDestroy> text(quilhost::NewText(u"ab cd e"));
    const char16_t* const units = QSTextGetUnicode(text.get());
    ASSERT_EQ(TableNextWord(text.get(), 0, 2, false), (Found{u"cd", 3, 5}));
    QSTextSetUnicode(text.get(), u"ab", kQSUnicodeMachineOrder);
    ASSERT_EQ(QSTextGetUnicode(text.get()), units) << "the host keeps a short text in place";
    EXPECT_EQ(TableNextWord(text.get(), 4, 0, false), std::nullopt);
    EXPECT_EQ(TableNextWord(text.get(), 0, 0, false), (Found{u"ab", 0, 2}));
}

/// A walk goes on over a shorter text written in place of the one it read: a call past the end of
/// the shorter one reads no further than its zero, whether the latest call met that zero or
/// stopped before it.
TEST_F(TextWalkTest, AWalkOverATextShortenedInPlaceReadsNoFurtherThanItsZero)
{
    // Through SpellCheckText: the first call has read well into the former text, and the call that
    // goes on over the shorter one finds a word in it.
    const struct {
        std::u16string former;
        Found first;
        std::u16string fresh;
        Found goingOn;
        uint32_t past;
    } kShortened[] = {
        {u"the teh " + Repeated(u"zork ", 1000),
         {{}, 4, 7},
         u"the teh zork aaaaaaa",
         {{}, 8, 12},
         600},
        {Repeated(u"the ", 4000) + u"teh " + Repeated(u"the ", 3000) + Repeated(u"zork ", 2000),
         {{}, 4000, 4003},
         Repeated(u"the ", 4000) + u"teh zork " + Repeated(u"the ", 1000),
         {{}, 4004, 4008},
         6000},
    };
    for (const auto& [former, first, fresh, goingOn, past] : kShortened) {
        std::string buffer = PDTextOfText(former);
        ASSERT_EQ(TableMisspelled(buffer, 0), first);
        const std::string shorter = PDTextOfText(fresh);
        buffer.replace(0, shorter.size(), shorter);
        // Past the shorter text's zero.
        const Poisoned rest(std::string_view(buffer).substr(shorter.size() - 1));
        EXPECT_EQ(TableMisspelled(buffer, uint32_t(first.end)), goingOn);
        EXPECT_EQ(TableMisspelled(buffer, past), std::nullopt);
    }

    // Through SpellGetNextWord, with a short text that the host keeps in place.
    const Owned<QSText, QSTextDestroy> text(quilhost::NewText(u"ab cd e"));
    const char16_t* const units = QSTextGetUnicode(text.get());
    ASSERT_EQ(TableNextWord(text.get(), 0, 0, false), (Found{u"ab", 0, 2}));
    QSTextSetUnicode(text.get(), u"ab c", kQSUnicodeMachineOrder);
    ASSERT_EQ(QSTextGetUnicode(text.get()), units) << "the host keeps a short text in place";
    EXPECT_EQ(TableNextWord(text.get(), 0, 2, false), (Found{u"c", 3, 4}));
    EXPECT_EQ(TableNextWord(text.get(), 5, 0, false), std::nullopt);
}

/// The bytes of a UTF-16 text after its mark, passed as a text of their own, are read as
/// PDFDocEncoding, not as the units that a walk over the UTF-16 text read there.
TEST_F(TextWalkTest, TheBytesOfATextReadInAnotherFormAreReadAfresh)
{
    const std::string marked = PDTextOf(u"qz \x7A7A\x7A7A\x7A7A teh");
    ASSERT_EQ(TableMisspelled(marked, 0), (Found{{}, 0, 2}));
    // Its first byte is the high byte of "q", zero: an empty text.
    const std::string_view unmarked = std::string_view(marked).substr(2);
    const Poisoned after(unmarked.substr(1));
    uint32_t start = 6;
    uint32_t end = 6;
    EXPECT_TRUE(SpellCheckText(nullptr, unmarked.data(), &start, &end, kNames.data(), 1));
}

} // namespace
