// The installed spelling dictionary of a language, as Nuspell reads it from its ".aff" file and the
// ".dic" file beside it. Files that Nuspell refuses, would choke on, or would read as no word at
// all are refused, so that their language counts as not installed rather than calling every word
// misspelled.
#pragma once

#include <nuspell/dictionary.hxx>

#include <filesystem>

namespace zeltrix {

class BaseDictionary : public nuspell::Dictionary {
public:
    /// Reads both files at once. Fails with kLMDamagedFile.
    explicit BaseDictionary(const std::filesystem::path& affixFile);
};

} // namespace zeltrix
