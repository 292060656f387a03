#include "platform/directory.h"

#include "common/dual_string.h"
#include "common/path_name.h"

#include <quil/unix.h>

#include <glib.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;

struct DirListing : CmiAlloc {
    miVector<miBasicString<char>> entries;
    size_t next = 0;
};

bool MatchName(const char* name, const char* pattern)
{
    // After a mismatch the latest star takes one more character.
    const char* afterStar = nullptr;
    const char* starEnd = nullptr;
    while (*name) {
        if (*pattern == '*') {
            afterStar = ++pattern;
            starEnd = name;
        } else if (g_ascii_tolower(*pattern) == g_ascii_tolower(*name)) {
            ++pattern;
            ++name;
        } else if (afterStar) {
            pattern = afterStar;
            name = ++starEnd;
        } else {
            return false;
        }
    }
    return std::string_view(pattern).find_first_not_of('*') == std::string_view::npos;
}

miVector<miBasicString<char>> GetAllDirEntries(const char* folder, const char* pattern)
{
    miVector<miBasicString<char>> entries;
    std::error_code error;
    for (fs::directory_iterator at(folder, error); at != end(at); at.increment(error)) {
        if (MatchName(at->path().filename().c_str(), pattern))
            entries.emplace_back(at->path().c_str());
    }
    std::ranges::sort(entries);
    return entries;
}

DirListing* mdReadDir(const char* folder, const char* pattern)
{
    auto listing = std::make_unique<DirListing>();
    listing->entries = GetAllDirEntries(folder, pattern);
    return listing.release();
}

const char* mdReadNext(DirListing* listing)
{
    if (!listing || listing->next == listing->entries.size())
        return nullptr;
    return listing->entries[listing->next++].c_str();
}

void mdCloseDir(DirListing* listing) noexcept
{
    const std::unique_ptr<DirListing> closing(listing);
}

int mdChdir(const char* folder)
{
    return folder ? chdir(folder) : -1;
}

bool mdGetAppDir(char (&folder)[PATH_MAX])
{
    const char* file = UnixGetPluginFilePath(gExtensionID);
    return file && miStrncpySAFE(folder, fs::path(file).parent_path().c_str(), sizeof folder);
}

QSPathName miCreatePathNameOfPluginBinary()
{
    return CQSPathName(UnixGetPluginFilePath(gExtensionID), false).detachPath();
}
