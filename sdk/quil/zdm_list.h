/* The list of a list box or popup, and its entries. A list lives as long as its item.
 *
 * The active entry is the one that a popup shows, or the selected one that the keyboard acts on in
 * a list box. In a popup, selecting an entry and making it active are the same.
 */
#ifndef QUIL_ZDM_LIST_H
#define QUIL_ZDM_LIST_H

#include "zdm_types.h"

QUIL_TABLE(ZDMListSuite, "ZDM List Suite", 4);

typedef void (*ZDMEntryDrawHandler)(ZDMEntryRef entry, ZDMDrawerRef drawer);
typedef QSBool (*ZDMEntryTrackHandler)(ZDMEntryRef entry, ZDMTrackerRef tracker);
typedef void (*ZDMEntryNotifyHandler)(ZDMEntryRef entry, ZDMNotifierRef notifier);
typedef void (*ZDMEntryDestroyHandler)(ZDMEntryRef entry);

/* As an index to insert at; any index past the end does the same. */
enum { kZDMListAppend = -1 };

/* A list's flags are hints. This one says that its entries act on clicks and keys themselves. */
static const uint32_t kZDMListEntriesTakeInput = 0x80000000u;

QUIL_SAFE_OP(ZDMListSuite, 2, ZDMItemRef, ZDMListGetItem, (ZDMListRef list));
QUIL_SAFE_OP(ZDMListSuite, 3, void, ZDMListSetUserData, (ZDMListRef list, void* data));
QUIL_SAFE_OP(ZDMListSuite, 4, void*, ZDMListGetUserData, (ZDMListRef list));
QUIL_SAFE_OP(ZDMListSuite, 31, void, ZDMListSetFlags, (ZDMListRef list, uint32_t flags));
QUIL_SAFE_OP(ZDMListSuite, 32, uint32_t, ZDMListGetFlags, (ZDMListRef list));

/* These serve every entry of the list. Only the entries of a list box are drawn and tracked: the
 * enabled one under the pointer, or for a key the active one. An entry is notified, before its item
 * is, when the user has made it the active one.
 */
QUIL_SAFE_OP(ZDMListSuite, 7, void, ZDMListSetEntryDrawProc,
             (ZDMListRef list, ZDMEntryDrawHandler procedure));
QUIL_SAFE_OP(ZDMListSuite, 9, void, ZDMListSetEntryTrackProc,
             (ZDMListRef list, ZDMEntryTrackHandler procedure));
QUIL_SAFE_OP(ZDMListSuite, 11, void, ZDMListSetEntryNotifyProc,
             (ZDMListRef list, ZDMEntryNotifyHandler procedure));
QUIL_SAFE_OP(ZDMListSuite, 13, void, ZDMListSetEntryDestroyProc,
             (ZDMListRef list, ZDMEntryDestroyHandler procedure));

QUIL_OP(ZDMListSuite, 21, ZDMEntryRef, ZDMListInsertEntry, (ZDMListRef list, int32_t index));
/* Runs the entry's destroy procedure. */
QUIL_SAFE_OP(ZDMListSuite, 22, void, ZDMListRemoveEntry, (ZDMListRef list, int32_t index));
QUIL_SAFE_OP(ZDMListSuite, 29, int32_t, ZDMListNumberOfEntries, (ZDMListRef list));
QUIL_SAFE_OP(ZDMListSuite, 30, int32_t, ZDMListNumberOfSelectedEntries, (ZDMListRef list));

/* These answer null when there is no such entry. */
QUIL_SAFE_OP(ZDMListSuite, 24, ZDMEntryRef, ZDMListIndexEntry, (ZDMListRef list, int32_t index));
QUIL_SAFE_OP(ZDMListSuite, 27, ZDMEntryRef, ZDMListGetActiveEntry, (ZDMListRef list));
QUIL_SAFE_OP(ZDMListSuite, 28, ZDMEntryRef, ZDMListIndexSelectedEntry,
             (ZDMListRef list, int32_t n));
QUIL_SAFE_OP(ZDMListSuite, 38, ZDMEntryRef, ZDMListFindEntryW,
             (ZDMListRef list, const uint16_t* text));

QUIL_TABLE(ZDMEntrySuite, "ZDM Entry Suite", 6);

/* Appends an entry. */
QUIL_OP(ZDMEntrySuite, 0, ZDMEntryRef, ZDMEntryCreate, (ZDMListRef list));
/* For the entry's owner, who needs no telling: the destroy procedure does not run. */
QUIL_SAFE_OP(ZDMEntrySuite, 1, void, ZDMEntryDestroy, (ZDMEntryRef entry));
QUIL_SAFE_OP(ZDMEntrySuite, 2, void, ZDMEntryDefaultDraw, (ZDMEntryRef entry, ZDMDrawerRef drawer));
QUIL_SAFE_OP(ZDMEntrySuite, 3, QSBool, ZDMEntryDefaultTrack,
             (ZDMEntryRef entry, ZDMTrackerRef tracker));
QUIL_SAFE_OP(ZDMEntrySuite, 4, void, ZDMEntryDefaultNotify,
             (ZDMEntryRef entry, ZDMNotifierRef notifier));
/* -1 for a null entry. */
QUIL_SAFE_OP(ZDMEntrySuite, 6, int32_t, ZDMEntryGetIndex, (ZDMEntryRef entry));
QUIL_SAFE_OP(ZDMEntrySuite, 7, ZDMListRef, ZDMEntryGetList, (ZDMEntryRef entry));
QUIL_SAFE_OP(ZDMEntrySuite, 10, void, ZDMEntrySetUserData, (ZDMEntryRef entry, void* data));
QUIL_SAFE_OP(ZDMEntrySuite, 11, void*, ZDMEntryGetUserData, (ZDMEntryRef entry));
/* Selecting scrolls the entry into view. */
QUIL_SAFE_OP(ZDMEntrySuite, 12, void, ZDMEntrySelect, (ZDMEntryRef entry, QSBool select));
QUIL_SAFE_OP(ZDMEntrySuite, 13, QSBool, ZDMEntryIsSelected, (ZDMEntryRef entry));
QUIL_SAFE_OP(ZDMEntrySuite, 18, void, ZDMEntryActivate, (ZDMEntryRef entry, QSBool activate));
/* The user can choose neither a disabled entry nor a separator. */
QUIL_SAFE_OP(ZDMEntrySuite, 16, void, ZDMEntryEnable, (ZDMEntryRef entry, QSBool enable));
QUIL_SAFE_OP(ZDMEntrySuite, 22, void, ZDMEntryMakeSeparator, (ZDMEntryRef entry, QSBool separator));
QUIL_OP(ZDMEntrySuite, 46, void, ZDMEntrySetTextW, (ZDMEntryRef entry, const uint16_t* text));
QUIL_OP(ZDMEntrySuite, 48, void, ZDMEntryGetTextW,
        (ZDMEntryRef entry, uint16_t* buffer, int32_t capacity));
QUIL_SAFE_OP(ZDMEntrySuite, 50, int32_t, ZDMEntryGetTextLengthW, (ZDMEntryRef entry));

#endif
