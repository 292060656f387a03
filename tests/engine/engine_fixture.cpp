/*
 * Gives the tests a small, known installation and turns the engine's out-parameters and buffers
 * into plain C++ values. The constructor writes the word files and points DICPATH at them before a
 * test makes its first call; the destructor drops the engine's state and removes the folders. In
 * between, the helpers fetch a service, set or list by language or handle, call the engine and
 * copy what it returns.
 */
#include "engine/engine_fixture.h"

#include <array>
#include <cstdlib>

namespace test {

const LMUnit* Units(const std::u16string& text)
{
    // The result points into the string, so it is valid only while that string lives and is
    // unchanged. A temporary lasts until the end of the full expression, which is enough for
    // passing it to a call.
    return reinterpret_cast<const LMUnit*>(text.c_str());
}

std::u16string TextOf(const LMUnit* units)
{
    std::u16string text;
    // Reads up to the first zero unit, so the text must be terminated and the pointer must not be
    // null.
    while (*units)
        text += *units++;
    return text;
}

EngineFixture::EngineFixture()
{
    // The letters after TRY are those tried as replacements when suggestions are made, which is
    // how "zat" can lead to "bat" and "cat".
    WriteFile(mInstalled / "en_US.aff", "SET UTF-8\nTRY abcdefghijklmnopqrstuvwxyz\n");
    WriteFile(mInstalled / "en_US.dic", "4\nbat\ncat\nhat\nrose\n");
    WriteFile(mInstalled / "de_DE.aff", "SET ISO8859-1\n");
    // The first line is the word count. "hat" is in both languages on purpose, so a test can
    // exclude it in one and still find it in the other; \xFC is "ü" in ISO8859-1.
    WriteFile(mInstalled / "de_DE.dic", "2\nhat\nT\xFCr\n");
    std::filesystem::create_directories(mElsewhere);
    setenv("DICPATH", mInstalled.c_str(), 1);
}

EngineFixture::~EngineFixture()
{
    // The engine is released first so that nothing loaded from these folders reaches the next
    // test. HOME is set again because some tests change or unset it.
    Restart();
    setenv("HOME", HomeFolder().c_str(), 1);
    for (const auto& folder : {mInstalled, mElsewhere, HomeFolder() / ".zeltrix"})
        std::filesystem::remove_all(folder);
}

void EngineFixture::Restart()
{
    // All three are released, so the next call reads the disk again. Tests fetch their
    // dictionaries and services anew after this.
    LMReleaseSpellingManager();
    LMReleaseDictionaryManager();
    LMReleaseHyphenationManager();
}

void* EngineFixture::Service(decltype(LMFindSpellingService) find, uint16_t language)
{
    void* service = nullptr;
    find(LMGetDefaultProvider(), language, service);
    return service;
}

bool EngineFixture::Knows(const std::u16string& word, uint16_t language)
{
    uint16_t answer = 0;
    // The status is checked apart from the answer, so a failed call is not mistaken for an unknown
    // word.
    EXPECT_EQ(LMIsWord(Service(LMFindSpellingService, language), Units(word), answer), kLMSuccess);
    return answer != 0;
}

Texts EngineFixture::Suggestions(const std::u16string& word)
{
    void* service = Service(LMFindSpellingService, kEnglish);
    void* corrections = nullptr;
    uint16_t count = 0;
    EXPECT_EQ(LMCorrectWord(service, Units(word), corrections, count), kLMSuccess);

    std::vector<LMUnit*> suggestions(count);
    LMSpellCheckedWord_Get(corrections, count, suggestions.data());
    Texts texts;
    // The texts are copied before the object they were fetched from is released.
    std::ranges::transform(suggestions, std::back_inserter(texts), TextOf);
    LMReleaseSpellCheckedWord(corrections);
    return texts;
}

std::vector<void*> EngineFixture::Dictionaries(uint16_t language)
{
    // Goes in as the capacity and comes back as the number of dictionaries, to which the vector is
    // then cut.
    int32_t count = 100;
    std::vector<void*> dictionaries(count);
    LMDictionarySet_GetArray(LMFindUserDictionarySet(language), count, dictionaries.data());
    dictionaries.resize(count);
    return dictionaries;
}

DictionarySetup EngineFixture::SetupOf(void* dictionary)
{
    DictionarySetup setup;
    LMDictionary_GetSetup(dictionary, setup.type, setup.access, setup.language, setup.readOnly);
    return setup;
}

Made EngineFixture::Create(const std::u16string& name, uint16_t language)
{
    Made made;
    LMCreateUserDictionary(Units(name), language, made.dictionary, made.status);
    return made;
}

Made EngineFixture::Open(std::string path, const std::u16string& name)
{
    Made made;
    LMOpenUserDictionary(path.data(), Units(name), LMGetDefaultProvider(), made.dictionary,
                         made.status);
    return made;
}

int32_t EngineFixture::Add(void* dictionary, const std::u16string& word)
{
    return LMWordList_Insert(LMDictionary_GetAddedWordList(dictionary), Units(word));
}

int32_t EngineFixture::Exclude(void* dictionary, const std::u16string& word)
{
    return LMWordList_Insert(LMDictionary_GetExcludedWordList(dictionary), Units(word));
}

Texts EngineFixture::WordsOf(void* list)
{
    Texts words;
    // Walks from the begin iterator until it equals the end iterator, so an empty list gives no
    // words.
    for (void* at = LMWordList_IteratorBegin(list);
         !LMWordList_IteratorIsEqual(at, LMWordList_IteratorEnd(list));
         at = LMWordList_IteratorNext(at)) {
        std::array<LMUnit, 200> buffer;
        // Set anew for each word because the call overwrites it with the length used. A word that
        // does not fit the 200 units would come back cut.
        int32_t capacity = buffer.size();
        words.push_back(TextOf(LMWordList_GetValue(at, capacity, buffer.data())));
    }
    return words;
}

Texts EngineFixture::Added(void* dictionary)
{
    return WordsOf(LMDictionary_GetAddedWordList(dictionary));
}

std::map<uint16_t, std::string> EngineFixture::Languages()
{
    uint16_t count = 40;
    std::vector<uint16_t> ids(count);
    std::vector<char*> codes(count);
    auto* idArray = ids.data();
    auto* codeArray = codes.data();
    EXPECT_EQ(LMGetLanguageIndexList(kLMAnyLanguage, count, idArray, codeArray), kLMSuccess);

    std::map<uint16_t, std::string> languages;
    for (uint16_t i = 0; i < count; ++i)
        languages[ids[i]] = codes[i];
    return languages;
}

std::string EngineFixture::Clam(const std::string& lines)
{
    return "Zeltrix word list 1\nlanguage en_US\n" + lines;
}

} // namespace test
