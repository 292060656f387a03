/*
 * Writes an affix file and a word file that share the language's name, through `WriteFile`, which
 * creates the folder.
 */
#include "support/dictionaries.h"

#include "support/files.h"

namespace test {

void InstallDictionary(const std::filesystem::path& folder, const std::string& language,
                       const std::string& words)
{
    WriteFile(folder / (language + ".aff"), "SET UTF-8\nTRY aeinrstdh\n");
    WriteFile(folder / (language + ".dic"), "9\n" + words);
}

} // namespace test
