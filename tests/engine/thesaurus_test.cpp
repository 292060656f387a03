/*
 * Checks thesaurus lookups on a German entry with two meanings, stored in Latin-1. The constructor
 * writes an index and a data file, the tests query them through German(), and the Take helpers
 * copy the returned texts and free them. An entry from a query is released by its own call
 * instead.
 */
#include "engine/engine_fixture.h"

#include <cstdlib>
#include <span>

namespace test {
namespace {

using namespace testing;

// The caller owns the returned text and must release it with free, so each may be taken once.
std::u16string Take(LMUnit* units)
{
    auto text = TextOf(units);
    std::free(units);
    return text;
}

// Frees each text and then the array that held them. With a null list and a count of 0 it gives an
// empty result, as free accepts null.
Texts Take(LMUnit** list, uint16_t count)
{
    Texts texts;
    for (LMUnit* units : std::span(list, count))
        texts.push_back(Take(units));
    std::free(list);
    return texts;
}

Texts Associated(void* entry, uint16_t meaning, LMAssociation kind)
{
    LMUnit** list = nullptr;
    uint16_t count = 0;
    LMThesaurusWord_GetAssociatedWords(entry, meaning, kind, &list, count);
    return Take(list, count);
}

class ThesaurusTest : public EngineFixture {
protected:
    ThesaurusTest()
    {
        // The number after the bar is the byte offset of the entry in the data file. Its first
        // line, "ISO8859-1" and a line feed, is 10 bytes long, so the entry starts at 10. Changing
        // that line means changing this number.
        WriteFile(mIndex, "ISO8859-1\n1\nk\xFChl|10\n");
        // The entry has two meanings. The second repeats "frisch" and lists the entry's own word,
        // which the suggestion test depends on.
        WriteFile(mInstalled / "th_de_DE_v2.dat", "ISO8859-1\n"
                                                  "k\xFChl|2\n"
                                                  "(adj)|frisch|hei\xDF (Antonym)|kalt (fast)\n"
                                                  "-|spr\xF6"
                                                  "de|k\xFChl|frisch\n");
    }

    static void* German() { return Service(LMFindThesaurusService, kGerman); }

    const std::filesystem::path mIndex = mInstalled / "th_de_DE_v2.idx";
};

TEST_F(ThesaurusTest, DescribesEachMeaningOfALatin1Entry)
{
    void* entry = nullptr;
    // The query is capitalised and the entry is not, so a match shows that the case of the first
    // letter is bridged.
    ASSERT_EQ(LMQueryThesaurusWord(German(), Units(u"Kühl"), entry), kLMSuccess);
    EXPECT_EQ(LMThesaurusWord_GetMeaningCount(entry), 2);

    LMUnit *word, *partOfSpeech, *definition;
    LMThesaurusWord_GetMeaning(entry, 0, &word, &partOfSpeech, &definition);
    EXPECT_EQ(Take(word), u"kühl");
    EXPECT_EQ(Take(partOfSpeech), u"(adj)");
    // The definition is the first synonym of the meaning.
    EXPECT_EQ(Take(definition), u"frisch");
    // The mark in brackets decides the kind and is removed from the word: none means a synonym,
    // "(Antonym)" an antonym and "(fast)" a related word.
    EXPECT_THAT(Associated(entry, 0, kLMSynonyms), ElementsAre(u"frisch"));
    EXPECT_THAT(Associated(entry, 0, kLMAntonyms), ElementsAre(u"heiß"));
    EXPECT_THAT(Associated(entry, 0, kLMRelatedWords), ElementsAre(u"kalt"));
    // The meanings are 0 and 1, so 2 is just past the end and must give an empty list.
    EXPECT_THAT(Associated(entry, 2, kLMSynonyms), IsEmpty());
    LMReleaseThesaurusWord(entry);

    // An unknown word is a success with a null entry. The variable still holds the released
    // pointer, so the null must come from this call.
    EXPECT_EQ(LMQueryThesaurusWord(German(), Units(u"lau"), entry), kLMSuccess);
    EXPECT_EQ(entry, nullptr);
}

TEST_F(ThesaurusTest, SuggestsEachSynonymOnce)
{
    LMUnit** list = nullptr;
    uint16_t count = 0;
    EXPECT_EQ(LMGetThesaurusSuggestions(German(), Units(u"kühl"), &list, count), kLMSuccess);
    // "frisch" appears in both meanings but is returned once, and "kühl" is left out as the word
    // asked about.
    EXPECT_THAT(Take(list, count), ElementsAre(u"frisch", u"spröde"));
}

TEST_F(ThesaurusTest, RefusesADamagedIndex)
{
    for (const char* index : {"", "not an index\n", "no such encoding\n1\nword|0\n"}) {
        // The restart makes the engine drop the index of the previous round and read the new one.
        Restart();
        WriteFile(mIndex, index);
        void* entry = nullptr;
        EXPECT_EQ(LMQueryThesaurusWord(German(), Units(u"kühl"), entry), kLMDamagedFile) << index;
    }
}

} // namespace
} // namespace test
