/* The items of a dialog: its buttons, texts, lists and pictures. */
#ifndef QUIL_ZDM_ITEM_H
#define QUIL_ZDM_ITEM_H

#include "zdm_types.h"

QUIL_TABLE(ZDMItemSuite, "ZDM Item Suite", 9);

typedef int32_t (*ZDMItemInitHandler)(ZDMItemRef item);
typedef void (*ZDMItemDrawHandler)(ZDMItemRef item, ZDMDrawerRef drawer);
typedef QSBool (*ZDMItemTrackHandler)(ZDMItemRef item, ZDMTrackerRef tracker);
typedef void (*ZDMItemNotifyHandler)(ZDMItemRef item, ZDMNotifierRef notifier);
typedef void (*ZDMItemDestroyHandler)(ZDMItemRef item);

/* The types of item. */
static const char kZDMTypeButton[] = "ZDM Button Type";
static const char kZDMTypeCheckBox[] = "ZDM Check Box Type";
static const char kZDMTypeCluster[] = "ZDM Cluster Type";
static const char kZDMTypeEditText[] = "ZDM Edit Text Type";
static const char kZDMTypeHierarchyListBox[] = "ZDM Hierarchy List Box Type";
static const char kZDMTypeItemGroup[] = "ZDM Item Group Type";
static const char kZDMTypeListBox[] = "ZDM List Box Type";
static const char kZDMTypeMultiLineEditText[] = "ZDM Multi-Line Edit Text Type";
static const char kZDMTypePicture[] = "ZDM Picture Type";
static const char kZDMTypePictureButton[] = "ZDM Picture Button Type";
static const char kZDMTypePopupList[] = "ZDM Popup List Type";
static const char kZDMTypeScrollingPopupList[] = "ZDM Scrolling Popup List Type";
static const char kZDMTypeStaticText[] = "ZDM Static Text Type";
/* Popups that can be typed in; the stand-in host makes neither. */
static const char kZDMTypeTextEditPopup[] = "ZDM Text Edit Popup Type";
static const char kZDMTypeTextEditScrollingPopup[] = "ZDM Text Edit Scrolling Popup Type";

/* The option of a list box in which several entries may be selected. */
enum { kZDMOptionSelectSeveral = 1 };

/* Null for a type that the host does not make, and when `init`, which may be null, fails. */
QUIL_OP(ZDMItemSuite, 0, ZDMItemRef, ZDMItemCreate,
        (ZDMDialogRef dialog, int32_t id, const char* type, const QSRect* bounds,
         ZDMItemInitHandler init, void* data, uint32_t options));
/* Runs its destroy procedure and those of its entries. A cluster takes its items with it. */
QUIL_SAFE_OP(ZDMItemSuite, 1, void, ZDMItemDestroy, (ZDMItemRef item));

QUIL_SAFE_OP(ZDMItemSuite, 2, void, ZDMItemSetDrawProc,
             (ZDMItemRef item, ZDMItemDrawHandler procedure));
QUIL_SAFE_OP(ZDMItemSuite, 4, void, ZDMItemDefaultDraw, (ZDMItemRef item, ZDMDrawerRef drawer));
QUIL_SAFE_OP(ZDMItemSuite, 5, void, ZDMItemSetTrackProc,
             (ZDMItemRef item, ZDMItemTrackHandler procedure));
QUIL_SAFE_OP(ZDMItemSuite, 7, QSBool, ZDMItemDefaultTrack,
             (ZDMItemRef item, ZDMTrackerRef tracker));
QUIL_SAFE_OP(ZDMItemSuite, 10, void, ZDMItemSetNotifyProc,
             (ZDMItemRef item, ZDMItemNotifyHandler procedure));
/* Ends the modal run when the default or the cancel item was pressed; no other item does. */
QUIL_SAFE_OP(ZDMItemSuite, 12, void, ZDMItemDefaultNotify,
             (ZDMItemRef item, ZDMNotifierRef notifier));
QUIL_SAFE_OP(ZDMItemSuite, 16, void, ZDMItemSetDestroyProc,
             (ZDMItemRef item, ZDMItemDestroyHandler procedure));
QUIL_SAFE_OP(ZDMItemSuite, 20, void, ZDMItemSetUserData, (ZDMItemRef item, void* data));
QUIL_SAFE_OP(ZDMItemSuite, 21, void*, ZDMItemGetUserData, (ZDMItemRef item));

QUIL_SAFE_OP(ZDMItemSuite, 22, int32_t, ZDMItemGetID, (ZDMItemRef item));
/* Null for an item that was moved into a window of the host's own. */
QUIL_SAFE_OP(ZDMItemSuite, 23, ZDMDialogRef, ZDMItemGetDialog, (ZDMItemRef item));
/* Null unless the item is a list box or a popup. */
QUIL_SAFE_OP(ZDMItemSuite, 25, ZDMListRef, ZDMItemGetList, (ZDMItemRef item));
/* Null unless the item is a hierarchy list box. */
QUIL_SAFE_OP(ZDMItemSuite, 131, ZDMHierarchyListRef, ZDMItemGetHierarchyList, (ZDMItemRef item));
QUIL_SAFE_OP(ZDMItemSuite, 30, const char*, ZDMItemGetItemType, (ZDMItemRef item));
QUIL_SAFE_OP(ZDMItemSuite, 32, uint32_t, ZDMItemGetItemOptions, (ZDMItemRef item));

QUIL_SAFE_OP(ZDMItemSuite, 33, void, ZDMItemShow, (ZDMItemRef item, QSBool show));
QUIL_SAFE_OP(ZDMItemSuite, 35, void, ZDMItemEnable, (ZDMItemRef item, QSBool enable));
QUIL_SAFE_OP(ZDMItemSuite, 36, QSBool, ZDMItemIsEnabled, (ZDMItemRef item));
/* Gives an enabled item the keyboard focus, or takes it away. */
QUIL_SAFE_OP(ZDMItemSuite, 37, void, ZDMItemActivate, (ZDMItemRef item, QSBool activate));

/* The item's size, as a rectangle at (0, 0). */
QUIL_SAFE_OP(ZDMItemSuite, 42, void, ZDMItemGetLocalRect, (ZDMItemRef item, QSRect* rect));
/* Bounds are in the dialog's coordinates. Setting them moves no other item. */
QUIL_SAFE_OP(ZDMItemSuite, 43, void, ZDMItemSetBoundsRect, (ZDMItemRef item, const QSRect* bounds));
QUIL_SAFE_OP(ZDMItemSuite, 44, void, ZDMItemGetBoundsRect, (ZDMItemRef item, QSRect* bounds));
/* The first asks for a redraw; the second carries out at once those that were asked for. */
QUIL_SAFE_OP(ZDMItemSuite, 52, void, ZDMItemInvalidate, (ZDMItemRef item));
QUIL_SAFE_OP(ZDMItemSuite, 54, void, ZDMItemUpdate, (ZDMItemRef item));
/* A hint that the item's draw procedure gives it its whole look. */
QUIL_SAFE_OP(ZDMItemSuite, 155, void, ZDMItemSetDrawsItself, (ZDMItemRef item, QSBool drawsItself));

QUIL_SAFE_OP(ZDMItemSuite, 74, ZDMFont, ZDMItemGetFont, (ZDMItemRef item));
/* The caption, or the content of an edit text. */
QUIL_OP(ZDMItemSuite, 76, void, ZDMItemSetTextW, (ZDMItemRef item, const uint16_t* text));
QUIL_OP(ZDMItemSuite, 78, void, ZDMItemGetTextW,
        (ZDMItemRef item, uint16_t* buffer, int32_t capacity));
QUIL_SAFE_OP(ZDMItemSuite, 80, int32_t, ZDMItemGetTextLengthW, (ZDMItemRef item));
/* Typing and pasting stop at the limit; a text that the plug-in sets is not cut. */
QUIL_SAFE_OP(ZDMItemSuite, 81, void, ZDMItemSetMaxTextLength, (ZDMItemRef item, int32_t length));
QUIL_SAFE_OP(ZDMItemSuite, 83, void, ZDMItemSelectAll, (ZDMItemRef item));
/* Selects [start, end) and scrolls it into view. */
QUIL_SAFE_OP(ZDMItemSuite, 84, void, ZDMItemSetSelectionRange,
             (ZDMItemRef item, int32_t start, int32_t end));

/* The state of a check box. */
QUIL_SAFE_OP(ZDMItemSuite, 92, void, ZDMItemSetBooleanValue, (ZDMItemRef item, QSBool value));
QUIL_SAFE_OP(ZDMItemSuite, 93, QSBool, ZDMItemGetBooleanValue, (ZDMItemRef item));

#endif
