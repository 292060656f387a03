/*
 * Checks the words, changes and search orders that the spelling state keeps for a document.
 * SpellDocGet gives the shared state, and the document passed along picks the part that a call
 * works on; a second open document shows that entries do not leak across. Orders come from the
 * document, from the user or from both, and closing a document forgets what was kept for it. The
 * last test watches the revision counter that a change of an order must move.
 */
#include "spelling/spell_doc.h"

#include "host/documents/views.h"
#include "spelling/conversions.h"
#include "spelling/revision.h"
#include "spelling/spelling_fixture.h"
#include "support/documents.h"

namespace test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SpellDocTest : public SpellingTest {
protected:
    void SetUp() override
    {
        SpellingTest::SetUp();
        mOther = PdfBuilder().Open("other.pdf");
        mDoc = PdfBuilder().Open();
    }

    Strings Dictionaries(eSpellSearchOrder order) const
    {
        miVector<CEStr> names;
        SpellDocGet()->getDictionaryOrder(mDoc, &names, order);
        return Utf8(names);
    }

    Strings Languages(eSpellSearchOrder order) const
    {
        miVector<CEStr> codes;
        SpellDocGet()->getLanguageOrder(mDoc, &codes, order);
        return Utf8(codes);
    }

    QVDoc mDoc = nullptr;
    QVDoc mOther = nullptr;
};

TEST_F(SpellDocTest, RemembersWordsForOneDocumentUntilItCloses)
{
    // Closes a document for which this test has stored nothing, which the state has to put up
    // with.
    quilhost::CloseView(PdfBuilder().Open("before-any-state.pdf"));

    ISpellDoc& state = *SpellDocGet();
    EXPECT_TRUE(state.addIgnoredWord(mDoc, Word("Foo")));
    // The same word in another encoding is a duplicate and is refused, whereas case does make a
    // difference below.
    EXPECT_FALSE(state.addIgnoredWord(mDoc, CEStr("Foo", EStrEncoding::kPDFDoc)));
    EXPECT_TRUE(state.isIgnoredWord(mDoc, Word("Foo")));
    EXPECT_FALSE(state.isIgnoredWord(mDoc, Word("foo")));
    EXPECT_FALSE(state.isIgnoredWord(mOther, Word("Foo")));
    miVector<CEStr> ignored;
    EXPECT_EQ(state.getIgnoredWords(mDoc, &ignored), 1);

    state.addChange(mDoc, Word("teh"), Word("ten"));
    // The later change for "teh" replaces the earlier one.
    state.addChange(mDoc, Word("teh"), Word("the"));
    const CEStr replacement = Word("");
    EXPECT_FALSE(state.isChange(mOther, Word("teh"), replacement));
    EXPECT_TRUE(state.isChange(mDoc, Word("teh"), replacement));
    EXPECT_EQ(Utf8(replacement), "the");

    quilhost::CloseView(mDoc);
    EXPECT_FALSE(state.isChange(mDoc, Word("teh"), replacement));
    EXPECT_EQ(state.getIgnoredWords(mDoc, &ignored), 0);
}

TEST_F(SpellDocTest, PutsTheDocumentsOrderBeforeTheUsers)
{
    ISpellDoc& state = *SpellDocGet();
    EXPECT_THAT(Dictionaries(kDocumentOrder), IsEmpty());
    EXPECT_THAT(Dictionaries(kDocumentThenUserOrder), ElementsAre(kEnglishName));
    EXPECT_THAT(Languages(kUserOrder), ElementsAre("en_US"));

    EXPECT_TRUE(state.addLanguageOrderItem(mDoc, Text("de")));
    EXPECT_TRUE(state.addDictionaryOrderItem(mDoc, kGermanName));
    EXPECT_TRUE(state.addDictionaryOrderItem(mDoc, kNeutralName));
    EXPECT_FALSE(state.addDictionaryOrderItem(mDoc, "de_DE"));
    EXPECT_FALSE(state.addLanguageOrderItem(mDoc, Text("ru_RU")));
    EXPECT_THAT(Dictionaries(kDocumentThenUserOrder), ElementsAre(kGermanName, kNeutralName));

    gStoredOrder = {kFrench, kGerman, kEnglish};
    EXPECT_THAT(Dictionaries(kUserOrder), ElementsAre(kFrenchName, kGermanName, kEnglishName));
    // For languages the user's order follows the document's own, and German, which is in both, is
    // listed once in the document's place. For dictionaries the document's order stood alone
    // above.
    EXPECT_THAT(Languages(kDocumentThenUserOrder), ElementsAre("de_DE", "fr_FR", "en_US"));

    state.clearDictionaryOrder(mDoc);
    // Clearing the dictionary order clears the language order with it.
    EXPECT_THAT(Languages(kDocumentOrder), IsEmpty());
}

TEST_F(SpellDocTest, GivesNamesBackAsPdfTextStringsWhileTheirDictionariesExist)
{
    ISpellDoc& state = *SpellDocGet();
    for (const char* name : {"Wörter", "Слова"}) {
        ASSERT_TRUE(TheSpeller().customDictionaryCreate(Text(name), CQSText(), true));
        ASSERT_TRUE(state.addDictionaryOrderItem(mDoc, Names({name}).at(0)));
    }
    EXPECT_THAT(Dictionaries(kDocumentOrder), ElementsAre("Wörter", "Слова"));

    NameArray array;
    state.getDictionaryOrder(mDoc, array, kDocumentOrder);
    ASSERT_EQ(array.size(), 2);
    // The first name fits the one-byte PDF encoding, where ö is F6. The second does not, so it is
    // decoded before it is compared.
    EXPECT_STREQ(array.at(0), "W\xF6rter");
    EXPECT_EQ(Utf8(ToText(array.at(1))), "Слова");

    // Closing the dictionary is enough to drop its name from the answers, without any call that
    // edits the order.
    TheSpeller().customDictionaryClose(Text("Wörter"));
    RecordScriptStrings();
    int32_t count = -1;
    const auto names = state.getDictionaryOrder(mDoc, nullptr, &count, kDocumentOrder);
    EXPECT_THAT(ScriptStrings(names.get(), count), ElementsAre("Слова"));
    // No names means a null array, and the count left over from the call above must be set to 0.
    EXPECT_EQ(state.getLanguageOrder(mOther, nullptr, &count, kDocumentOrder), nullptr);
    EXPECT_EQ(count, 0);
}

TEST_F(SpellDocTest, CountsEveryChangeThatAltersAnOrder)
{
    Speller& speller = TheSpeller();
    ISpellDoc& state = *SpellDocGet();
    // The sequence matters: the first change gives the second something to clear, and the document
    // closes last because the first two need it.
    const std::function<void()> changes[] = {
        [&] { state.addLanguageOrderItem(mDoc, Text("de")); },
        [&] { state.clearDictionaryOrder(mDoc); },
        [&] { speller.SetLanguageID(kFrench); },
        [&] { speller.customDictionaryCreate(Text("Mine"), CQSText(), true); },
        [&] { quilhost::CloseView(mDoc); },
    };
    for (const auto& change : changes) {
        const uint64_t before = gDictionaryRevision;
        change();
        EXPECT_NE(gDictionaryRevision, before) << &change - changes;
    }
}

} // namespace
} // namespace test
