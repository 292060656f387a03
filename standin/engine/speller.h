// The spelling service of one language: its base dictionary, as amended by the user's.
#pragma once

#include "engine/dictionary_manager.h"
#include "engine/installed_files.h"
#include "engine/loaded_once.h"

#include <nuspell/dictionary.hxx>

#include <filesystem>
#include <string>
#include <vector>

namespace zeltrix {

class Speller {
public:
    static constexpr auto FindFile = FindSpellingFile;

    Speller(const Language& language, const std::filesystem::path& file)
        : mLanguage(language), mBase(file)
    {
    }

    bool IsWord(const std::string& word, DictionaryManager& dictionaries);
    /// Best first. The user's own words lead.
    std::vector<std::string> Suggest(const std::string& word, DictionaryManager& dictionaries);

private:
    struct BaseDictionary : nuspell::Dictionary {
        explicit BaseDictionary(const std::filesystem::path& file);
    };

    Language mLanguage;
    LoadedOnce<BaseDictionary> mBase;
};

} // namespace zeltrix
