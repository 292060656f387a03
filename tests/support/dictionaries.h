// Small dictionaries of the tests' own, installed where the engine looks for them.
#pragma once

#include <filesystem>
#include <string>

namespace test {

/// Writes the UTF-8 dictionary of `language` ("en_US") into `folder`: `words` is one word to a
/// line, each line ended. Suggestions try the letters of the tests' words.
void InstallDictionary(const std::filesystem::path& folder, const std::string& language,
                       const std::string& words);

} // namespace test
