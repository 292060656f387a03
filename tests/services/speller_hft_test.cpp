/*
 * Calls the selectors of the spelling table as a client would and compares their answers with the
 * few words that the fixture installs. Tests on `ServicesTest` run with the plug-in initialised,
 * while those on `EarlyServicesTest`, the dialog ones among them, show what already works before
 * that. Lists are received in `List`, directly or through `ListFrom`, which frees them and also
 * checks that an empty list is called a failure. Later tests pass malformed texts, missing
 * arguments and failing allocations, and drive the dialog. Positions count UTF-16 units, not
 * characters or bytes.
 */
#include "host/core/plug_ins.h"
#include "host/documents/views.h"
#include "host/files/paths.h"
#include "host/text/pd_text.h"
#include "host/text/texts.h"
#include "services/services_fixture.h"
#include "support/dialog_driver.h"
#include "support/documents.h"
#include "support/virtual_display.h"

#include <quil/cabinet.h>
#include <quil/preferences.h>

#include <span>

namespace {

using namespace test;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using Names = std::vector<const char*>;

using SpellTableTest = ServicesTest;
using EarlySpellTableTest = EarlyServicesTest;

/// Each misspelled word as "start-end".
Strings Misspelled(const std::string& text, QVDoc doc = nullptr, const Names& names = {})
{
    Strings ranges;
    // `SpellCheckText` answers true when nothing misspelled is left, which ends the walk. Each
    // step goes on from the end of the word before: "casa hand" in Spanish gives 5-9, and the call
    // from 9 finds nothing more.
    for (uint32_t start = 0, end = 0;
         !SpellCheckText(doc, PDText(text).c_str(), &start, &end, names.data(), names.size());
         start = end)
        ranges.push_back(std::to_string(start) + '-' + std::to_string(end));
    return ranges;
}

auto Path(const std::filesystem::path& path)
{
    // The deleter gives the path name back. In a call such as `Path(file).get()` the temporary
    // lives until the whole expression is done, so the selector can use the pointer throughout.
    return std::unique_ptr<QSPathNameRec, void (*)(QSPathName)>(quilhost::NewPathName(path),
                                                                quilhost::ReleasePathName);
}

TEST_F(SpellTableTest, IsOneFullTableUpToItsVersion)
{
    const QSAtom name = AtomFromString("Spell");
    EXPECT_EQ(FindHostTable(name, 0x10004), nullptr);
    const HFT table = FindHostTable(name, 0x10003);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(FindHostTable(name, 0x10000), table);
    // Covers the slots 1 to 29; slot 0 is not looked at.
    EXPECT_THAT(std::vector(table + 1, table + 30), testing::Each(testing::NotNull()));
}

TEST_F(SpellTableTest, ChecksAWordAndSuggests)
{
    EXPECT_TRUE(IsCorrect("house"));
    EXPECT_TRUE(IsCorrect(""));
    // Null, empty and unknown names are passed over, and a code and a display name both lead to a
    // dictionary. One that knows the word is enough: Spanish does not have "cœur", but French
    // does.
    EXPECT_TRUE(IsCorrect("cœur", {nullptr, "", "xx_YY", "es_ES", kFrench}));
    EXPECT_FALSE(IsCorrect("house", {"fr_FR"}));
    // When no name leads to a dictionary, the default one is asked, and English knows "house".
    // That the word is really checked shows further down, where "maison" is wrong under the
    // unknown name "Mine".
    EXPECT_TRUE(IsCorrect("house", {"xx_YY"}));

    const std::pair<const char*, Strings> cases[] = {{"hasd", {"hand", "hard"}}, {"zzzzzz", {}}};
    for (const auto& [word, expected] : cases) {
        List list;
        // A wrong count on purpose: for "zzzzzz" the selector must write zero itself, or `List`
        // would walk seven items of a null array.
        list.count = 7;
        EXPECT_FALSE(SpellCheckWord(nullptr, word, nullptr, 0, &list.items, &list.count));
        EXPECT_THAT(list.Read(), testing::UnorderedElementsAreArray(expected));
        EXPECT_EQ(list.items == nullptr, expected.empty());
    }
}

TEST_F(SpellTableTest, FindsMisspelledWordsThatTheDocumentDoesNotIgnore)
{
    QVDoc doc = PdfBuilder().Open();
    const char* text = "the hous 𝄞 42 hand, zork";
    // The clef takes two units, 9 and 10, so "zork" starts at 21 and not at 20. The number is not
    // reported.
    EXPECT_THAT(Misspelled(text, doc), ElementsAre("4-8", "21-25"));

    EXPECT_TRUE(SpellIgnoreAll(doc, "hous"));
    // The second call answers false because the document ignores the word already.
    EXPECT_FALSE(SpellIgnoreAll(doc, "hous"));
    EXPECT_THAT(Misspelled(text, doc), ElementsAre("21-25"));
    // The ignored word belongs to the document: without one, "hous" is reported again.
    EXPECT_THAT(Misspelled(text), ElementsAre("4-8", "21-25"));
    EXPECT_THAT(Misspelled("casa hand", doc, {"es_ES"}), ElementsAre("5-9"));

    // An escape character inside a UTF-16 text is a unit of the word that follows it.
    EXPECT_TRUE(SpellIgnoreAll(doc, "qwzx"));
    // The length is given because the literal is full of zero bytes. After the mark, unit 0 is a
    // space, 1 the escape and 2 to 5 the letters, hence the range 1-6. With the escape in it, the
    // word is not the ignored "qwzx"; the plain one that follows is.
    const std::string escaped("\xFE\xFF\0 \0\x1B\0q\0w\0z\0x\0 \0q\0w\0z\0x\0\0", 26);
    uint32_t start = 0;
    uint32_t end = 0;
    EXPECT_FALSE(SpellCheckText(doc, escaped.c_str(), &start, &end, nullptr, 0));
    EXPECT_EQ(std::pair(start, end), std::pair(1U, 6U));
    start = end;
    EXPECT_TRUE(SpellCheckText(doc, escaped.c_str(), &start, &end, nullptr, 0));

    // Positions that no walk produces: an end before its start, a start past the nine units of the
    // text, and values close to the largest that the type holds, where adding to them would wrap
    // round. Each must answer that nothing is misspelled.
    for (auto [start, end] : {std::pair{3U, 2U}, {99U, 99U}, {0xFFFFFFF0U, 0xFFFFFFFFU}})
        EXPECT_TRUE(SpellCheckText(doc, "zork zork", &start, &end, nullptr, 0)) << start;
}

TEST_F(SpellTableTest, GivesEachCallTheDictionariesOfItsOwnNamesAndDocument)
{
    // The two codes have the same length and the same sum of bytes.
    EXPECT_FALSE(IsCorrect("casa", {"fr_FR"}));
    // In both codes the small letters add up to 216 and the capitals to 152, so dictionaries
    // remembered under such a sum would give the French answer here.
    EXPECT_TRUE(IsCorrect("casa", {"es_ES"}));

    QVDoc french = PdfBuilder().Open("french.pdf");
    QVDoc other = PdfBuilder().Open("other.pdf");
    EXPECT_FALSE(IsCorrect("maison", {}, french));
    SpellSetDocDictionaryOrder(french, &kFrench, 1);
    EXPECT_TRUE(IsCorrect("maison", {}, french));
    EXPECT_FALSE(IsCorrect("maison", {}, other));

    // Asked once more so that this document is the latest one used when it closes. The same handle
    // must then find no order left, and English does not know "maison".
    EXPECT_TRUE(IsCorrect("maison", {}, french));
    quilhost::CloseView(french);
    EXPECT_FALSE(IsCorrect("maison", {}, french));

    EXPECT_FALSE(IsCorrect("maison", {"Mine"}));
    // The new dictionary is based on French. The failed lookup of "Mine" just before must not be
    // remembered, or the next check would still be false.
    ASSERT_TRUE(SpellCustomDictionaryCreate(Text("Mine").get(), Text("fr_FR").get(), true));
    EXPECT_TRUE(IsCorrect("maison", {"Mine"}));
}

TEST_F(SpellTableTest, KeepsOneOrderForADocumentByNameOrByLanguage)
{
    EXPECT_THAT(ListFrom(SpellLanguages), ElementsAre("en_US", "fr_FR", "es_ES"));
    // The Spanish name is left open; only its place is expected.
    EXPECT_THAT(ListFrom(SpellDictionaryNames), ElementsAre(kEnglish, kFrench, testing::_));
    EXPECT_THAT(ListFrom(SpellUserDictionaryOrder), ElementsAre(kEnglish));
    EXPECT_THAT(ListFrom(SpellUserLanguageOrder), ElementsAre("en_US"));

    QVDoc doc = PdfBuilder().Open();
    // The unknown name and the null are dropped, yet the call succeeds and keeps the other two in
    // their order.
    const Names names = {kFrench, "Klingon", nullptr, kEnglish};
    EXPECT_TRUE(SpellSetDocDictionaryOrder(doc, names.data(), 4));
    EXPECT_THAT(ListFrom(SpellGetDocLanguageOrder, doc), ElementsAre("fr_FR", "en_US"));

    const Names codes = {"xx_YY", nullptr, "fr_FR"};
    EXPECT_TRUE(SpellSetDocLanguageOrder(doc, codes.data(), 3));
    // A null array with a count above zero is refused, and the order set just before stays, as the
    // next line shows. With a count of zero, further down, null is accepted and empties the order.
    EXPECT_FALSE(SpellSetDocLanguageOrder(doc, nullptr, 1));
    EXPECT_THAT(ListFrom(SpellGetDocDictionaryOrder, doc), ElementsAre(kFrench));

    EXPECT_TRUE(SpellSetDocDictionaryOrder(doc, nullptr, 0));
    EXPECT_THAT(ListFrom(SpellGetDocLanguageOrder, doc), IsEmpty());
}

TEST_F(SpellTableTest, CountsKnownWordsForEachName)
{
    const struct {
        const char* text;
        Names names;
        std::vector<int32_t> counts;
        int32_t best;
    } cases[] = {
        {"casa radio niño", {"en_US", "xx", "es_ES", "es_ES"}, {101, 100, 103, 103}, 2},
        {"radio", {"fr_FR", kEnglish}, {101, 101}, 0},
        {"zork", {nullptr, "", "fr_FR"}, {100, 100, 100}, 2},
        {"radio", {"xx"}, {100}, -1},
    };
    for (const auto& [text, names, expected, best] : cases) {
        // Starting at 100 shows that the selector adds to the counts instead of setting them:
        // English knows only "radio" of the three words and ends at 101, Spanish knows all and
        // ends at 103.
        std::vector<int32_t> counts(names.size(), 100);
        EXPECT_EQ(
            SpellCountKnownWords(PDText(text).c_str(), names.size(), names.data(), counts.data()),
            best);
        EXPECT_EQ(counts, expected) << text;
    }
}

TEST_F(SpellTableTest, AddsAndExcludesWords)
{
    EXPECT_THAT(ListFrom(SpellUserWords, true), IsEmpty());
    EXPECT_TRUE(SpellAddWord("zork"));
    // "ř" is not in PDFDocEncoding, so this word goes in as UTF-16, while "zork" can be passed as
    // it stands.
    EXPECT_TRUE(SpellAddWord(PDText("Dvořák").c_str()));
    // "hand" comes from the installed dictionary, so it is not deleted there but put on the list
    // of excluded words, which `SpellUserWords` gives for false.
    EXPECT_TRUE(SpellRemoveWord("hand"));

    EXPECT_TRUE(IsCorrect("Dvořák"));
    EXPECT_FALSE(IsCorrect("hand"));
    EXPECT_THAT(ListFrom(SpellUserWords, true), UnorderedElementsAre("Dvořák", "zork"));
    EXPECT_THAT(ListFrom(SpellUserWords, false), ElementsAre("hand"));
}

TEST_F(SpellTableTest, HyphenatesOnlyCorrectWords)
{
    QVDoc doc = PdfBuilder().Open();
    EXPECT_THAT(Hyphenated(doc, Text("spelling").get()), ElementsAre("spel-ling"));
    // Without a place for the records the selector still answers how many points there are.
    EXPECT_EQ(SpellHyphenateWord(doc, Text("spelling").get(), nullptr, 0, nullptr), 1);
    // The pattern would fit the two l's here as well; the word gets no point because it is
    // misspelled.
    EXPECT_THAT(Hyphenated(doc, Text("spellling").get()), IsEmpty());
    EXPECT_THAT(Hyphenated(nullptr, Text("spelling").get()), IsEmpty());
}

TEST_F(SpellTableTest, CutsATextIntoWords)
{
    const auto words = [](uint16_t flags) {
        Strings found;
        int32_t start = 0;
        int32_t end = 0;
        // A new text is made for every call and is gone before the loop body runs. So the walk can
        // go on only by `start` and `end`, and the word must not refer to the text that it came
        // from.
        while (QSText word = SpellGetNextWord(Text("a 42 café").get(), &start, &end, flags)) {
            found.push_back(quilhost::Utf8Of(word) + '@' + std::to_string(start));
            QSTextDestroy(word);
        }
        return found;
    };
    EXPECT_THAT(words(0), ElementsAre("a@0", "42@2", "café@5"));
    EXPECT_THAT(words(kSpellFilterWords), ElementsAre("café@5"));
}

/// The bytes in a block of exactly their size, so that reading one byte beyond them is caught.
class ExactBlock {
public:
    // A `std::string` keeps a zero of its own behind its bytes, which would hide a read of one
    // byte too many.
    explicit ExactBlock(std::string_view bytes) : mBytes(new char[bytes.size()])
    {
        std::ranges::copy(bytes, mBytes.get());
    }

    const char* get() const { return mBytes.get(); }

private:
    std::unique_ptr<char[]> mBytes;
};

TEST_F(SpellTableTest, SurvivesTextsThatAreNotWellFormed)
{
    using namespace std::string_literals;
    const std::string million = [] {
        std::string text = "\xFE\xFF"s;
        for (int word = 0; word < 250000; ++word)
            text += "\0h\0o\0u\0s\0e\0 \0z\0r\0k\0 "s.substr(0, word % 2 ? 10 : 8);
        return text + "\0\0"s;
    }();
    // The `s` suffix keeps the zeros inside these literals; without it each text would end at the
    // first one.
    const std::string texts[] = {
        // An odd count of bytes behind the mark: the last one makes a unit with the first zero.
        "\xFE\xFF\0h\0a\0n\0d\0 \0z\0o\0r\0kx\0\0\0"s,
        "\xFE\xFF\0h\0a\0n\0d\0\0\0"s,
        "\xFE\xFF\xD8\0\0a\0n\0d\0 \0z\0o\0r\0k\0\0"s, // a lone high surrogate
        "\xFE\xFF\0h\0a\xDC\0\0n\0d\0\0"s,             // a lone low surrogate inside
        "\xFE\xFF\0z\0o\0r\0k\xD8\x34\0\0"s,           // a high surrogate at the end
        "\xFE\xFF\xDC\0\xD8\0\0\0"s,                   // two, in the wrong order
        "\xFE\xFF\0\0"s,
        "\xFE\xFF\0\0\0"s,
        "\xFE\0"s,
        "h\x7F\x9F\xAD\xFF\x80nd zork\0"s, // bytes that PDFDocEncoding leaves out
        std::string(1000000, 'a') + '\0',
        std::string(500000, 'a') + std::string(500000, ' ') + "zork" + '\0',
        million,
    };
    for (const std::string& bytes : texts) {
        // Only the first bytes, since some of these texts are a million long.
        SCOPED_TRACE(testing::PrintToString(bytes.substr(0, 24)));
        const ExactBlock text(bytes);
        // Each misspelled word lies after the one before and inside the text.
        uint32_t previous = 0;
        int found = 0;
        // The limit ends a walk that no longer moves forward, so that the test fails below instead
        // of hanging.
        for (uint32_t start = 0, end = 0;
             !SpellCheckText(nullptr, text.get(), &start, &end, nullptr, 0) && found < 200000;
             start = end, ++found) {
            EXPECT_LT(start, end);
            EXPECT_GE(start, previous);
            EXPECT_LE(end, bytes.size());
            previous = end;
        }
        EXPECT_LT(found, 200000);

        List list;
        // Here the whole text is taken as one word. Whether it is correct is left open; what
        // matters is that the call stays inside the block and suggests nothing empty.
        SpellCheckWord(nullptr, text.get(), nullptr, 0, &list.items, &list.count);
        for (const std::string& suggestion : list.Read())
            EXPECT_FALSE(suggestion.empty());
        int32_t counts[] = {0};
        const char* names[] = {kEnglish};
        SpellCountKnownWords(text.get(), 1, names, counts);
        EXPECT_GE(counts[0], 0);
    }
}

TEST_F(SpellTableTest, SurvivesUnitsThatAreNotWellFormed)
{
    QVDoc doc = PdfBuilder().Open();
    const std::u16string texts[] = {
        u"hand \xD800 zork",
        u"\xDC00hand",
        u"han\xD800",
        u"\xDFFF\xD800",
        std::u16string(1000000, u'a'),
        std::u16string(100000, u'\xD83D'),
    };
    for (const std::u16string& units : texts) {
        SCOPED_TRACE(testing::PrintToString(units.substr(0, 8)));
        // Made from units, because UTF-8 cannot carry a lone surrogate.
        const Owned<QSText, QSTextDestroy> text(quilhost::NewText(units));
        int32_t start = 0;
        int32_t end = 0;
        int found = 0;
        while (QSText word = SpellGetNextWord(text.get(), &start, &end, 0)) {
            EXPECT_LT(start, end);
            EXPECT_LE(size_t(end), units.size());
            QSTextDestroy(word);
            // Comes after the word is destroyed, since a failing `ASSERT_LT` leaves the test at
            // once.
            ASSERT_LT(++found, 10);
        }
        EXPECT_THAT(Hyphenated(doc, text.get()), IsEmpty());
    }
}

TEST_F(SpellTableTest, RegistersDomains)
{
    // The zeros also end the name after its single letter.
    SpellCheckParam domain{};
    domain.version = kSpellDomainVersion3;
    domain.name[0] = 'D';
    EXPECT_FALSE(SpellRemoveDomain(&domain));
    EXPECT_TRUE(SpellAddDomain(&domain));
    EXPECT_THAT(ListFrom(SpellDomainNames), Contains("D"));
    EXPECT_TRUE(SpellRemoveDomain(&domain));
    EXPECT_THAT(ListFrom(SpellDomainNames), testing::Not(Contains("D")));
}

TEST_F(SpellTableTest, AnswersItsFailureValueToWhatIsMissing)
{
    QVDoc doc = PdfBuilder().Open();
    const auto empty = Text("");
    const auto name = Text("Mine");
    uint32_t position = 0;
    // The 7s are marks: after all the calls below, the last two lines expect to find them
    // untouched.
    int32_t number = 7;
    int16_t result = 7;
    char** list = nullptr;

    // A missing word counts as correct and a missing text as free of mistakes, so a caller that
    // loops until true comes to an end.
    EXPECT_TRUE(SpellCheckWord(doc, nullptr, nullptr, 0, &list, &number));
    // False is the true answer for "zork", not a failure: the null names are ignored despite their
    // count of 3. With no place for the list, the number is not written either.
    EXPECT_FALSE(SpellCheckWord(doc, "zork", nullptr, 3, nullptr, &number));
    EXPECT_TRUE(SpellCheckText(doc, nullptr, &position, &position, nullptr, 0));
    EXPECT_TRUE(SpellCheckText(doc, "zork", &position, nullptr, nullptr, 0));
    EXPECT_EQ(SpellCountKnownWords(nullptr, 1, &kFrench, &number), -1);
    EXPECT_EQ(SpellCountKnownWords("radio", -1, &kFrench, &number), -1);
    EXPECT_EQ(SpellCountKnownWords("radio", 1, &kFrench, nullptr), -1);
    // The `!!` brings pointers, counts and flags to one type, so that a single matcher can check
    // them and name the index of one that differs.
    const bool answers[] = {
        !!SpellCheck(doc, nullptr, &result, 0, nullptr, 0),
        !!SpellCheck(doc, "", &result, 0, nullptr, 0),
        !!SpellCheckRTF(doc, nullptr, nullptr, nullptr, 0, nullptr, nullptr),
        !!SpellGetNextWord(nullptr, &number, &number, 0),
        !!SpellGetNextWord(empty.get(), &number, &number, 0),
        !!SpellHyphenateWord(doc, empty.get(), nullptr, 0, nullptr),
        !!SpellAddDomain(nullptr),
        !!SpellDomainNames(nullptr, &number),
        !!SpellDictionaryNames(&list, nullptr),
        !!SpellLanguages(nullptr, &number),
        !!SpellUserWords(true, nullptr, &number),
        !!SpellUserLanguageOrder(&list, nullptr),
        !!SpellGetDocDictionaryOrder(nullptr, &list, &number),
        !!SpellSetDocDictionaryOrder(nullptr, &kFrench, 1),
        !!SpellAddWord(nullptr),
        !!SpellRemoveWord(""),
        !!SpellIgnoreAll(nullptr, "zork"),
        !!SpellIgnoreAll(doc, nullptr),
        !!SpellAddDictionary("file", "name", true),
        !!SpellRemoveDictionary(kFrench),
        !!SpellCustomDictionaryCreate(empty.get(), nullptr, true),
        !!SpellCustomDictionaryClose(nullptr),
        !!SpellCustomDictionaryDelete(nullptr),
        !!SpellCustomDictionaryExport(name.get(), nullptr, nullptr),
        !!SpellCustomDictionaryOpen(name.get(), nullptr, true),
    };
    EXPECT_THAT(answers, testing::Each(false));
    EXPECT_EQ(number, 7);
    EXPECT_EQ(result, 7);
}

TEST_F(EarlySpellTableTest, AnswersItsFailureValueWithoutDictionaries)
{
    // The folder goes only after the set-up, and still no dictionary is found below, so the
    // library looks for them when first asked and not while it loads.
    std::filesystem::remove_all(mInstalled);
    QVDoc doc = PdfBuilder().Open();
    int32_t count = 0;
    // With nothing to check against, every word passes. Changes fail instead: even emptying a
    // document's order, which succeeds when there are dictionaries, answers false.
    EXPECT_TRUE(IsCorrect("zork"));
    EXPECT_THAT(Misspelled("zork"), IsEmpty());
    EXPECT_EQ(SpellCountKnownWords("radio", 1, &kFrench, &count), -1);
    EXPECT_THAT(ListFrom(SpellDictionaryNames), IsEmpty());
    EXPECT_THAT(ListFrom(SpellUserDictionaryOrder), IsEmpty());
    EXPECT_FALSE(SpellAddWord("zork"));
    EXPECT_FALSE(SpellSetDocDictionaryOrder(doc, nullptr, 0));
}

TEST_F(EarlySpellTableTest, KeepsCustomDictionariesThoughThePlugInIsNeverInitialised)
{
    const auto name = Text("Mine");
    ASSERT_TRUE(SpellCustomDictionaryCreate(name.get(), nullptr, true));
    EXPECT_THAT(ListFrom(SpellDictionaryNames), Contains("User: Mine"));

    // The folder "no" does not exist, and the export does not make it.
    EXPECT_FALSE(SpellCustomDictionaryExport(name.get(), Path(HomeFolder() / "no").get(), nullptr));
    EXPECT_TRUE(SpellCustomDictionaryExport(name.get(), Path(HomeFolder()).get(), nullptr));
    // Close is for dictionaries opened from a file. This one was created, so it is refused, while
    // the one opened below can be closed.
    EXPECT_FALSE(SpellCustomDictionaryClose(name.get()));

    const std::filesystem::path file = HomeFolder() / "Mine.clam";
    // Adds a word to the exported file by hand. "zork" is then correct only if the name "Mine"
    // leads to the opened file, and wrong again once that is closed.
    WriteFile(file, ReadFile(file) + "+zork\n");
    EXPECT_TRUE(SpellCustomDictionaryOpen(name.get(), Path(file).get(), false));
    EXPECT_TRUE(IsCorrect("zork", {"Mine"}));
    EXPECT_TRUE(SpellCustomDictionaryClose(name.get()));
    EXPECT_FALSE(IsCorrect("zork", {"Mine"}));

    ASSERT_TRUE(SpellCustomDictionaryCreate(name.get(), nullptr, true));
    EXPECT_TRUE(SpellCustomDictionaryDelete(name.get()));
    EXPECT_FALSE(exists(mUserFolder / "Mine.clam"));
}

TEST_F(EarlySpellTableTest, ForgetsAClosedDocumentBeforeTheImportCallback)
{
    QVDoc doc = PdfBuilder().Open();
    SpellIgnoreAll(doc, "zork");
    quilhost::CloseView(doc);
    // If the closed document's ignored word were still kept under this handle, the list would be
    // empty.
    EXPECT_THAT(Misspelled("zork", doc), ElementsAre("0-4"));
}

TEST_F(SpellTableTest, RaisesAndLeavesNothingWhenMemoryRunsOut)
{
    QVDoc doc = PdfBuilder().Open();
    const auto word = Text("spelling");
    // Gives the lists of user words and of the document's languages something to allocate for.
    SpellAddWord("zork");
    SpellSetDocDictionaryOrder(doc, &kFrench, 1);

    int raises = 0;
    // Every round makes a later allocation fail, the first, the second and so on. When a round
    // ends with the failure still pending, the calls needed fewer allocations than that, and each
    // of them has had its turn.
    for (size_t n = 1; !quilhost::AllocationFailurePending(); ++n) {
        quilhost::FailAllocation(n);
        try {
            // Inside the `try`, so that an exception frees the lists already filled. A selector
            // that raises must leave its own list in a state that `List` can free.
            List lists[6];
            SpellCheckWord(doc, "hasd", &kEnglish, 1, &lists[0].items, &lists[0].count);
            SpellDictionaryNames(&lists[1].items, &lists[1].count);
            SpellLanguages(&lists[2].items, &lists[2].count);
            SpellDomainNames(&lists[3].items, &lists[3].count);
            SpellUserWords(true, &lists[4].items, &lists[4].count);
            SpellGetDocLanguageOrder(doc, &lists[5].items, &lists[5].count);
            Hyphenated(doc, word.get());
        } catch (const HostError& error) {
            EXPECT_EQ(error.Code(), kQSErrorNoMemory) << n;
            ++raises;
        }
    }
    // Without a single raise the loop would have proved nothing.
    EXPECT_GT(raises, 0);
}

/// The dialog, too, works before the plug-in is initialised.
class SpellTableDialogTest : public EarlyServicesTest {
protected:
    /// Checks `text` in French in the dialog, takes the first suggestion for the first misspelled
    /// word, and answers the corrected buffer.
    static HostBlock<char> TakeFirstSuggestion(const char* text, int16_t& result)
    {
        HostBlock<char> corrected;
        EXPECT_TRUE(DriveDialog(
            [&] { corrected.reset(SpellCheck(nullptr, text, &result, 0, &kFrench, 1)); },
            [](DialogDriver& dialog) {
                dialog.Click("star");
                dialog.DoubleClickRow("alst", 0);
            }));
        return corrected;
    }

    // A member, so the display is there before `SetUp` loads the library.
    VirtualDisplay mDisplay;
};

TEST_F(SpellTableDialogTest, AnswersTheCorrectedBuffer)
{
    // Starts as the failure value, so that the expected one must have been written by the call.
    int16_t result = kSpellDialogFailed;
    const HostBlock<char> corrected = TakeFirstSuggestion("radio maisn", result);
    EXPECT_EQ(quilhost::Utf8FromPDText(quilhost::PDTextAt(corrected.get())), "radio maison");
    EXPECT_EQ(result, kSpellDialogDone);
}

TEST_F(SpellTableDialogTest, KeepsWhatIsNotWellFormedAroundACorrection)
{
    using namespace std::string_literals;
    // "maisn", a lone high surrogate, "radio" and a lone low one, with spaces between.
    const std::string text = "\xFE\xFF\0m\0a\0i\0s\0n\0 \xD8\0\0 \0r\0a\0d\0i\0o\0 \xDC\0\0\0"s;
    int16_t result = kSpellDialogFailed;
    const HostBlock<char> corrected = TakeFirstSuggestion(text.c_str(), result);
    ASSERT_TRUE(corrected);
    const std::string expected =
        "\xFE\xFF\0m\0a\0i\0s\0o\0n\0 \xD8\0\0 \0r\0a\0d\0i\0o\0 \xDC\0\0\0"s;
    // Compared byte by byte, with the two zeros at the end, since a conversion to UTF-8 could
    // change the lone surrogates. Only the two bytes of the added "o" differ from the text that
    // went in.
    EXPECT_EQ(std::string(corrected.get(), expected.size()), expected);
}

TEST_F(SpellTableDialogTest, CorrectsTheLastWordOfAMillionCharacters)
{
    std::string text;
    // Stops at 1,000,002 characters, the first multiple of six that is large enough.
    while (text.size() < 1000000)
        text += "radio ";
    text += "maisn";
    int16_t result = kSpellDialogFailed;
    const HostBlock<char> corrected = TakeFirstSuggestion(text.c_str(), result);
    ASSERT_TRUE(corrected);
    const std::string utf8 = quilhost::Utf8FromPDText(quilhost::PDTextAt(corrected.get()));
    // One more than before, for the "o" in "maison"; all is ASCII, so bytes and characters agree.
    EXPECT_EQ(utf8.size(), text.size() + 1);
    EXPECT_EQ(utf8.substr(utf8.size() - 10), "dio maison");
    EXPECT_EQ(result, kSpellDialogDone);
}

TEST_F(SpellTableDialogTest, ReportsChangesToAClientThatCallsTheTableMeanwhile)
{
    // It captures nothing, so it can serve as a plain callback, and the list reaches it through
    // the last argument.
    const auto note = [](void*, QSText replacement, int32_t start, int32_t, void* changes) {
        static_cast<Strings*>(changes)->push_back(quilhost::Utf8Of(replacement) + '@' +
                                                  std::to_string(start));
        // Calls the table again while the dialog's own call is still running, and with Spanish
        // instead of its French, so that any state the two shared would be disturbed.
        return QSBool(IsCorrect("casa", {"es_ES"}));
    };
    Strings changes;
    EXPECT_TRUE(DriveDialog(
        [&] {
            SpellCheckRTF(nullptr, nullptr, Text("maisn radi").get(), &kFrench, 1, note, &changes);
        },
        [](DialogDriver& dialog) {
            dialog.Click("star");
            dialog.DoubleClickRow("alst", 0);
            dialog.DoubleClickRow("alst", 0);
        }));
    // "radi" stood at 6, but "maison" is one letter longer than "maisn", so the second change is
    // reported at 7, its place in the text as corrected so far.
    EXPECT_THAT(changes, ElementsAre("maison@0", "radio@7"));
}

} // namespace
