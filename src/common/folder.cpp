/*
 * Each object steps through one folder, and its mChild walks the current item when that is a
 * folder. Next lets the child finish before it moves on: a folder A holding x, followed by B,
 * gives A, x, B. First must come before Next.
 */
#include "common/folder.h"

#include "hostapi/call.h"

void CQSFolder::EndItems::operator()(QSFolderIterator iterator) const noexcept
{
    QSFileSysEndFolderItems(fileSys, iterator);
}

void CQSFolder::Reset()
{
    // The child borrows the path of its folder from mItem, so it has to go first.
    mChild.reset();
    *this = CQSFolder();
}

bool CQSFolder::First(QSFileSys fileSys, QSPathName folder)
{
    Reset();
    if (!folder)
        return false;
    if (!fileSys)
        fileSys = QSGetDefaultFileSys();

    QSPathName item = nullptr;
    mIterator = {QSFileSysFirstFolderItem(fileSys, folder, &mProps, &item), EndItems{fileSys}};
    mItem.put(item, fileSys);
    mFolder = folder;
    return mIterator != nullptr;
}

bool CQSFolder::Next()
{
    if (!mIterator)
        return false;
    if (mChild ? mChild->Next() : Descend())
        return true;
    mChild.reset();
    return NextSibling();
}

bool CQSFolder::Descend()
{
    if (!IsFolder())
        return false;
    mChild = std::make_unique<CQSFolder>();
    return mChild->First(FileSys(), mItem.path());
}

bool CQSFolder::NextSibling()
{
    QSPathName item = nullptr;
    const bool found = QSFileSysNextFolderItem(FileSys(), mIterator.get(), &mProps, &item);
    mItem.put(item, FileSys());
    return found;
}

QSBool CQSFolder::EnumFolderItems(QSFileSys fileSys, QSPathName folder, EnumProc visit,
                                  void* clientData, bool recurse)
{
    for (bool more = First(fileSys, folder); more; more = recurse ? Next() : NextSibling()) {
        // The visitor gets a copy, so it cannot change the type by which Next decides whether to
        // descend.
        QSFileSysItemProps props = GetProps();
        if (const QSBool answer = visit(FileSys(), GetItem(), &props, clientData))
            return answer;
    }
    return 0;
}
