// The thesaurus service of one language, over MyThes.
#pragma once

#include "engine/installed_files.h"
#include "engine/loaded_once.h"
#include "engine/text.h"

// MyThes's header uses FILE without declaring it.
#include <cstdio>
#include <mythes.hxx>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace zeltrix {

struct Meaning {
    std::string word;
    std::string partOfSpeech;
    std::string definition;
    std::map<int, std::vector<std::string>> associated; ///< By LMAssociation.
};

class Thesaurus {
public:
    static constexpr auto FindFile = FindThesaurusFile;

    Thesaurus(const Language& language, const std::filesystem::path& file)
        : mLanguage(language), mBook(file)
    {
    }

    std::vector<Meaning> Meanings(const std::string& word);
    /// Those of all meanings, each once.
    std::vector<std::string> Synonyms(const std::string& word);

private:
    struct Book {
        explicit Book(const std::filesystem::path& indexFile);
        std::vector<Meaning> LookUp(const std::string& word);

        MyThes entries;
        Charset charset;
    };

    Language mLanguage;
    LoadedOnce<Book> mBook;
};

} // namespace zeltrix
