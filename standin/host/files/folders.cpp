/*
 * Answers questions about folders and their items, creates and removes them, and locates the
 * special folders. Most results are plain error numbers, with 0 for success. Listing a folder
 * takes a snapshot in FirstItem, which NextItem then uses up one path at a time until the caller
 * ends the iteration. The special folder calls go through FindSpecial, which gets the place from a
 * table and an environment variable.
 */
#include "host/files/folders.h"

#include "host/core/ledger.h"
#include "host/core/provide.h"
#include "host/files/paths.h"
#include "host/text/texts.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <memory>
#include <set>

namespace fs = std::filesystem;

// The paths still to be handed out. Being a set, it yields them in sorted order, whatever order
// the file system lists them in.
struct QSFolderIteratorRec : quilhost::Counted<quilhost::Resource::kReference> {
    std::set<fs::path> remaining;
};

namespace quilhost {
namespace {

// A special folder is the path `below` inside the folder that the environment variable `variable`
// names.
struct Location {
    int32_t category;
    int32_t folder;
    const char* variable;
    const char* below;
};

constexpr Location kSpecialFolders[] = {
    {kQVCategoryUser, kQVFolderPreferences, "HOME", ".zeltrix/Preferences"},
    {kQVCategoryUser, kQVFolderDocuments, "HOME", ".zeltrix/Documents"},
    {kQVCategoryUser, kQVFolderDictionaries, "HOME", ".zeltrix/Linguistics/UserDictionaries"},
    {kQVCategoryUser, kQVFolderTemporary, "HOME", ".zeltrix/Temporary"},
    {kQVCategoryApplication, kQVFolderDictionaries, "QUIL_RES_DIR", "Linguistics"},
};

// Takes the result of the call directly, so that errno is read before another call can change it.
QSFileError ErrorOf(int systemCallResult)
{
    return systemCallResult == 0 ? 0 : errno;
}

void Describe(fs::file_status status, QSFileSysItemProps& props)
{
    props.exists = fs::exists(status);
    props.type = fs::is_regular_file(status) ? kQSItemFile
                 : fs::is_directory(status)  ? kQSItemFolder
                                             : kQSItemOther;
}

QSFileError GetItemProps(QSFileSys, QSPathName path, QSFileSysItemProps* props)
{
    // The size tells which layout the caller was built with; on a mismatch nothing is written to
    // its struct.
    if (Require(props).size != sizeof *props)
        return EINVAL;
    std::error_code error;
    const fs::file_status status = fs::status(PathOf(path), error);
    Describe(status, *props);
    // A missing item is no error: its status is known, so the answer is 0 with `exists` false.
    // Only a status that could not be determined gives the error number.
    return fs::status_known(status) ? 0 : error.value();
}

QSFileError CreateFolder(QSFileSys, QSPathName path, QSBool withParents)
{
    std::error_code error;
    const bool created = withParents ? fs::create_directories(PathOf(path), error)
                                     : fs::create_directory(PathOf(path), error);
    // Both functions answer false without an error when the folder is already there, which becomes
    // EEXIST here.
    return created || error ? error.value() : EEXIST;
}

QSBool NextItem(QSFileSys, QSFolderIterator iterator, QSFileSysItemProps* props, QSPathName* item)
{
    std::set<fs::path>& remaining = Require(iterator).remaining;
    if (remaining.empty())
        return false;
    // Extracting removes the path from the set, so each call moves on by one.
    const fs::path next = remaining.extract(remaining.begin()).value();
    std::error_code unreadable;
    const fs::file_status target = fs::status(next, unreadable);
    // A link to a regular file counts as that file. Any other link is described as itself, so one
    // to a folder comes out as kQSItemOther, and a caller that descends into folders does not
    // follow it round in a loop. A link whose target is gone still exists in this sense.
    Describe(fs::is_regular_file(target) ? target : fs::symlink_status(next, unreadable), *props);
    *item = NewPathName(next);
    return true;
}

// Reads the whole listing before handing out the first item, so the caller may remove items as it
// goes. An empty folder, or one that cannot be opened, gives null, and the iterator is freed here.
// Otherwise it belongs to the caller until QSFileSysEndFolderItems, even after NextItem has
// answered false.
QSFolderIterator FirstItem(QSFileSys fileSys, QSPathName folder, QSFileSysItemProps* props,
                           QSPathName* item)
{
    auto iterator = std::make_unique<QSFolderIteratorRec>();
    std::error_code unreadable;
    iterator->remaining.insert(fs::directory_iterator(PathOf(folder), unreadable), {});
    return NextItem(fileSys, iterator.get(), props, item) ? iterator.release() : nullptr;
}

/// The special folder itself for an empty name.
QSFileError FindSpecial(int32_t category, int32_t number, bool create, const std::string& name,
                        QSFileSys* fileSys, QSPathName* path)
{
    *path = nullptr;
    const fs::path folder = SpecialFolder(category, number);
    std::error_code error;
    // Only the error counts, as the function also answers false for a folder that already exists.
    if (create)
        fs::create_directories(folder, error);
    if (error)
        return error.value();
    // Also catches a category and number that the table lacks, since their folder is an empty
    // path. Whether the named file exists inside the folder is not checked.
    if (!fs::is_directory(folder, error))
        return ENOENT;
    *fileSys = DefaultFileSys();
    *path = NewPathName(folder / name);
    return 0;
}

} // namespace

fs::path SpecialFolder(int32_t category, int32_t folder)
{
    for (const Location& location : kSpecialFolders) {
        if (location.category == category && location.folder == folder) {
            const char* base = std::getenv(location.variable);
            // An unset or empty variable gives an empty path, not one relative to the working
            // directory. With HOME as /home/user, the preferences are in
            // /home/user/.zeltrix/Preferences; a relative base is resolved against the working
            // directory.
            return base && *base ? fs::absolute(base) / location.below : fs::path();
        }
    }
    return {};
}

void ProvideFolders()
{
    Provide<GetItemProps>(QSFileSysGetItemProps);
    Provide<CreateFolder>(QSFileSysCreateFolder);
    // Removes only an empty folder; one with items in it stays, and the error number says why.
    Provide(QSFileSysRemoveFolder,
            [](QSFileSys, QSPathName path) { return ErrorOf(rmdir(PathOf(path).c_str())); });
    // Given a link, this removes the link and leaves its target.
    Provide(QSFileSysRemoveFile,
            [](QSFileSys, QSPathName path) { return ErrorOf(unlink(PathOf(path).c_str())); });
    Provide(QSFileSysSetTypeAndCreator, [](auto...) {});
    Provide(QSFileSysGetTypeAndCreator,
            [](QSFileSys, QSPathName, uint32_t* type, uint32_t* creator) { *type = *creator = 0; });

    Provide<FirstItem>(QSFileSysFirstFolderItem);
    Provide<NextItem>(QSFileSysNextFolderItem);
    Provide(QSFileSysEndFolderItems, [](QSFileSys, QSFolderIterator iterator) {
        const std::unique_ptr<QSFolderIteratorRec> ending(iterator);
    });

    Provide(QVAppGetSpecialFolder,
            [](int32_t category, int32_t folder, QSBool create, auto... out) {
                return FindSpecial(category, folder, create, "", out...);
            });
    Provide(QVAppGetSpecialFile,
            [](int32_t category, int32_t folder, const char* name, auto... out) {
                return FindSpecial(category, folder, false, &Require(name), out...);
            });
    Provide(QVAppGetSpecialFileText,
            [](int32_t category, int32_t folder, QSText name, auto... out) {
                return FindSpecial(category, folder, false, Utf8Of(name), out...);
            });
    // Unlike the two calls above, this creates the folder when it is missing, and reports only
    // whether it worked, not the error number.
    Provide(QVAppGetUserDataFile, [](int32_t folder, QSText name, auto... out) {
        return FindSpecial(kQVCategoryUser, folder, true, Utf8Of(name), out...) == 0;
    });
}

} // namespace quilhost
