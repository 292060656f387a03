// Making, copying, deleting and listing the files and folders that a FileURL names.
#pragma once

#include "linguistics/file_url.h"

#include <list>
#include <string>

namespace corvix {

inline constexpr const char* kTempFileNameTemplate = "/tmp/olvoXXXXXX";

/// Claims a name by creating an empty file under it. The root when that fails.
FileURL CreateTemporaryFileURL(const char* nameTemplate);
/// Creates missing parents too. True when the folder is there afterwards.
bool CreateFolderFromURL(const FileURL& folder);
/// Deletes a file or an empty folder. True when nothing is there afterwards.
bool DeleteObjectFromURL(const FileURL& object);
/// Refuses to copy a file onto itself, under whichever name.
bool CopyFileByURL(const FileURL& from, const FileURL& to, bool overwrite);

/// True for whatever can be opened for reading, a folder too.
bool FileExists(const FileURL& file);
bool DirectoryExists(const FileURL& folder);

/// The names in one folder, read as
/// `for (auto name = listing.begin(false); !listing.end(); name = listing.next())`.
class FolderContainer {
public:
    explicit FolderContainer(const FileURL& folder) : mFolder(folder) {}

    /// Reads the folder, behind any names that were not yet taken.
    std::string begin(bool foldersOnly);
    bool end() const { return mNames.empty(); }
    std::string next();

private:
    std::string Current() const { return end() ? std::string() : mNames.front(); }

    FileURL mFolder;
    std::list<std::string> mNames;
};

} // namespace corvix
