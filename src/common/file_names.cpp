/*
 * Checks, splits, rebuilds and resolves path names held as plain strings, and makes and removes
 * temporary files. A temporary file gets a new folder to itself, so it can bear exactly the name
 * asked for. The creators hand over ownership of the path, and miDestroyTempFile takes it back.
 */
#include "common/file_names.h"

#include "common/path_name.h"
#include "hostapi/call.h"

#include <quil/encoding.h>
#include <quil/text.h>

#include <glib.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int kDriveLength = 3;
constexpr int kNameLength = 9;
constexpr int kExtensionLength = 4;

/// The slash or point that ends a part counts among its characters.
bool HasShortNames(std::string_view path, int room)
{
    for (const char c : path) {
        // In "C:/readme12.txt" the drive and its slash use all 3 places, the name and its point
        // all 9, and the extension 3 of 4. One more letter in the name would leave no room for the
        // point.
        if (room-- == 0 || (c != '/' && !miIsValidDOSChar(c)))
            return false;
        if (c == '/')
            room = kNameLength;
        else if (c == '.')
            room = kExtensionLength;
    }
    return true;
}

/// Ends the string at the last such character and answers what followed it; null without one.
char* CutAtLast(char* string, char separator)
{
    char* found = std::strrchr(string, separator);
    if (!found)
        return nullptr;
    *found = '\0';
    return found + 1;
}

/// Takes back the last folder, unless it is one that ".." cannot cancel.
bool DropLastFolder(std::vector<std::string_view>& folders)
{
    const auto last = std::find_if(folders.rbegin(), folders.rend(),
                                   [](std::string_view folder) { return !folder.empty(); });
    if (last == folders.rend() || *last == "." || *last == "..")
        return false;
    // `last.base()` points just after the folder found, so the one before it is the folder itself.
    // Empty names that followed it go too.
    folders.erase(std::prev(last.base()), folders.end());
    return true;
}

CQSPathName Child(const CQSPathName& folder, QSText name)
{
    CQSPathName child;
    child.set(AtomFromString("FolderPathNameWithQSText"), folder.path(), name);
    return child;
}

/// Not created yet.
CQSPathName NewTempFolder()
{
    CQSPathName temporary;
    if (!temporary.makeTemp())
        return {};
    // Only the name of the temporary file is wanted: with ".dir" added, it names a folder beside
    // it.
    temporary.rmFile();
    const OwnedText name(temporary.getNewQSText(CQSPathName::kFileName));
    const OwnedText suffix(QSTextFromPDText(".dir"));
    QSTextCat(name.get(), suffix.get());
    return Child(temporary.getParent(), name.get());
}

} // namespace

bool miIsValidDOSChar(char c)
{
    constexpr std::string_view kMarks = ":\\.$%'-_@{}~`!#()&";
    // The ASCII test ignores the locale, so accented letters never pass.
    return g_ascii_isalnum(c) || kMarks.find(c) != kMarks.npos;
}

bool miIsValidDOSPath(const char* path)
{
    return HasShortNames(path, kDriveLength);
}

bool miIsValidDOSDIPath(const char* path)
{
    return *path != '/' && HasShortNames(path, kNameLength);
}

void miFNBreak(char* path, char** folder, char** name, char** extension)
{
    // The folder is cut off first, so a point in it is not taken for an extension: "a.b/c" gives
    // "a.b", "c" and null. The results point into `path` and live no longer than it does.
    char* last = CutAtLast(path, '/');
    *folder = last ? path : nullptr;
    *name = last ? last : path;
    *extension = CutAtLast(*name, '.');
}

void miFNDerive(const char* path, const char* folder, const char* name, const char* extension,
                char* out)
{
    // miFNBreak writes into its input, so it works on a copy. "a/b.c" with only the extension "d"
    // given becomes "a/b.d"; an empty extension is not null and leaves "b." at the end.
    std::string parts = path;
    char *oldFolder, *oldName, *oldExtension;
    miFNBreak(parts.data(), &oldFolder, &oldName, &oldExtension);

    std::string derived = name ? name : oldName;
    if (folder || oldFolder)
        derived = std::string(folder ? folder : oldFolder) + '/' + derived;
    if (extension || oldExtension)
        derived.append(".").append(extension ? extension : oldExtension);
    std::strcpy(out, derived.c_str());
}

void miSubstituteDots(char* path)
{
    std::vector<std::string_view> folders;
    std::string_view rest = path;
    for (size_t slash; (slash = rest.find('/')) != rest.npos; rest.remove_prefix(slash + 1)) {
        const std::string_view folder = rest.substr(0, slash);
        const bool first = folder.data() == path;
        // An empty name that came to stand first would make the path absolute.
        const bool dropped = folder == "." || (folder == ".." && DropLastFolder(folders)) ||
                             (folder.empty() && folders.empty());
        // "a/b/../c" becomes "a/c". The first name stays when it is "." or empty, so "./a" and
        // "/a" keep their form.
        if (first || !dropped)
            folders.push_back(folder);
    }

    std::string resolved;
    for (const std::string_view folder : folders)
        resolved.append(folder).append("/");
    // The views in `folders` point into `path`, so the result is built apart and copied back last.
    // It is never longer than what it replaces.
    std::strcpy(path, resolved.append(rest).c_str());
}

void miQSPathNameToString(QSPathName path, QSFileSys fileSys, _EStrRec* out)
{
    EStrSetBytes(out, CQSPathName(path, fileSys).diPath().c_str(), EStrEncoding::kHost);
}

QSPathName miCreateQSTempFile(QSText name)
{
    return OrOnRaise<QSPathName>(nullptr, [&]() -> QSPathName {
        std::u16string_view last = QSTextGetUnicode(name);
        // Without a slash, rfind gives npos, and adding 1 wraps it to 0, so the whole name stays.
        last.remove_prefix(last.rfind(u'/') + 1);
        if (last.empty() || last == u"." || last == u"..")
            return nullptr;

        const OwnedText fileName(QSTextFromUnicode(last.data(), kQSUnicodeUTF16));
        const CQSPathName folder = NewTempFolder();
        CQSPathName file = Child(folder, fileName.get());
        // The path is tested first, so no folder is created for a file that could not be named.
        return file.path() && folder.createFolder(true) ? file.detachPath() : nullptr;
    });
}

QSPathName miCreateTempFile(const char* name)
{
    return OrOnRaise<QSPathName>(nullptr, [&] {
        const OwnedText text(QSTextFromEncoded(name, PDGetHostEncoding()));
        return miCreateQSTempFile(text.get());
    });
}

void miDestroyTempFile(QSPathName file)
{
    CQSPathName owned;
    owned.put(file);
    // The file goes before the folder that holds it. That parent is removed whatever it is, so
    // pass only paths from the two creators above.
    owned.rmFile();
    if (const CQSPathName folder = owned.getParent(); folder.path())
        QSFileSysRemoveFolder(folder.fileSys(), folder.path());
}
