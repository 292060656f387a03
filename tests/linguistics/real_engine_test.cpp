// The client on the engine that ships with it, and on the installed dictionaries.
#include "linguistics/client_fixture.h"
#include "linguistics/folders.h"
#include "support/files.h"

#include <cstdlib>

using namespace corvix;
using namespace test;
using testing::Contains;
using testing::IsSupersetOf;

namespace {

// Uses a real LinguisticManager with folders supplied by the build instead of a scripted engine,
// so these results depend on the dictionaries installed there.
class RealEngineTest : public testing::Test {
protected:
    static constexpr uint16_t kEnglish = 2;
    static constexpr uint16_t kGerman = 3;

    // Makes a new service on each call. Where a test uses it within one statement, the result has
    // to outlive the service.
    auto Service(uint16_t language) { return manager.CreateLinguisticService(nullptr, language); }
    IProvider* Provider() { return manager.GetDefaultProvider("en_US", 0); }

    bool Knows(std::u16string_view word, uint16_t language = kEnglish)
    {
        return Service(language)->IsWord(LM_UniString(word));
    }

    LinguisticManager manager{ENGINE_FOLDER, ENGINE_DATA_FOLDER};
};

} // namespace

TEST_F(RealEngineTest, ChecksAndCorrectsWords)
{
    EXPECT_TRUE(Knows(u"receive"));
    EXPECT_FALSE(Knows(u"recieve"));
    EXPECT_TRUE(Knows(u"Straße", kGerman));
    // The same word is correct in German, so this shows that the language number selects the
    // dictionary.
    EXPECT_FALSE(Knows(u"Straße"));

    const auto corrections = Service(kEnglish)->CorrectWord(LM_UniString(u"recieve"));
    ASSERT_TRUE(corrections);
    EXPECT_THAT(TextsOf(*corrections), Contains(u"receive"));
}

TEST_F(RealEngineTest, HyphenatesAWordIntoParts)
{
    const auto hyphenated = Service(kEnglish)->Hyphenate(LM_UniString(u"hyphenation"));
    ASSERT_TRUE(hyphenated);

    Texts breaks;
    for (auto point = hyphenated->begin(); point != hyphenated->end(); ++point) {
        LM_UniString left, right;
        EXPECT_EQ(hyphenated->GetHyphenatedParts(point, left, right), kLMSuccess);
        breaks.push_back(Text(left) + u'|' + Text(right));
    }
    // A superset, because the dictionary may allow further breaks in the word.
    EXPECT_THAT(breaks, IsSupersetOf({u"hy|phenation", u"hyphen|ation"}));
    // The reported count and the number of points walked agree as long as the word has no more
    // than fifty.
    EXPECT_EQ(hyphenated->GetPointsCount(), breaks.size());
}

TEST_F(RealEngineTest, FindsSynonyms)
{
    const LM_UniString word(u"quick");
    std::vector<LM_UniString> synonyms;
    Service(kEnglish)->GetThesaurusSuggestions(word, synonyms);
    EXPECT_THAT(TextsOf(synonyms), Contains(u"speedy"));

    const auto entry = Service(kEnglish)->QueryThesaurusWord(word);
    ASSERT_TRUE(entry);
    EXPECT_GT(entry->GetThesaurusEntry(0)->partOfSpeech.length(), 0u);
    // Replaces the suggestions collected above, so the check that follows concerns this call
    // alone.
    entry->GetAssociatedWords(entry->begin(), kLMSynonyms, synonyms);
    EXPECT_FALSE(synonyms.empty());
}

TEST_F(RealEngineTest, ListsAndNamesItsLanguages)
{
    LanguageIndexList languages;
    manager.GetLanguageIndexList(languages, kLMAnyLanguage);
    // The second argument chooses the language in which the name is written, hence the German name
    // for the German locale below.
    EXPECT_EQ(Text(manager.GetLanguageName(languages.at(kEnglish), "en_US")),
              u"English (United States)");
    EXPECT_EQ(Text(manager.GetLanguageName(languages.at(kGerman), "de_DE")),
              u"Deutsch (Deutschland)");

    std::vector<uint16_t> offered;
    Provider()->GetLanguageList(offered, 0);
    EXPECT_THAT(offered, IsSupersetOf({kEnglish, kGerman}));
    Provider()->GetServiceList(offered);
    EXPECT_THAT(offered, Contains(kLMHyphenationService));
    EXPECT_TRUE(Provider()->IsDefault());
}

TEST_F(RealEngineTest, KnowsAWordThatAnEarlierProcessAdded)
{
    const auto addWord = [this] {
        // Becomes the exit code, so the expected 0 proves that the word was unknown before it was
        // added.
        const bool knownBefore = Knows(u"zorblat");
        IDictionary* first = *manager.FindUserDictionarySetForLanguage(kEnglish)->begin();
        first->GetAddedWordList()->insert(LM_UniString(u"zorblat"));
        // Ends the child process without running destructors or exit handlers, so the word must
        // already have been stored by the insertion.
        std::_Exit(knownBefore);
    };
    EXPECT_EXIT(addWord(), testing::ExitedWithCode(0), "");
    // The engine is loaded on first use, which in this process comes after the child has finished,
    // so the word can be found in what the child stored.
    EXPECT_TRUE(Knows(u"zorblat"));
}

TEST_F(RealEngineTest, CarriesACustomDictionaryThroughAFile)
{
    const LM_UniString name(u"Mine");
    IDictionary* created = manager.CreateUserDictionary(name, kEnglish, true);
    EXPECT_EQ(Text(created->GetDisplayName()), u"Mine");
    EXPECT_THAT(created->path(), testing::StartsWith(FindRootUserDictionaryFolderURL().path));
    created->GetAddedWordList()->insert(LM_UniString(u"zorblat"));
    EXPECT_TRUE(Knows(u"zorblat"));

    std::string path = HomeFolder() / "exported";
    manager.ExportUserDictionary(created, path, Provider());
    // The engine appends an extension and the new path comes back through the argument. Opening
    // and importing below depend on that changed path.
    EXPECT_EQ(path, HomeFolder() / "exported.clam");
    manager.DeleteUserDictionary(created);
    // The word must be gone here, or finding it again after opening the file would prove nothing.
    EXPECT_FALSE(Knows(u"zorblat"));

    IDictionary* opened = manager.OpenUserDictionary(path, name, Provider());
    EXPECT_TRUE(Knows(u"zorblat"));
    // Excluding leaves the dictionary open but takes its words out of spell checking.
    opened->Exclude();
    EXPECT_FALSE(opened->IsIncluded());
    EXPECT_FALSE(Knows(u"zorblat"));
    manager.CloseUserDictionary(opened);

    // An imported dictionary does not join the user set, so its word list is read directly instead
    // of through a spelling check.
    const auto imported = manager.ImportUserDictionary(path, name, Provider());
    EXPECT_EQ(TextsOf(*imported->GetAddedWordList()), Texts{u"zorblat"});
}
