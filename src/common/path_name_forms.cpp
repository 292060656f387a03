// The text forms of a path name.
#include "common/path_name.h"

#include "hostapi/owned.h"

#include <quil/encoding.h>
#include <quil/text.h>

namespace {

constexpr int32_t kFileNameSize = 1022;

/// Empty for null.
std::string StringIn(const HostBlock<char>& block)
{
    return block ? block.get() : "";
}

bool SetFromPlatformBytes(QSText text, const std::string& bytes)
{
    QSTextSetEncoded(text, bytes.c_str(), PDGetHostEncoding());
    return true;
}

bool GetForm(const CQSPathName& name, CQSPathName::pathType type, QSText text)
{
    switch (type) {
    case CQSPathName::kDisplay:
        return QSFileSysGetDisplayText(name.fileSys(), name.path(), text) == 0;
    case CQSPathName::kDIPath:
        return QSFileSysGetDIPathText(name.fileSys(), name.path(), nullptr, text) == 0;
    case CQSPathName::kPlatformPath:
        return SetFromPlatformBytes(text, reinterpret_cast<const char*>(name.path()));
    case CQSPathName::kURL: return SetFromPlatformBytes(text, name.urlPath());
    case CQSPathName::kFileName:
        return QSFileSysGetNameAsText(name.fileSys(), name.path(), text) == 0;
    case CQSPathName::kBaseName: {
        char* extension = nullptr;
        const bool split = name.getBaseNameAndExtension(text, &extension);
        const HostBlock<char> unwanted(extension);
        return split;
    }
    case CQSPathName::kExtension: return SetFromPlatformBytes(text, name.getExtension());
    }
    return false;
}

} // namespace

QSText CQSPathName::getNewQSText(pathType type) const
{
    if (!mPath)
        return nullptr;
    Owned<QSText, QSTextDestroy> text(QSTextNew());
    return GetForm(*this, type, text.get()) && !QSTextIsEmpty(text.get()) ? text.release()
                                                                          : nullptr;
}

void CQSPathName::displayString(QSText out) const
{
    if (mPath)
        QSFileSysGetDisplayText(fileSys(), path(), out);
}

std::string CQSPathName::diPath() const
{
    return StringIn(
        HostBlock<char>(mPath ? QSFileSysDIPathFromPath(fileSys(), path(), nullptr) : nullptr));
}

std::string CQSPathName::urlPath() const
{
    return StringIn(HostBlock<char>(mPath ? QSFileSysURLFromPath(fileSys(), path()) : nullptr));
}

std::string CQSPathName::getFilename() const
{
    char name[kFileNameSize];
    return mPath && QSFileSysGetNameAsString(fileSys(), path(), name, sizeof name) == 0 ? name : "";
}

std::string CQSPathName::getBaseName() const
{
    std::string base, extension;
    getBaseNameAndExtension(base, extension);
    return base;
}

std::string CQSPathName::getExtension() const
{
    std::string base, extension;
    getBaseNameAndExtension(base, extension);
    return extension;
}

bool CQSPathName::getBaseNameAndExtension(std::string& base, std::string& extension) const
{
    char* parts[2];
    const bool split = getBaseNameAndExtension(&parts[0], &parts[1]);
    const HostBlock<char> baseBlock(parts[0]), extensionBlock(parts[1]);
    base = StringIn(baseBlock);
    extension = StringIn(extensionBlock);
    return split;
}

bool CQSPathName::getBaseNameAndExtension(char** base, char** extension) const
{
    *base = *extension = nullptr;
    return mPath && QVPathGetBaseNameAndExt(fileSys(), path(), fNumExt, fExtList, base, extension);
}

bool CQSPathName::getBaseNameAndExtension(QSText base, char** extension) const
{
    *extension = nullptr;
    return mPath &&
           QVPathGetBaseNameAndExtText(fileSys(), path(), fNumExt, fExtList, base, extension);
}
