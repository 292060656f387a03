// The installed dictionaries, copied into a folder of the benchmark's own, and a watch through the
// kernel on which files in it are opened. With a copy, other processes that read the installed
// files cannot add to the count.
#pragma once

#include <filesystem>
#include <set>
#include <string>

namespace bench {

class DictionaryFolder {
public:
    /// Copies the files of the folders that "DICPATH" names, or of the usual ones when it is unset,
    /// and points "DICPATH" at the copy. It must come before the host starts the engine.
    explicit DictionaryFolder(std::filesystem::path folder);
    ~DictionaryFolder();
    DictionaryFolder(const DictionaryFolder&) = delete;
    DictionaryFolder& operator=(const DictionaryFolder&) = delete;

    /// The names of the files opened since the watch began or since the last call, each once.
    std::set<std::string> TakeOpened();

private:
    std::filesystem::path mFolder;
    int mWatch;
};

} // namespace bench
