/* Path names, files and folders.
 *
 * On this platform a path name is its zero-ended file name, in the encoding of platform strings,
 * and its device-independent ("DI") form is the same text. Every path name that an operation
 * answers is the caller's, to give back with QSFileSysReleasePathName.
 */
#ifndef QUIL_FILE_SYSTEM_H
#define QUIL_FILE_SYSTEM_H

#include "tables.h"

/* 0 for success, else the C library's error number. */
typedef int32_t QSFileError;

struct QSFileSysRec {
    uint32_t size;
    QSProc reserved[18];
    QSAtom (*getName)(void); /* may be null */
};
QUIL_OFFSET_32(struct QSFileSysRec, getName, 76);

QUIL_SAFE_OP(QuilSupportTable, 30, QSFileSys, QSGetDefaultFileSys, (void));

/* Null for an unknown kind and for an empty or missing name. By the string of the atom `kind`:
 *
 *   kind                        spec                 more
 *   "Cstring", "DIPath"         const char*          QSPathName of a folder to start from, or null
 *   "FolderPathName"            QSPathName, a folder const char*, a name inside it
 *   "FolderPathNameWithQSText"  QSPathName, a folder QSText, a name inside it
 */
QUIL_OP(QuilSupportTable, 31, QSPathName, QSFileSysPathFromSpec,
        (QSFileSys fileSys, QSAtom kind, const void* spec, const void* more));
QUIL_OP(QuilSupportTable, 32, QSPathName, QSFileSysPathFromDIPathText,
        (QSFileSys fileSys, QSText text, QSPathName relativeTo));
QUIL_OP(QuilSupportTable, 33, QSPathName, QSFileSysCopyPathName,
        (QSFileSys fileSys, QSPathName path));
/* Null for the root. */
QUIL_OP(QuilSupportTable, 34, QSPathName, QSFileSysGetParent, (QSFileSys fileSys, QSPathName path));
/* An unused name beside `sibling` or, for null, in the temporary folder. Nothing is created. */
QUIL_OP(QuilSupportTable, 35, QSPathName, QSFileSysGetTempPathName,
        (QSFileSys fileSys, QSPathName sibling));
QUIL_SAFE_OP(QuilSupportTable, 36, void, QSFileSysReleasePathName,
             (QSFileSys fileSys, QSPathName path));

/* These two answer a block for the caller to free. `relativeTo` is a folder, or null. */
QUIL_OP(QuilSupportTable, 40, char*, QSFileSysDIPathFromPath,
        (QSFileSys fileSys, QSPathName path, QSPathName relativeTo));
QUIL_OP(QuilSupportTable, 41, char*, QSFileSysURLFromPath, (QSFileSys fileSys, QSPathName path));
QUIL_OP(QuilSupportTable, 42, QSFileError, QSFileSysGetDIPathText,
        (QSFileSys fileSys, QSPathName path, QSPathName relativeTo, QSText out));
QUIL_OP(QuilSupportTable, 43, QSFileError, QSFileSysGetDisplayText,
        (QSFileSys fileSys, QSPathName path, QSText out));
/* The last component. A name that does not fit into the buffer is an error. */
QUIL_OP(QuilSupportTable, 44, QSFileError, QSFileSysGetNameAsText,
        (QSFileSys fileSys, QSPathName path, QSText out));
QUIL_OP(QuilSupportTable, 45, QSFileError, QSFileSysGetNameAsString,
        (QSFileSys fileSys, QSPathName path, char* buffer, int32_t size));

/* Splits the last component at its last point, into blocks for the caller to free; `extension`
 * receives null when there is none. A list of `count` known extensions limits what counts as one.
 */
QUIL_OP(QuilViewTable, 80, QSBool, QVPathGetBaseNameAndExt,
        (QSFileSys fileSys, QSPathName path, int32_t count, const char* const* known, char** base,
         char** extension));
QUIL_OP(QuilViewTable, 81, QSBool, QVPathGetBaseNameAndExtText,
        (QSFileSys fileSys, QSPathName path, int32_t count, const char* const* known, QSText base,
         char** extension));

/* A path in the form that the platform's own calls take. The one kind is "Cstring". */
typedef struct QSPlatformPathRec* QSPlatformPath;
QUIL_OP(QuilSupportTable, 46, QSFileError, QSFileSysAcquirePlatformPath,
        (QSFileSys fileSys, QSPathName path, QSAtom kind, QSPlatformPath* out));
QUIL_SAFE_OP(QuilSupportTable, 47, const char*, QSPlatformPathGetCString, (QSPlatformPath path));
QUIL_SAFE_OP(QuilSupportTable, 48, void, QSFileSysReleasePlatformPath,
             (QSFileSys fileSys, QSPlatformPath path));

enum { kQSItemFile = 0, kQSItemFolder = 1, kQSItemOther = 2 };

typedef struct QSFileSysItemProps {
    uint32_t size; /* set by the caller */
    QSBool exists;
    uint16_t type;
    uint32_t reserved[16];
} QSFileSysItemProps;
QUIL_OFFSET_32(QSFileSysItemProps, type, 6);
QUIL_SIZE_32(QSFileSysItemProps, 72);

/* That nothing has this name is no error. */
QUIL_OP(QuilSupportTable, 50, QSFileError, QSFileSysGetItemProps,
        (QSFileSys fileSys, QSPathName path, QSFileSysItemProps* props));
/* That the folder exists already is an error. */
QUIL_OP(QuilSupportTable, 51, QSFileError, QSFileSysCreateFolder,
        (QSFileSys fileSys, QSPathName path, QSBool withParents));
/* Only an empty one. */
QUIL_OP(QuilSupportTable, 52, QSFileError, QSFileSysRemoveFolder,
        (QSFileSys fileSys, QSPathName path));
QUIL_OP(QuilSupportTable, 53, QSFileError, QSFileSysRemoveFile,
        (QSFileSys fileSys, QSPathName path));
/* Files have no such codes on this platform: none is kept, and both read as 0. */
QUIL_SAFE_OP(QuilSupportTable, 54, void, QSFileSysSetTypeAndCreator,
             (QSFileSys fileSys, QSPathName path, uint32_t type, uint32_t creator));
QUIL_SAFE_OP(QuilSupportTable, 55, void, QSFileSysGetTypeAndCreator,
             (QSFileSys fileSys, QSPathName path, uint32_t* type, uint32_t* creator));

/* The items of one folder, by name. A link to a folder is kQSItemOther here, so that a walk down a
 * tree cannot run in a circle. The iterator is null when there is no first item.
 */
typedef struct QSFolderIteratorRec* QSFolderIterator;
QUIL_OP(QuilSupportTable, 56, QSFolderIterator, QSFileSysFirstFolderItem,
        (QSFileSys fileSys, QSPathName folder, QSFileSysItemProps* props, QSPathName* item));
QUIL_OP(QuilSupportTable, 57, QSBool, QSFileSysNextFolderItem,
        (QSFileSys fileSys, QSFolderIterator iterator, QSFileSysItemProps* props,
         QSPathName* item));
QUIL_SAFE_OP(QuilSupportTable, 58, void, QSFileSysEndFolderItems,
             (QSFileSys fileSys, QSFolderIterator iterator));

/* The bits of a mode. Opening never shortens a file, and one that can be written can be read. */
enum { kQSFileRead = 1, kQSFileWrite = 2, kQSFileCreate = 4 };

QUIL_OP(QuilSupportTable, 60, QSFileError, QSFileSysOpenFile,
        (QSFileSys fileSys, QSPathName path, uint16_t mode, QSFile* file));
QUIL_SAFE_OP(QuilSupportTable, 61, void, QSFileClose, (QSFile file));
QUIL_SAFE_OP(QuilSupportTable, 62, QSFileSys, QSFileGetFileSys, (QSFile file));
QUIL_OP(QuilSupportTable, 63, QSPathName, QSFileAcquirePathName, (QSFile file));
QUIL_OP(QuilSupportTable, 64, int32_t, QSFileGetPos, (QSFile file));
QUIL_OP(QuilSupportTable, 65, void, QSFileSetPos, (QSFile file, int32_t position));
QUIL_OP(QuilSupportTable, 66, int32_t, QSFileGetEOF, (QSFile file));
QUIL_OP(QuilSupportTable, 67, void, QSFileSetEOF, (QSFile file, int32_t length));
/* Both answer the number of bytes; a read is short only at the end of the file. */
QUIL_OP(QuilSupportTable, 68, int32_t, QSFileRead, (QSFile file, char* buffer, int32_t count));
QUIL_OP(QuilSupportTable, 69, int32_t, QSFileWrite,
        (QSFile file, const char* bytes, int32_t count));
QUIL_OP(QuilSupportTable, 70, void, QSFileFlush, (QSFile file));

/* While it is set, a read waits for bytes that have not arrived yet instead of raising. */
enum { kQSFileWaitForBytes = 0x1000 };
/* Changes the flags in `mask` and answers all flags as they were. */
QUIL_SAFE_OP(QuilSupportTable, 71, uint32_t, QSFileSetFlags,
             (QSFile file, uint32_t flags, uint32_t mask));

/* A special folder is named by a category and a number. */
enum { kQVCategoryUser = 0, kQVCategoryApplication = 1 };
enum {
    kQVFolderPreferences = 2,
    kQVFolderDocuments = 4,
    kQVFolderDictionaries = 7,
    kQVFolderTemporary = 11
};

/* A folder that is missing and not to be created is an error. After an error the path is null. */
QUIL_OP(QuilViewTable, 82, QSFileError, QVAppGetSpecialFolder,
        (int32_t category, int32_t folder, QSBool create, QSFileSys* fileSys, QSPathName* path));
/* A name inside a special folder that exists; the file itself need not. */
QUIL_OP(QuilViewTable, 83, QSFileError, QVAppGetSpecialFile,
        (int32_t category, int32_t folder, const char* name, QSFileSys* fileSys, QSPathName* path));
QUIL_OP(QuilViewTable, 84, QSFileError, QVAppGetSpecialFileText,
        (int32_t category, int32_t folder, QSText name, QSFileSys* fileSys, QSPathName* path));
/* The same in one of the user's folders, which is created when missing. Answers true for success.
 */
QUIL_OP(QuilViewTable, 85, QSBool, QVAppGetUserDataFile,
        (int32_t folder, QSText name, QSFileSys* fileSys, QSPathName* path));

typedef struct QVChooseFolderParams {
    uint32_t size; /* set by the caller */
    uint32_t reserved[13];
} QVChooseFolderParams;
QUIL_SIZE_32(QVChooseFolderParams, 56);

/* Asks the user for a folder. False when none was chosen, or there is no display to ask on. */
QUIL_OP(QuilViewTable, 86, QSBool, QVAppChooseFolder,
        (const QVChooseFolderParams* params, QSFileSys* fileSys, QSPathName* path));

#endif
