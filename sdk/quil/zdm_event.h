/* What notify and track procedures are handed. Both are good only for the call. */
#ifndef QUIL_ZDM_EVENT_H
#define QUIL_ZDM_EVENT_H

#include "zdm_types.h"

QUIL_TABLE(ZDMNotifierSuite, "ZDM Notifier Suite", 2);

/* To an item: it was pressed, or one of its entries was chosen or took a click or key itself. */
static const char kZDMNotifyUserChanged[] = "ZDM User Changed Notifier";
/* To an edit text: the user changed its content. A host sends at least one of the two. */
static const char kZDMNotifyEntryTextChanged[] = "ZDM Entry Text Changed Notifier";
static const char kZDMNotifyIntermediateChanged[] = "ZDM Intermediate Changed Notifier";
/* To a dialog: the user moved it, or a plug-in set its bounds. */
static const char kZDMNotifyWindowMoved[] = "ZDM Window Moved By Drag";
static const char kZDMNotifyBoundsChanged[] = "ZDM Bounds Changed Notifier";

/* Null for news of a dialog. */
QUIL_SAFE_OP(ZDMNotifierSuite, 0, ZDMItemRef, ZDMNotifierGetItem, (ZDMNotifierRef notifier));
QUIL_SAFE_OP(ZDMNotifierSuite, 2, QSBool, ZDMNotifierIsNotifierType,
             (ZDMNotifierRef notifier, const char* type));

/* Input goes to the item, and from a list box on to its entry. The item acts on it as usual only if
 * each of their procedures calls the default tracking, and then once they have returned.
 *
 * A key stroke goes on to the dialog, unless a procedure answered 0 without the default tracking,
 * or the key is Enter and the item acts on it (a button or a multi-line edit text). Modifier keys
 * alone, and strokes with Alt, which are for mnemonics, are not tracked.
 */
QUIL_TABLE(ZDMTrackerSuite, "ZDM Tracker Suite", 1);

/* The customary answer of a procedure that leaves a key to the dialog alone. */
enum { kZDMTrackLeaveToDialog = 3 };

/* Only the pointer's first button is tracked. */
enum { kZDMActionKeyStroke = -15, kZDMActionPointerRelease = -2, kZDMActionPointerPress = 2 };

/* On the release that ends a double click. */
enum { kZDMModifierDoubleClick = 2048 };

/* Any other key is the character that it types, or 0. */
enum { kZDMKeyTab = 9, kZDMKeyEnter = 13, kZDMKeyHelp = 14, kZDMKeyEscape = 27, kZDMKeySpace = 32 };

/* In the coordinates of the item or entry that is tracked; (0, 0) for a key stroke. */
QUIL_SAFE_OP(ZDMTrackerSuite, 0, void, ZDMTrackerGetPoint,
             (ZDMTrackerRef tracker, ZDMPoint* point));
QUIL_SAFE_OP(ZDMTrackerSuite, 1, int32_t, ZDMTrackerGetAction, (ZDMTrackerRef tracker));
QUIL_SAFE_OP(ZDMTrackerSuite, 3, QSBool, ZDMTrackerTestAction,
             (ZDMTrackerRef tracker, int32_t action));
QUIL_SAFE_OP(ZDMTrackerSuite, 4, QSBool, ZDMTrackerTestModifier,
             (ZDMTrackerRef tracker, uint32_t modifier));
/* The key is in the low 16 bits. */
QUIL_SAFE_OP(ZDMTrackerSuite, 9, uint32_t, ZDMTrackerGetVirtualKey, (ZDMTrackerRef tracker));

#endif
