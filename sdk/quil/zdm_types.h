/* What the suites of the dialog manager (zdm_*.h) and of the toolkit beneath it (uit_*.h) share.
 *
 * Procedures. A dialog, an item and the entries of a list can each be given five procedures. A null
 * one stands for the default. A procedure may destroy the very object that it was called for.
 *   init     runs once, with the creation data as user data. Any answer but 0 fails the creation.
 *   draw     draws over what the manager has drawn.
 *   track    sees the user's input first; see zdm_event.h.
 *   notify   hears what the user did. What a plug-in does to an item is not reported to it.
 *   destroy  runs while the object, and everything in it, is still whole.
 *
 * Texts are zero-ended UTF-16 in the machine's order; lengths, limits and offsets count its units.
 * A ...GetTextW operation writes at most `capacity` units, the zero included. In a caption "&"
 * marks the mnemonic letter and "&&" stands for an ampersand.
 *
 * Given a null reference, a QUIL_SAFE_OP does nothing and answers zero; a QUIL_OP raises.
 */
#ifndef QUIL_ZDM_TYPES_H
#define QUIL_ZDM_TYPES_H

#include "operation.h"

typedef struct _Opaque_ZDMDialog* ZDMDialogRef;
typedef struct _Opaque_ZDMItem* ZDMItemRef;
typedef struct _Opaque_ZDMList* ZDMListRef;
typedef struct _Opaque_ZDMEntry* ZDMEntryRef;
typedef struct _Opaque_ZDMHierarchyList* ZDMHierarchyListRef;
typedef struct _Opaque_ZDMListEntry* ZDMListEntryRef;
typedef struct _Opaque_ZDMNotifier* ZDMNotifierRef;
typedef struct _Opaque_ZDMTracker* ZDMTrackerRef;
typedef struct _Opaque_ZDMDrawer* ZDMDrawerRef;
typedef struct _Opaque_ZDMImage* ZDMImageRef;
typedef struct _Opaque_UITItem* UITItemRef;

/* A place to draw, in the coordinates of a dialog. */
typedef struct _Opaque_ZDMPort* ZDMPortRef;

/* A window of the desktop's own toolkit: a GtkWindow. */
typedef void* ZDMPlatformWindow;

typedef int32_t ZDMFont;
enum { kZDMDialogFont = 0 };

typedef struct ZDMPoint {
    int32_t x, y;
} ZDMPoint;

/* Each component from 0 to 65535. */
typedef struct QSRGBColor {
    uint16_t red, green, blue;
} QSRGBColor;

/* Four characters as a number, the first in the highest byte. */
#define ZDM_CODE(a, b, c, d) ((int32_t)((a) << 24 | (b) << 16 | (c) << 8 | (d)))

/* An item's id is a small number or a code. */
enum {
    kZDMFirstItem = -1, /* for ZDMDialogGetItem */
    kZDMNoItem = 0,
    kZDMItemOK = 1,
    kZDMItemCancel = 2,
    kZDMItemHelp = 4,
    kZDMItemRoot = ZDM_CODE('r', 'o', 'o', 't')
};

enum { kZDMNoError = 0, kZDMErrorParameter = ZDM_CODE('P', 'A', 'R', 'M') };

#endif
