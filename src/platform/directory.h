// Folders by their plain names: listings, the working folder, and the plug-in's own.
#pragma once

#include "common/memory.h"

#include <quil/types.h>

#include <climits>

/// In the pattern "*" stands for any run of characters. Letters match in either case.
bool MatchName(const char* name, const char* pattern);

/// The folder, a slash and the name of each entry that matches, in order. None for a folder that
/// cannot be read.
miVector<miBasicString<char>> GetAllDirEntries(const char* folder, const char* pattern);

struct DirListing;

/// A walk over those entries, to be ended with `mdCloseDir`.
DirListing* mdReadDir(const char* folder, const char* pattern);
/// Null after the last entry. The strings are the listing's.
const char* mdReadNext(DirListing* listing);
void mdCloseDir(DirListing* listing) noexcept;

/// 0 for success, else -1.
int mdChdir(const char* folder);

/// The folder that holds the plug-in's library.
bool mdGetAppDir(char (&folder)[PATH_MAX]);
/// The plug-in's library, for the caller to release; null when the host does not tell.
QSPathName miCreatePathNameOfPluginBinary();
