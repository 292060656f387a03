/* The strings, layouts and icons that a library carries, and how the host reads them. */
#ifndef QUIL_RESOURCE_H
#define QUIL_RESOURCE_H

#include "suite.h"

/* The types of resource. */
#define QUIL_RESOURCE_STRINGS "ZDCT"
#define QUIL_RESOURCE_LAYOUT "EXVW"
#define QUIL_RESOURCE_IMAGE "PNGI"
#define QUIL_RESOURCE_ICON_BUNDLE "BNDL"

/* A dictionary of strings begins with this, without its terminator. All integers are big-endian:
 *
 *   u32        N, the number of indexed entries
 *   u32 x N    for each of them, twice its position among the entries, counted from 1; ascending
 *   u32 x 2M   the lengths in bytes of each entry's key and text; the last entry is indexed
 *   u16 x N    a serial number for each indexed entry, ascending
 *   the M entries: the key in ASCII, without "$$$", then the text in UTF-16BE
 */
#define QUIL_STRINGS_SIGNATURE "ZString Binary Format\x01\x05\x00"

/* An entry of a library's resource table. */
typedef struct ZdbResourceRec {
    uint32_t id;
    char type[255];
    char name[255];
    uint32_t size;
    const char* dataObject; /* the name under which the library exports the bytes */
} ZdbResourceRec;
QUIL_OFFSET_32(ZdbResourceRec, name, 259);
QUIL_OFFSET_32(ZdbResourceRec, size, 516);
QUIL_SIZE_32(ZdbResourceRec, 524);

typedef const ZdbResourceRec* ZdbResource;
/* Answers 0 to stop the walk. */
typedef int32_t (*ZdbEnumProc)(void* context, const char* type, uint32_t id, void* clientData);

/* What a library with resources exports. */
#ifdef __cplusplus
extern "C" {
#endif

/* The first entry with the id, or null. A type or name that is given must match, in either case. */
ZdbResource _localFindResource(void* library, uint32_t id, const char* type, const char* name);
/* The name of the entry's data object. */
const char* _localLoadResource(void* library, ZdbResource resource);
uint32_t _localSizeOfResource(void* library, ZdbResource resource);
/* Visits the entries of exactly that type. Answers 1 when it was stopped, else the last answer of
 * `visit`, or 0 when there was none.
 */
int32_t _enumResourcesInType(void* context, const char* type, ZdbEnumProc visit, void* clientData);

#ifdef __cplusplus
}
#endif

/* The resource access library. `library` is a handle of the dynamic loader. */
QUIL_SAFE_OP(QuilViewBramblewickTable, 10, ZdbResource, ZdbFindResource,
             (void* library, uint32_t id, const char* type, const char* name));
QUIL_SAFE_OP(QuilViewBramblewickTable, 11, uint32_t, ZdbSizeofResource,
             (void* library, ZdbResource resource));
/* The bytes stay the library's. */
QUIL_SAFE_OP(QuilViewBramblewickTable, 12, const void*, ZdbLoadResource,
             (void* library, ZdbResource resource));

/* A plug-in's way to its resources. It lasts as long as the plug-in. */
typedef struct BWAccessRec* BWAccessRef;

QUIL_TABLE(BWAccessSuite, "BW Access Suite", 3);
QUIL_SAFE_OP(BWAccessSuite, 7, BWAccessRef, BWGetPluginAccess, (BWPluginRef plugIn));

/* Sets `text` to the string of a key that begins with "$$$": one that was added, else the one in
 * the plug-in's resource context, else the one in its own library. False when there is none.
 */
QUIL_OP(QuilViewBramblewickTable, 13, QSBool, QVZStringLookup,
        (BWAccessRef access, const char* key, QSText text));
QUIL_OP(QuilViewBramblewickTable, 14, void, QVZStringAdd, (const char* key, QSText text));

#endif
