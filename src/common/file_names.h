// File names as plain strings, and temporary files.
#pragma once

#include "common/estr.h"

#include <quil/types.h>

bool miIsValidDOSChar(char c);
/// Whether the path is made of short names: up to 9 characters after a slash, 4 after a point, and
/// 3 at the start, where a drive stands.
bool miIsValidDOSPath(const char* path);
/// The same for a relative device-independent path, whose first name is like any other.
bool miIsValidDOSDIPath(const char* path);

/// Splits the path in place. A folder or extension that it does not have is null.
void miFNBreak(char* path, char** folder, char** name, char** extension);
/// Writes the path with those of its parts replaced that are given. `out` must be large enough.
void miFNDerive(const char* path, const char* folder, const char* name, const char* extension,
                char* out);

/// Resolves the "." and ".." between slashes, in place. A ".." with nothing to cancel stays.
void miSubstituteDots(char* path);

/// The device-independent form.
void miQSPathNameToString(QSPathName path, QSFileSys fileSys, _EStrRec* out);

/// A path for the last component of `name` in a new temporary folder, or null. The file itself is
/// not created.
QSPathName miCreateQSTempFile(QSText name);
QSPathName miCreateTempFile(const char* name);
/// Removes such a file with its folder, and releases the path.
void miDestroyTempFile(QSPathName file);
