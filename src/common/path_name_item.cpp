// The file or folder that a path name stands for.
#include "common/path_name.h"

#include "common/file.h"
#include "hostapi/call.h"

#include <glib.h>

#include <string_view>

namespace {

constexpr int32_t kHeaderSearchSize = 1024;

} // namespace

bool CQSPathName::getProps(QSFileSysItemProps* props) const
{
    return mPath && QSFileSysGetItemProps(fileSys(), path(), props) == 0;
}

bool CQSPathName::isExisting(uint16_t itemType) const
{
    QSFileSysItemProps props = NewItemProps();
    return getProps(&props) && props.exists && props.type == itemType;
}

bool CQSPathName::isLocalPath() const
{
    if (!mPath)
        return false;
    return !fileSys()->getName || OrOnRaise(false, [&] {
        const QSAtom name = CallForeign(fileSys()->getName);
        return name != AtomFromString("EWHFileSys") && name != AtomFromString("OLE");
    });
}

bool CQSPathName::isPDF(bool checkContents, DocumentKinds which) const
{
    const auto eitherKind = [which](const auto& matches, const char* pdf, const char* fdf) {
        return (which != kFDF && matches(pdf)) || (which != kPDF && matches(fdf));
    };

    const std::string extension = getExtension();
    const auto isExtension = [&](const char* wanted) {
        return g_ascii_strcasecmp(extension.c_str(), wanted) == 0;
    };
    if (!eitherKind(isExtension, "pdf", "fdf"))
        return false;
    if (!checkContents)
        return true;
    if (!isExistingFile())
        return false;

    CQSFile file;
    file.open(*this, CQSFile::kRead);
    char bytes[kHeaderSearchSize];
    const std::string_view start(bytes, file.read(bytes, sizeof bytes));
    // A header is followed by its version, so the last byte is no part of one.
    const auto hasHeader = [&](const char* header) {
        return start.substr(0, start.size() - 1).find(header) != start.npos;
    };
    return eitherKind(hasHeader, "%PDF-", "%FDF-");
}

bool CQSPathName::createFolder(bool withParents) const
{
    const auto create = [&] { return QSFileSysCreateFolder(fileSys(), path(), withParents) == 0; };
    return mPath && OrOnRaise(false, create);
}

void CQSPathName::rmFile() const
{
    if (mPath)
        QSFileSysRemoveFile(fileSys(), path());
}

void CQSPathName::setMacTypeAndCreator(uint32_t type, uint32_t creator) const
{
    if (mPath)
        QSFileSysSetTypeAndCreator(fileSys(), path(), type, creator);
}

void CQSPathName::getMacTypeAndCreator(uint32_t* type, uint32_t* creator) const
{
    if (mPath)
        QSFileSysGetTypeAndCreator(fileSys(), path(), type, creator);
}
