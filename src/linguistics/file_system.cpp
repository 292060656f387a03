#include "linguistics/file_system.h"

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace corvix {
namespace {

constexpr mode_t kFolderMode = 0755;
constexpr size_t kCopyBlockSize = 1024;

bool IsFolder(const FileURL& object)
{
    std::error_code ignored;
    return fs::is_directory(object.path, ignored);
}

bool IsSameFile(const FileURL& first, const FileURL& second)
{
    std::error_code ignored;
    return fs::equivalent(first.path, second.path, ignored);
}

bool MakeFolder(const FileURL& folder)
{
    return mkdir(folder.path.c_str(), kFolderMode) == 0 || IsFolder(folder);
}

} // namespace

FileURL CreateTemporaryFileURL(const char* nameTemplate)
{
    FileURL file(nameTemplate);
    const int descriptor = mkstemp(file.path.data());
    if (descriptor < 0)
        return {};
    close(descriptor);
    return file;
}

bool CreateFolderFromURL(const FileURL& folder)
{
    if (MakeFolder(folder))
        return true;
    const FileURL parent = folder.GetParentFolderURL();
    return !parent.IsRoot() && CreateFolderFromURL(parent) && MakeFolder(folder);
}

bool DeleteObjectFromURL(const FileURL& object)
{
    return std::remove(object.path.c_str()) == 0 || errno == ENOENT;
}

bool CopyFileByURL(const FileURL& from, const FileURL& to, bool overwrite)
{
    if (!overwrite && FileExists(to))
        return false;

    // Opening the target empties it, so first rule out the copies that cannot succeed.
    std::ifstream source(from.path, std::ios::binary);
    if (!source || IsFolder(from) || IsSameFile(from, to))
        return false;

    std::ofstream target(to.path, std::ios::binary);
    std::array<char, kCopyBlockSize> block;
    while (source && target) {
        source.read(block.data(), block.size());
        target.write(block.data(), source.gcount());
    }
    target.close();
    return source.eof() && target.good();
}

bool FileExists(const FileURL& file)
{
    return std::ifstream(file.path).is_open();
}

bool DirectoryExists(const FileURL& folder)
{
    return IsFolder(folder) && FileExists(folder);
}

std::string FolderContainer::begin(bool foldersOnly)
{
    std::error_code error;
    for (fs::directory_iterator entry(mFolder.path, error), last; entry != last;
         entry.increment(error)) {
        std::string name = entry->path().filename();
        if (!foldersOnly || IsFolder({mFolder, name}))
            mNames.push_back(std::move(name));
    }
    return Current();
}

std::string FolderContainer::next()
{
    if (!end())
        mNames.pop_front();
    return Current();
}

} // namespace corvix
