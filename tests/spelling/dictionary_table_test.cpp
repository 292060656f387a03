/*
 * Drives the speller's dictionary table through its public calls: listing, language code mapping,
 * and the creation, opening, export, closing and deletion of custom dictionaries. Tests put .clam
 * files on disk or create entries, then compare names, counts and accepted words with what the
 * table reports. Three language dictionaries come first in the table, so expected counts and
 * indexes start from 3. Export and deletion both end an entry, but only export leaves its file for
 * a later open.
 */
#include "spelling/dictionary_table.h"

#include "spelling/revision.h"
#include "spelling/spelling_fixture.h"

namespace test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class DictionaryTableTest : public SpellingTest {
protected:
    static bool Create(const std::string& name, const std::string& language = "", bool shown = true)
    {
        return TheSpeller().customDictionaryCreate(Text(name), Text(language), shown);
    }

    // Each call uses the same mFile, so two calls in one test try to open one file under two
    // names.
    bool Open(const std::string& name) const
    {
        return TheSpeller().customDictionaryOpen(Text(name), Path(mFile), true);
    }

    const std::filesystem::path mFile = HomeFolder() / "words.clam";
};

TEST_F(DictionaryTableTest, ListsLanguagesThenUserDictionariesEvenWithoutWords)
{
    WriteClam(mUserFolder / "Zoo.clam", "en_US", "+zork\n");
    WriteClam(mUserFolder / "Art.clam", "fr_FR", "+zut\n");
    // As an earlier run leaves a dictionary that it made and did not fill.
    WriteClam(mUserFolder / "Empty.clam", "en_US", "");
    Speller& speller = TheSpeller();
    ASSERT_TRUE(Create("Hidden", "de", false));

    // Zoo was written before Art yet is listed after it, so the order of writing does not count.
    // Hidden was created once the table existed and comes last.
    EXPECT_THAT(DictionaryNames(), ElementsAre(kEnglishName, kFrenchName, kGermanName, "User: Art",
                                               "User: Empty", "User: Zoo", "User: Hidden"));
    EXPECT_TRUE(speller.AddWord("blorf", "Empty"));
    CQSText text;
    // Index 3 is the first entry after the three languages, User: Art, which was written as fr_FR.
    // Index 7 is one past the seven entries.
    EXPECT_TRUE(speller.getNthLanguage(3, text));
    EXPECT_EQ(Utf8(text), "fr_FR");
    EXPECT_FALSE(speller.getNthLanguage(7, text));
    EXPECT_EQ(Utf8(speller.getNthDictionaryName(-1)), "");

    int32_t index = 0;
    EXPECT_TRUE(speller.getNthDictionaryName(&index, text, kAnyDictionary));
    EXPECT_EQ(Utf8(text), kNeutralName);
    Strings shownCustom;
    // The call moves index forward to the next entry that matches the flags, so the increment only
    // steps past the one just found. Hidden is custom but not listed, so the loop skips it.
    for (; speller.getNthDictionaryName(&index, text, kCustomDictionary | kListedDictionary);
         ++index)
        shownCustom.push_back(Utf8(text));
    EXPECT_THAT(shownCustom, ElementsAre("User: Art", "User: Empty", "User: Zoo"));

    speller.addDictionaryNamesToList(List());
    EXPECT_THAT(TakeRows(),
                ElementsAre(kEnglishName, kFrenchName, kGermanName, "Art", "Empty", "Zoo"));
    miVector<corvix::IDictionary*> dictionaries;
    speller.addCustomDictionaryNamesToList(List(), dictionaries);
    EXPECT_EQ(TakeRows().at(5), "User: Zoo");
    // Rows and pointers must stay parallel: three languages, Art and Empty fill 0 to 4, which puts
    // Zoo at 5 in both.
    EXPECT_EQ(dictionaries.at(5), speller.GetUserDict(Text("Zoo"), kCustomDictionary));
}

TEST_F(DictionaryTableTest, MapsLanguageCodesExactly)
{
    const std::pair<const char*, uint16_t> cases[] = {{"en_GB", 7}, {"en-GB", 7}, {"ko_KR", 63},
                                                      {"en-gb", 1}, {"EN", 1},    {"", 1}};
    // Starting from 0 shows that a failed lookup still writes the id 1. Either separator works,
    // but "en-gb" fails because case counts.
    for (const auto& [code, expected] : cases) {
        uint16_t id = 0;
        EXPECT_EQ(CDictionaryTable::mapLanguageCodeToLanguageID(Text(code), &id), expected != 1);
        EXPECT_EQ(id, expected) << code;
    }
    // The text starts non-empty to show that a failed lookup clears it.
    CQSText code = Text("left over");
    EXPECT_FALSE(CDictionaryTable::mapLanguageIDToLanguageCode(code, 20));
    EXPECT_TRUE(code.isEmpty());
    EXPECT_STREQ(CDictionaryTable::mapLocalizationToLanguageCode("PTB"), "pt_BR");
    EXPECT_STREQ(CDictionaryTable::mapLocalizationToLanguageCode(""), "en_US");
}

TEST_F(DictionaryTableTest, TakesACustomDictionaryFromCreationToDeletion)
{
    Speller& speller = TheSpeller();
    ASSERT_TRUE(Create("Mine", "fr_FR"));
    EXPECT_TRUE(speller.AddWord("zut", "User: Mine"));
    EXPECT_TRUE(Accepts("zut", {"Mine"}));

    // Only a change in the revision is checked, not its size.
    const uint64_t revision = gDictionaryRevision;
    ASSERT_TRUE(speller.customDictionaryExport(Text("Mine"), Path(mFile), nullptr));
    EXPECT_NE(gDictionaryRevision, revision);
    // A successful export also takes the dictionary out of the table, and its words stop being
    // accepted.
    EXPECT_FALSE(speller.IsDictionary(Text("Mine")));
    EXPECT_FALSE(Accepts("zut", {"fr_FR"}));

    // Relies on the export above having written mFile.
    ASSERT_TRUE(Open("Again"));
    uint16_t language = 0;
    speller.GetLanguageID(Text("Again"), &language, kAnyDictionary);
    EXPECT_EQ(language, kFrench) << "although it was opened in English";
    EXPECT_TRUE(Accepts("zut", {"Again"}));

    // The prefixed name works as well as the bare one, and deletion removes the file too, leaving
    // just the three languages.
    EXPECT_TRUE(speller.customDictionaryDelete(Text("User: Again")));
    EXPECT_FALSE(exists(mFile));
    EXPECT_EQ(speller.numDictionaries(), 3);
    EXPECT_FALSE(speller.customDictionaryClose(Text("Again")));
    EXPECT_FALSE(speller.customDictionaryClose(Text(kEnglishName)));
}

TEST_F(DictionaryTableTest, RefusesNamesThatAreTakenOrWouldChangeAPath)
{
    // With a sound file in place and a usable language given to Create, a refusal in the loop can
    // come only from the name.
    WriteClam(mFile, "en_US", "+zork\n");
    ASSERT_TRUE(Create("Mine"));
    // Besides the names of entries, codes and the names that languages have in another interface
    // language would shadow a dictionary, or be shadowed.
    for (const char* name :
         {"", "Mine", "User: Mine", kNeutralName, kGermanName, "en_US", "en-GB", "fr",
          "Englisch (Vereinigte Staaten)", ".", "..", "../escaped", "a/b"}) {
        EXPECT_FALSE(Create(name, kFrenchName)) << name;
        EXPECT_FALSE(Open(name)) << name;
    }
    // The name Other is free, so these two fail on their language.
    EXPECT_FALSE(Create("Other", "xx"));
    EXPECT_FALSE(Create("Other", "ru_RU"));
    EXPECT_TRUE(Create("German", kFrenchName));
    // Three languages plus Mine and German make 5, so no refused attempt left an entry.
    EXPECT_EQ(TheSpeller().numDictionaries(), 5);
}

TEST_F(DictionaryTableTest, OpensOnlyASoundFileAndOnlyOnce)
{
    EXPECT_FALSE(Open("Missing"));
    WriteFile(mFile, "damaged");
    EXPECT_FALSE(Open("Damaged"));

    WriteClam(mFile, "en_US", "+zork\n");
    ASSERT_TRUE(Open("First"));
    EXPECT_FALSE(Open("Second"));
    EXPECT_TRUE(Accepts("zork", {"First"}));

    WriteClam(mUserFolder / "Late.clam", "en_US", "");
    ASSERT_TRUE(
        TheSpeller().customDictionaryOpen(Text("Alias"), Path(mUserFolder / "Late.clam"), true));
    // No entry is called Late, but its file is open as Alias, and that is enough to block the
    // name.
    EXPECT_FALSE(Create("Late"));
    EXPECT_EQ(TheSpeller().numDictionaries(), 5);
}

TEST_F(DictionaryTableTest, KeepsADictionaryOpenWhenItsExportFails)
{
    ASSERT_TRUE(Create("Mine"));
    // One path lies in a folder that does not exist and the other is empty. Since a successful
    // export closes the dictionary, a failed one must keep the entry or its words would be lost.
    for (const CQSPathName& file : {Path(HomeFolder() / "no/such/folder.clam"), CQSPathName()})
        EXPECT_FALSE(TheSpeller().customDictionaryExport(Text("Mine"), file, nullptr));
    EXPECT_THAT(DictionaryNames(), Contains("User: Mine"));
}

TEST_F(DictionaryTableTest, FallsBackOnTheLanguageWhenTheCurrentUserDictionaryGoes)
{
    Speller& speller = TheSpeller();
    const CQSText name = Text("Mine");
    // Each ending has to free the name Mine, or Create would fail in the next round.
    const std::function<bool()> endings[] = {
        [&] { return speller.customDictionaryClose(name); },
        [&] { return speller.customDictionaryExport(name, Path(mFile), nullptr); },
        [&] { return speller.customDictionaryDelete(name); },
    };
    for (const auto& end : endings) {
        ASSERT_TRUE(Create("Mine"));
        ASSERT_TRUE(speller.SetLanguage(Word("Mine")));
        // Without a word added first, the final check for an empty list would pass even if the old
        // dictionary were still current.
        EXPECT_TRUE(speller.AddToUserDict(Word("zork"), kAddedWords));
        ASSERT_TRUE(end());
        EXPECT_EQ(speller.GetFlags(speller.GetUserDict(kAnyDictionary)),
                  kLanguageDictionary | kListedDictionary);
        EXPECT_THAT(UserWords(kAddedWords), IsEmpty());
    }
}

} // namespace
} // namespace test
