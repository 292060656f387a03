// Icon files out of the resources, by their names: "*.png" for an image, "*.bundle" for a bundle.
#pragma once

#include <quil/types.h>

/// A read stream for the caller to close, or null when there is no such resource.
QSStm mdGetIconDataFromName(const char* name);
/// Always null: icons have no numbers on this platform.
QSStm mdGetIconDataFromID(int32_t id);

/// A copy of the resource in a block for the caller to free, or null.
char* mdGetDataFromName(const char* name, uint32_t* size);
