// The hyphenation service of one language, over libhyphen's patterns.
#pragma once

#include "engine/installed_files.h"
#include "engine/loaded_once.h"
#include "engine/text.h"

#include <hyphen.h>

#include <filesystem>
#include <memory>
#include <vector>

namespace zeltrix {

/// A place where a word may be broken. In some languages the break changes the spelling, so the
/// parts need not add up to the word.
struct WordBreak {
    int32_t point; ///< The index of the unit that the break follows.
    icu::UnicodeString left;
    icu::UnicodeString right;
};

class Hyphenator {
public:
    static constexpr auto FindFile = FindHyphenationFile;

    Hyphenator(const Language&, const std::filesystem::path& file) : mPatterns(file) {}

    std::vector<WordBreak> Hyphenate(const icu::UnicodeString& word);

private:
    struct Patterns {
        explicit Patterns(const std::filesystem::path& file);

        std::unique_ptr<HyphenDict, decltype(&hnj_hyphen_free)> table;
        Charset charset;
    };

    LoadedOnce<Patterns> mPatterns;
};

} // namespace zeltrix
