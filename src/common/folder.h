// A depth-first walk of a folder of the host: each folder comes before what it holds.
#pragma once

#include "common/memory.h"
#include "common/path_name.h"

#include <quil/file_system.h>

#include <memory>

class CQSFolder : public CmiAlloc {
public:
    /// Answers anything but 0 to stop.
    using EnumProc = QSBool (*)(QSFileSys fileSys, QSPathName item, QSFileSysItemProps* props,
                                void* clientData);

    void Reset();

    /// Whether there is an item. The folder must outlive the walk.
    bool First(QSFileSys fileSys, QSPathName folder);
    bool Next();

    /// The current item and the folder that holds it, which stay the walk's own.
    QSPathName GetFolder() const { return Deepest().mFolder; }
    QSPathName GetItem() const { return Deepest().mItem.path(); }
    const QSFileSysItemProps& GetProps() const { return Deepest().mProps; }
    bool IsFile() const { return GetProps().type == kQSItemFile; }
    bool IsFolder() const { return GetProps().type == kQSItemFolder; }

    /// The answer with which `visit` stopped the walk, or 0.
    QSBool EnumFolderItems(QSFileSys fileSys, QSPathName folder, EnumProc visit, void* clientData,
                           bool recurse);

private:
    struct EndItems {
        QSFileSys fileSys;
        void operator()(QSFolderIterator iterator) const noexcept;
    };

    const CQSFolder& Deepest() const { return mChild ? mChild->Deepest() : *this; }
    QSFileSys FileSys() const { return mIterator.get_deleter().fileSys; }
    bool Descend();
    bool NextSibling();

    QSFileSysItemProps mProps = NewItemProps();
    QSPathName mFolder = nullptr;
    CQSPathName mItem;
    std::unique_ptr<QSFolderIteratorRec, EndItems> mIterator{nullptr, EndItems{nullptr}};
    /// Walks `mItem` while the current item is inside it.
    std::unique_ptr<CQSFolder> mChild;
};
