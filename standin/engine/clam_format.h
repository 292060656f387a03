// The ".clam" file of a user dictionary. It is UTF-8, and every line ends with a line feed:
//
//     Zeltrix word list 1
//     language en_US
//     +an added word
//     -an excluded word
//
// The words may stand in any order. Lines that end in a carriage return and a line feed, as an
// editor of another system writes them, and a last line without an end are read as well; the file
// is written back with line feeds. A file that holds anything else is damaged.
#pragma once

#include "engine/languages.h"
#include "engine/word_list.h"

#include <string>
#include <string_view>

namespace zeltrix {

inline constexpr char kClamExtension[] = ".clam";

struct ClamContents {
    explicit ClamContents(const Language& ofLanguage) : language(ofLanguage) {}

    Language language;
    WordList added;
    WordList excluded;
};

/// Fails with kLMDamagedFile, saying why.
ClamContents ParseClam(std::string_view bytes);
std::string FormatClam(const ClamContents& contents);

} // namespace zeltrix
