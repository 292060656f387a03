#include "dictionary_folder.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <sstream>
#include <system_error>
#include <vector>

namespace bench {
namespace fs = std::filesystem;
namespace {

/// Where the engine looks, in its order.
std::vector<fs::path> InstalledFolders()
{
    std::vector<fs::path> folders;
    if (const char* list = std::getenv("DICPATH")) {
        std::istringstream items(list);
        for (std::string item; std::getline(items, item, ':');) {
            if (!item.empty())
                folders.emplace_back(item);
        }
        return folders;
    }
    for (const fs::path share : {"/usr/local/share", "/usr/share"}) {
        for (const char* name : {"hunspell", "hyphen", "mythes", "myspell", "myspell/dicts"})
            folders.push_back(share / name);
    }
    return folders;
}

/// A file of an earlier folder hides one of the same name in a later folder, as for the engine.
/// Links are followed, so that each name is a file of its own and is reported as itself.
void CopyInstalled(const fs::path& to)
{
    fs::create_directories(to);
    for (const fs::path& folder : InstalledFolders()) {
        std::error_code missing;
        for (const auto& entry : fs::directory_iterator(folder, missing)) {
            const fs::path copy = to / entry.path().filename();
            if (entry.is_regular_file() && !fs::exists(copy))
                fs::copy_file(entry.path(), copy);
        }
    }
}

std::system_error LastError(const char* what)
{
    return {errno, std::generic_category(), what};
}

} // namespace

DictionaryFolder::DictionaryFolder(fs::path folder) : mFolder(std::move(folder))
{
    CopyInstalled(mFolder);
    setenv("DICPATH", mFolder.c_str(), 1);
    mWatch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (mWatch < 0)
        throw LastError("inotify_init1");
    if (inotify_add_watch(mWatch, mFolder.c_str(), IN_OPEN) < 0) {
        close(mWatch);
        throw LastError("inotify_add_watch");
    }
}

DictionaryFolder::~DictionaryFolder()
{
    close(mWatch);
}

std::set<std::string> DictionaryFolder::TakeOpened()
{
    // The kernel queues an event as the file is opened, so all of them are there by now.
    std::set<std::string> names;
    alignas(inotify_event) std::array<char, 4096> buffer;
    for (;;) {
        const ssize_t length = read(mWatch, buffer.data(), buffer.size());
        if (length < 0 && errno == EAGAIN)
            return names;
        if (length <= 0)
            throw LastError("reading the dictionary watch");
        for (ssize_t at = 0; at < length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer.data() + at);
            if (event->len > 0)
                names.insert(event->name);
            at += ssize_t(sizeof(inotify_event) + event->len);
        }
    }
}

} // namespace bench
