// The ".clam" file of a user dictionary. It is UTF-8, and every line ends with a line feed:
//
//     Zeltrix word list 1
//     language en_US
//     +an added word
//     -an excluded word
//
// The words may stand in any order. Lines that end in a carriage return and a line feed, as an
// editor of another system writes them, a last line that ends in a carriage return alone or without
// an end, and blank lines at the end of the file are read as well; the file is written back with
// line feeds. A file that holds anything else is damaged: one that begins with a byte-order mark,
// or whose lines end in carriage returns alone, among them.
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
