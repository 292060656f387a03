/*
 * Makes path names, reads them and tells them in other forms for the file system table. A path
 * name is a C string on the glib heap behind an opaque handle: `NewPathName` allocates and counts
 * it, `PathOf` copies it into an `fs::path`, and `ReleasePathName` uncounts and frees it. The
 * functions in the table work through these three and leave their file system argument unread,
 * since there is only one. `ProvidePaths` puts them in place.
 */
#include "host/files/paths.h"

#include "host/core/atoms.h"
#include "host/core/glib_string.h"
#include "host/core/ledger.h"
#include "host/core/memory.h"
#include "host/core/provide.h"
#include "host/text/texts.h"

#include <glib.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <span>

namespace fs = std::filesystem;

struct QSPlatformPathRec : quilhost::Counted<quilhost::Resource::kPath> {
    explicit QSPlatformPathRec(std::string file) : name(std::move(file)) {}

    std::string name;
};

namespace quilhost {
namespace {

// The atom is looked up when the function is called, not while this static is being built.
QSFileSysRec sFileSys{sizeof(QSFileSysRec), {}, [] { return AtomOf("UnixFileSys"); }};

QSPathName FromName(std::string_view name, const void* relativeTo)
{
    if (name.empty() || name.find('\0') != name.npos)
        return nullptr;
    // An absolute `name` replaces the folder: "/tmp" with "a/b" gives "/tmp/a/b", but with
    // "/etc/x" it gives "/etc/x".
    return NewPathName(relativeTo ? fs::path(static_cast<const char*>(relativeTo)) / name : name);
}

QSPathName FromSpec(QSFileSys, QSAtom kind, const void* spec, const void* more)
{
    // The kind decides which pointer is which. For the first two kinds `spec` is the name and
    // `more` an optional folder; for the folder kinds `spec` is the folder and `more` the name, as
    // a C string or a text.
    if (!spec)
        return nullptr;
    const std::string_view kindName = StringOf(kind);
    if (kindName == "Cstring" || kindName == "DIPath")
        return FromName(static_cast<const char*>(spec), more);
    if (kindName == "FolderPathName" && more)
        return FromName(static_cast<const char*>(more), spec);
    if (kindName == "FolderPathNameWithQSText")
        return FromName(Utf8Of(static_cast<const QSTextRec*>(more)), spec);
    return nullptr;
}

QSPathName Parent(QSFileSys, QSPathName path)
{
    // Made absolute first, so that a bare "a.txt" has the working folder as its parent. The root
    // has no relative part and answers null.
    const fs::path whole = fs::absolute(PathOf(path));
    return whole.has_relative_path() ? NewPathName(whole.parent_path()) : nullptr;
}

QSPathName TempPathName(QSFileSys, QSPathName sibling)
{
    // Only a name is made here, and no file. A bare sibling such as "a.txt" has an empty parent,
    // so the new name is relative too.
    const fs::path folder = sibling ? PathOf(sibling).parent_path() : fs::temp_directory_path();
    const GlibString unique(g_uuid_string_random());
    return NewPathName(folder / (std::string("quil-") + unique.get()));
}

std::string DIPathOf(QSPathName path, QSPathName relativeTo)
{
    // Works on the names alone, without the disk or its links: "/a/b/c" relative to "/a/d" is
    // "../b/c". Where no relative form exists, the path comes back as it was.
    return relativeTo ? PathOf(path).lexically_proximate(PathOf(relativeTo)) : PathOf(path);
}

char* UrlOf(QSFileSys, QSPathName path)
{
    const GlibString url(g_filename_to_uri(fs::absolute(PathOf(path)).c_str(), nullptr, nullptr));
    return url ? CopyToBlock(url.get()) : nullptr;
}

QSFileError Tell(std::string_view form, QSText out)
{
    SetTextFromUtf8(out, form);
    return 0;
}

QSFileError NameAsString(QSFileSys, QSPathName path, char* buffer, int32_t size)
{
    const std::string name = PathOf(path).filename();
    // `size` counts the closing null: "a.txt" needs 6, and with 5 the buffer is left untouched.
    if (std::ssize(name) >= size)
        return ENAMETOOLONG;
    std::ranges::copy(std::span(name.c_str(), name.size() + 1), buffer);
    return 0;
}

struct SplitName {
    std::string base;
    std::string extension;

    char* ExtensionBlock() const { return extension.empty() ? nullptr : CopyToBlock(extension); }
};

SplitName Split(QSPathName path, int32_t count, const char* const* known)
{
    const fs::path name = PathOf(path).filename();
    const std::string extension = name.extension().string().erase(0, 1);
    const auto matches = [&](const char* one) { return strcasecmp(one, extension.c_str()) == 0; };
    // Only the last extension counts, without its dot: "a.tar.gz" gives "a.tar" and "gz". With a
    // list of known ones, any other stays in the base, so "v1.2" against "pdf" stays whole. Case
    // is ignored, and `known` is not read when `count` is 0 or less.
    if (extension.empty() || (count > 0 && std::none_of(known, known + count, matches)))
        return {name, ""};
    return {name.stem(), extension};
}

QSBool SplitIntoBlocks(QSFileSys, QSPathName path, int32_t count, const char* const* known,
                       char** base, char** extension)
{
    const SplitName name = Split(path, count, known);
    // Holds the base until the extension is copied too: if that copy throws, the base is freed and
    // neither output has been set.
    std::unique_ptr<char, decltype(&FreeBlock)> baseBlock(CopyToBlock(name.base), FreeBlock);
    *extension = name.ExtensionBlock();
    *base = baseBlock.release();
    return true;
}

QSBool SplitIntoText(QSFileSys, QSPathName path, int32_t count, const char* const* known,
                     QSText base, char** extension)
{
    const SplitName name = Split(path, count, known);
    SetTextFromUtf8(base, name.base);
    *extension = name.ExtensionBlock();
    return true;
}

QSFileError AcquirePlatformPath(QSFileSys, QSPathName path, QSAtom kind, QSPlatformPath* out)
{
    // On failure `*out` is not written. On success the record owns its string, so the pointer from
    // `QSPlatformPathGetCString` lasts until the platform path is released.
    if (!path || StringOf(kind) != "Cstring")
        return EINVAL;
    *out = std::make_unique<QSPlatformPathRec>(fs::absolute(PathOf(path))).release();
    return 0;
}

} // namespace

QSFileSys DefaultFileSys()
{
    return &sFileSys;
}

QSPathName NewPathName(const fs::path& path)
{
    if (path.empty())
        return nullptr;
    // Without its trailing slash a folder has a last component and a parent like any other item.
    const std::string name = path.has_filename() ? path : path.parent_path();
    RequireAllocation();
    NoteTaken(Resource::kPath);
    return reinterpret_cast<QSPathName>(g_strdup(name.c_str()));
}

void ReleasePathName(QSPathName path)
{
    // Null was never counted as taken, so it must not be counted as returned; `g_free` accepts it.
    if (path)
        NoteReturned(Resource::kPath);
    g_free(path);
}

fs::path PathOf(QSPathName path)
{
    return &Require(reinterpret_cast<const char*>(path));
}

void ProvidePaths()
{
    Provide<DefaultFileSys>(QSGetDefaultFileSys);

    Provide<FromSpec>(QSFileSysPathFromSpec);
    Provide(QSFileSysPathFromDIPathText, [](QSFileSys, QSText text, QSPathName relativeTo) {
        return FromName(Utf8Of(text), relativeTo);
    });
    Provide(QSFileSysCopyPathName,
            [](QSFileSys, QSPathName path) { return NewPathName(PathOf(path)); });
    Provide<Parent>(QSFileSysGetParent);
    Provide<TempPathName>(QSFileSysGetTempPathName);
    Provide(QSFileSysReleasePathName, [](QSFileSys, QSPathName path) { ReleasePathName(path); });

    Provide(QSFileSysDIPathFromPath, [](QSFileSys, QSPathName path, QSPathName relativeTo) {
        return CopyToBlock(DIPathOf(path, relativeTo));
    });
    Provide<UrlOf>(QSFileSysURLFromPath);
    Provide(QSFileSysGetDIPathText, [](QSFileSys, QSPathName path, QSPathName from, QSText out) {
        return Tell(DIPathOf(path, from), out);
    });
    Provide(QSFileSysGetDisplayText, [](QSFileSys, QSPathName path, QSText out) {
        return Tell(PathOf(path).string(), out);
    });
    Provide(QSFileSysGetNameAsText, [](QSFileSys, QSPathName path, QSText out) {
        return Tell(PathOf(path).filename().string(), out);
    });
    Provide<NameAsString>(QSFileSysGetNameAsString);
    Provide<SplitIntoBlocks>(QVPathGetBaseNameAndExt);
    Provide<SplitIntoText>(QVPathGetBaseNameAndExtText);

    Provide<AcquirePlatformPath>(QSFileSysAcquirePlatformPath);
    Provide(QSPlatformPathGetCString,
            [](QSPlatformPath path) { return Require(path).name.c_str(); });
    Provide(QSFileSysReleasePlatformPath, [](QSFileSys, QSPlatformPath path) {
        const std::unique_ptr<QSPlatformPathRec> releasing(path);
    });
}

} // namespace quilhost
