#include "common/values/cabinet_file.h"

#include "common/path_name.h"
#include "common/values/agg_texts.h"
#include "common/values/cabinet_names.h"

#include <quil/file_system.h>
#include <quil/stream.h>

namespace {

using OwnedFile = Owned<QSFile, QSFileClose>;
using OwnedStream = Owned<QSStm, QSStreamClose>;

CEStr Encoded(const std::string& name)
{
    return QSCabEncodeName(PDFDocOrUCS2String(name));
}

/// No path when its folder is not there and cannot be made.
CQSPathName PathOf(const CabinetFile& file)
{
    CQSPathName path;
    if (path.initSpecialFolder(kQVCategoryUser, kQVFolderPreferences, true) != 0)
        return {};
    path.appendFolder(EStrGetBytes(Encoded(file.folder)));
    if (!path.isExistingFolder() && !path.createFolder(true))
        return {};
    path.appendFile(EStrGetBytes(Encoded(file.name)));
    return path;
}

struct FileStream {
    OwnedFile file;
    OwnedStream stream;
};

/// Both are null when the file does not open.
FileStream openStream(const CabinetFile& location, uint16_t mode)
{
    const CQSPathName path = PathOf(location);
    QSFile file = nullptr;
    if (!path.path() || QSFileSysOpenFile(path.fileSys(), path.path(), mode, &file) != 0)
        return {};

    FileStream opened{OwnedFile(file), nullptr};
    const bool writes = (mode & (kQSFileWrite | kQSFileCreate)) != 0;
    opened.stream.reset(writes ? QSFileStreamWriteOpen(file, 0) : QSFileStreamReadOpen(file, 0));
    return opened;
}

void Write(const CabinetFile& location, QSCab cabinet)
{
    auto [file, stream] = openStream(location, kQSFileWrite | kQSFileCreate);
    if (!stream)
        return;
    QSCabWrite(cabinet, stream.get());
    stream.reset();
    // What was stored before may have been longer.
    QSFileSetEOF(file.get(), QSFileGetPos(file.get()));
}

void Remove(const CabinetFile& location)
{
    const CQSPathName path = PathOf(location);
    if (!path.path() || QSFileSysRemoveFile(path.fileSys(), path.path()) != 0)
        Raise(kQSErrorFailed);
}

} // namespace

OwnedCab CabinetFile::loadCab() const
{
    const FileStream opened = openStream(*this, kQSFileRead);
    return OwnedCab(opened.stream ? QSCabRead(opened.stream.get()) : nullptr);
}

void CabinetFile::saveCab(QSCab cabinet) const
{
    const OwnedCab stored = loadCab();
    if (!cabinet || QSCabNumKeys(cabinet) <= 0) {
        if (stored)
            Remove(*this);
    } else if (!stored || !QSCabEqual(stored.get(), cabinet)) {
        Write(*this, cabinet);
    }
}
