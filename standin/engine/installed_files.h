// Where the dictionaries of a language are installed: in the folders of "DICPATH" when that is set,
// otherwise in the system's usual ones. Nothing here opens a file.
#pragma once

#include "engine/languages.h"

#include <filesystem>
#include <optional>

namespace zeltrix {

/// The ".aff" file, which has its ".dic" beside it. The engine offers the languages that have one.
std::optional<std::filesystem::path> FindSpellingFile(const Language& language);
std::optional<std::filesystem::path> FindHyphenationFile(const Language& language);
/// The ".idx" file, which has its ".dat" beside it.
std::optional<std::filesystem::path> FindThesaurusFile(const Language& language);

} // namespace zeltrix
