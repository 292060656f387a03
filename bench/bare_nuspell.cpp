/*
 * Loads the en_US dictionary from the engine's default folders into a function-local static, so
 * that later calls return the same object without reading files.
 */
#include "bare_nuspell.h"

#include <nuspell/finder.hxx>

#include <filesystem>
#include <vector>

namespace bench {

const nuspell::Dictionary& BareNuspell()
{
    static const nuspell::Dictionary dictionary = [] {
        std::vector<std::filesystem::path> folders;
        nuspell::append_default_dir_paths(folders);
        nuspell::Dictionary loaded;
        loaded.load_aff_dic(nuspell::search_dirs_for_one_dict(folders, "en_US"));
        return loaded;
    }();
    return dictionary;
}

} // namespace bench
