// The spelling service of one language: its base dictionary, as amended by the user's.
#pragma once

#include "engine/base_dictionary.h"
#include "engine/dictionary_manager.h"
#include "engine/installed_files.h"

#include <filesystem>
#include <string>
#include <vector>

namespace zeltrix {

class Speller {
public:
    static constexpr auto FindFile = FindSpellingFile;

    /// Reads the dictionary at once. The engine makes a speller when the language is first checked,
    /// and a language whose files are damaged is offered no more from then on. Fails with
    /// kLMDamagedFile.
    Speller(const Language& language, const std::filesystem::path& file)
        : mLanguage(language), mBase(file)
    {
    }

    bool IsWord(const std::string& word, DictionaryManager& dictionaries);
    /// Best first. The user's own words lead.
    std::vector<std::string> Suggest(const std::string& word, DictionaryManager& dictionaries);

private:
    Language mLanguage;
    BaseDictionary mBase;
};

} // namespace zeltrix
