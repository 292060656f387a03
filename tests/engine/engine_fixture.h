// Drives the engine through its C entry points, on small dictionaries of the tests' own.
#pragma once

#include "support/files.h"

#include <zeltrix/linguistic.h>

#include <gmock/gmock.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace test {

using Texts = std::vector<std::u16string>;

inline constexpr uint16_t kEnglish = 2;
inline constexpr uint16_t kGerman = 3;
inline constexpr uint16_t kFrench = 4;

const LMUnit* Units(const std::u16string& text);
std::u16string TextOf(const LMUnit* units);

/// What a call that makes a dictionary answers.
struct Made {
    void* dictionary = nullptr;
    int32_t status = kLMFailure;
};

struct DictionarySetup {
    int32_t type, access, language, readOnly;
};

/// English and German are installed, each with a few words.
class EngineFixture : public testing::Test {
protected:
    EngineFixture();
    ~EngineFixture() override;

    /// Makes the engine forget all but what is on disk.
    static void Restart();
    /// The languages that the engine offers, by id, with their codes.
    static std::map<uint16_t, std::string> Languages();

    static void* Service(decltype(LMFindSpellingService) find, uint16_t language);
    static bool Knows(const std::u16string& word, uint16_t language = kEnglish);
    static Texts Suggestions(const std::u16string& word);

    static std::vector<void*> Dictionaries(uint16_t language = kEnglish);
    static void* Main(uint16_t language = kEnglish) { return Dictionaries(language).at(0); }
    static DictionarySetup SetupOf(void* dictionary);
    static Made Create(const std::u16string& name, uint16_t language = kEnglish);
    static Made Open(std::string path, const std::u16string& name = u"Opened");

    static int32_t Add(void* dictionary, const std::u16string& word);
    static int32_t Exclude(void* dictionary, const std::u16string& word);
    static Texts WordsOf(void* list);
    static Texts Added(void* dictionary);

    /// The bytes of an English word-list file with these lines.
    static std::string Clam(const std::string& lines);

    const std::filesystem::path mInstalled = HomeFolder() / "installed";
    const std::filesystem::path mElsewhere = HomeFolder() / "elsewhere";
    const std::filesystem::path mUserFolder =
        HomeFolder() / ".zeltrix/Linguistics/UserDictionaries";
    const std::filesystem::path mMainFile = mUserFolder / "en_US.clam";
};

} // namespace test
