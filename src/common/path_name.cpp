#include "common/path_name.h"

#include "common/file.h"
#include "hostapi/owned.h"

#include <quil/encoding.h>
#include <quil/text.h>

#include <string_view>

namespace {

/// The text's bytes in the encoding of platform strings; null when it has none.
const char* PlatformBytes(QSText text)
{
    return QSTextIsEmpty(text) ? nullptr : QSTextGetEncoded(text, PDGetHostEncoding());
}

bool NamesAChild(std::string_view name)
{
    return !name.empty() && name != "." && name != ".." && name.find('/') == name.npos;
}

} // namespace

void CQSPathName::Release::operator()(QSPathName path) const noexcept
{
    QSFileSysReleasePathName(fileSys, path);
}

CQSPathName::CQSPathName(QSPathName path, QSFileSys fileSys)
{
    set(path, fileSys);
}

CQSPathName::CQSPathName(const char* name, bool isDIPath)
{
    set(name, isDIPath);
}

CQSPathName::CQSPathName(const CQSFile& file)
{
    set(file);
}

CQSPathName::CQSPathName(const CQSPathName& other) : CQSPathName(other.path(), other.fileSys()) {}

CQSPathName& CQSPathName::operator=(CQSPathName other) noexcept
{
    mPath.swap(other.mPath);
    return *this;
}

bool CQSPathName::operator==(const CQSPathName& other) const
{
    return !mPath == !other.mPath && diPath() == other.diPath();
}

QSFileSys CQSPathName::fileSysOrDefault() const
{
    return fileSys() ? fileSys() : QSGetDefaultFileSys();
}

void CQSPathName::put(QSPathName path, QSFileSys fileSys)
{
    mPath = {path, Release{fileSys ? fileSys : fileSysOrDefault()}};
}

void CQSPathName::set(QSPathName path, QSFileSys fileSys)
{
    if (!fileSys)
        fileSys = fileSysOrDefault();
    put(path ? QSFileSysCopyPathName(fileSys, path) : nullptr, fileSys);
}

void CQSPathName::set(QSAtom specKind, const void* spec, const void* relativeTo)
{
    const bool specified = specKind != kQSAtomNull && spec;
    put(specified ? QSFileSysPathFromSpec(fileSysOrDefault(), specKind, spec, relativeTo)
                  : nullptr);
}

void CQSPathName::set(const char* name, bool isDIPath)
{
    set(AtomFromString(isDIPath ? "DIPath" : "Cstring"), name && *name ? name : nullptr, nullptr);
}

void CQSPathName::set(QSText text, bool isDIPath)
{
    if (text && isDIPath)
        put(QSFileSysPathFromDIPathText(fileSysOrDefault(), text, nullptr));
    else
        set(PlatformBytes(text), false);
}

void CQSPathName::set(const CQSFile& file)
{
    *this = {};
    if (file.isOpen())
        put(QSFileAcquirePathName(file.file()), QSFileGetFileSys(file.file()));
}

QSPathName CQSPathName::copyOfPath() const
{
    return CQSPathName(*this).detachPath();
}

template <class Operation, class... Arguments>
auto CQSPathName::putResultOf(Operation lookUp, Arguments... arguments)
{
    QSFileSys fileSys = nullptr;
    QSPathName path = nullptr;
    const auto result = lookUp(arguments..., &fileSys, &path);
    put(path, fileSys);
    return result;
}

QSFileError CQSPathName::initSpecialFolder(int32_t category, int32_t folder, bool create)
{
    return putResultOf(QVAppGetSpecialFolder, category, folder, create);
}

QSFileError CQSPathName::initSpecialFile(int32_t category, int32_t folder, const char* name)
{
    return putResultOf(QVAppGetSpecialFile, category, folder, name);
}

QSFileError CQSPathName::initSpecialFile(int32_t category, int32_t folder, QSText name)
{
    return putResultOf(QVAppGetSpecialFileText, category, folder, name);
}

bool CQSPathName::initUserDataFile(int32_t folder, QSText name)
{
    return putResultOf(QVAppGetUserDataFile, folder, name);
}

bool CQSPathName::makeTemp()
{
    mPath.reset();
    IgnoreRaise([&] { put(QSFileSysGetTempPathName(fileSysOrDefault(), nullptr)); });
    return mPath != nullptr;
}

void CQSPathName::appendFolder(const char* name)
{
    if (name && NamesAChild(name))
        set(AtomFromString("FolderPathName"), path(), name);
    else
        mPath.reset();
}

void CQSPathName::appendFolder(QSText name)
{
    appendFolder(PlatformBytes(name));
}

void CQSPathName::appendFile(const char* name, const char* extension)
{
    if (name)
        appendFolder(extension ? (std::string(name) + '.' + extension).c_str() : name);
}

void CQSPathName::appendFile(QSText name, const char* extension)
{
    appendFile(PlatformBytes(name), extension);
}

void CQSPathName::replaceParts(const char* name, const char* extension)
{
    if (!mPath || (!name && !extension))
        return;
    if (isExistingFolder()) {
        appendFile(name ? name : "*", extension);
        return;
    }

    std::string oldName, oldExtension;
    getBaseNameAndExtension(oldName, oldExtension);
    if (!extension && !oldExtension.empty())
        extension = oldExtension.c_str();
    CQSPathName renamed = getParent();
    renamed.appendFile(name ? name : oldName.c_str(), extension);
    *this = std::move(renamed);
}

void CQSPathName::replaceParts(QSText name, const char* extension)
{
    replaceParts(PlatformBytes(name), extension);
}

CQSPathName CQSPathName::getParent() const
{
    CQSPathName parent;
    if (mPath)
        parent.put(QSFileSysGetParent(fileSys(), path()), fileSys());
    return parent;
}
