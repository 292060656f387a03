#include "engine/installed_files.h"

#include "engine/complaint.h"
#include "engine/shared_file.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace zeltrix {
namespace fs = std::filesystem;
namespace {

std::vector<fs::path> SearchFolders()
{
    std::vector<fs::path> folders;
    if (const char* list = std::getenv("DICPATH")) {
        std::istringstream items(list);
        for (std::string item; std::getline(items, item, ':');) {
            if (!item.empty())
                folders.push_back(fs::absolute(item));
        }
        return folders;
    }
    for (const fs::path share : {"/usr/local/share", "/usr/share"}) {
        for (const char* name : {"hunspell", "hyphen", "mythes", "myspell", "myspell/dicts"})
            folders.push_back(share / name);
    }
    return folders;
}

/// The file with the first extension, in the first folder that has one with each. Something else
/// of such a name, a folder or a pipe say, is passed over, and the user told why. A plain file
/// that this user may not open is told of too, but still found, so that its language counts as
/// one that does not load.
std::optional<fs::path> Find(const std::string& stem, std::initializer_list<const char*> extensions)
{
    for (const auto& folder : SearchFolders()) {
        const auto isThere = [&](const char* extension) {
            const auto file = folder / (stem + extension);
            if (const auto why = WhyUnreadable(file))
                ComplainOfReading(file, *why);
            std::error_code ignored;
            return fs::is_regular_file(file, ignored);
        };
        if (std::ranges::all_of(extensions, isThere))
            return folder / (stem + *extensions.begin());
    }
    return std::nullopt;
}

} // namespace

std::optional<fs::path> FindSpellingFile(const Language& language)
{
    return Find(language.code, {".aff", ".dic"});
}

std::optional<fs::path> FindHyphenationFile(const Language& language)
{
    return Find(std::string("hyph_") + language.code, {".dic"});
}

std::optional<fs::path> FindThesaurusFile(const Language& language)
{
    const auto stem = std::string("th_") + language.code;
    const auto current = Find(stem + "_v2", {".idx", ".dat"});
    return current ? current : Find(stem, {".idx", ".dat"});
}

} // namespace zeltrix
