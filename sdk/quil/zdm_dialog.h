/* Dialogs. They are built from layouts; see zdm_layout.h. */
#ifndef QUIL_ZDM_DIALOG_H
#define QUIL_ZDM_DIALOG_H

#include "zdm_types.h"

QUIL_TABLE(ZDMDialogSuite, "ZDM Dialog Suite", 9);

typedef int32_t (*ZDMDialogInitHandler)(ZDMDialogRef dialog);
typedef void (*ZDMDialogDrawHandler)(ZDMDialogRef dialog, ZDMDrawerRef drawer);
typedef QSBool (*ZDMDialogTrackHandler)(ZDMDialogRef dialog, ZDMTrackerRef tracker);
typedef void (*ZDMDialogNotifyHandler)(ZDMDialogRef dialog, ZDMNotifierRef notifier);
typedef void (*ZDMDialogDestroyHandler)(ZDMDialogRef dialog);

/* The style of every dialog that is built from a layout. */
enum { kZDMStyleModal = 0 };

/* Shows the dialog until it is ended, hides it, and answers the id that it was ended with. */
QUIL_OP(ZDMDialogSuite, 3, int32_t, ZDMDialogDisplayAsModal, (ZDMDialogRef dialog));
/* The run returns once the procedure that calls this has. Only the first call counts, and no more
 * input reaches the dialog. The last argument is reserved, 0.
 */
QUIL_SAFE_OP(ZDMDialogSuite, 81, void, ZDMDialogEndModal,
             (ZDMDialogRef dialog, int32_t itemID, QSBool));
/* Runs the dialog's destroy procedure, and then destroys the items that are left. */
QUIL_SAFE_OP(ZDMDialogSuite, 4, void, ZDMDialogDestroy, (ZDMDialogRef dialog));

QUIL_SAFE_OP(ZDMDialogSuite, 5, void, ZDMDialogSetDrawProc,
             (ZDMDialogRef dialog, ZDMDialogDrawHandler procedure));
QUIL_SAFE_OP(ZDMDialogSuite, 7, void, ZDMDialogDefaultDraw,
             (ZDMDialogRef dialog, ZDMDrawerRef drawer));
QUIL_SAFE_OP(ZDMDialogSuite, 8, void, ZDMDialogSetTrackProc,
             (ZDMDialogRef dialog, ZDMDialogTrackHandler procedure));
/* Lets Enter press the default item, and Escape the cancel item. */
QUIL_SAFE_OP(ZDMDialogSuite, 10, QSBool, ZDMDialogDefaultTrack,
             (ZDMDialogRef dialog, ZDMTrackerRef tracker));
QUIL_SAFE_OP(ZDMDialogSuite, 13, void, ZDMDialogSetNotifyProc,
             (ZDMDialogRef dialog, ZDMDialogNotifyHandler procedure));
QUIL_SAFE_OP(ZDMDialogSuite, 15, void, ZDMDialogDefaultNotify,
             (ZDMDialogRef dialog, ZDMNotifierRef notifier));
QUIL_SAFE_OP(ZDMDialogSuite, 19, void, ZDMDialogSetDestroyProc,
             (ZDMDialogRef dialog, ZDMDialogDestroyHandler procedure));
QUIL_SAFE_OP(ZDMDialogSuite, 23, void, ZDMDialogSetUserData, (ZDMDialogRef dialog, void* data));
QUIL_SAFE_OP(ZDMDialogSuite, 24, void*, ZDMDialogGetUserData, (ZDMDialogRef dialog));

QUIL_SAFE_OP(ZDMDialogSuite, 28, ZDMPlatformWindow, ZDMDialogGetWindowRef, (ZDMDialogRef dialog));
QUIL_SAFE_OP(ZDMDialogSuite, 30, int32_t, ZDMDialogGetDialogStyle, (ZDMDialogRef dialog));
QUIL_SAFE_OP(ZDMDialogSuite, 31, void, ZDMDialogShow, (ZDMDialogRef dialog, QSBool show));
/* While updates are off the window keeps the look that it had. */
QUIL_SAFE_OP(ZDMDialogSuite, 93, void, ZDMDialogSetUpdateEnabled,
             (ZDMDialogRef dialog, QSBool enabled));
QUIL_SAFE_OP(ZDMDialogSuite, 94, QSBool, ZDMDialogIsUpdateEnabled, (ZDMDialogRef dialog));

/* The dialog's size, as a rectangle at (0, 0). */
QUIL_SAFE_OP(ZDMDialogSuite, 38, void, ZDMDialogGetLocalRect, (ZDMDialogRef dialog, QSRect* rect));
/* The bounds are that size at the window's place on the screen. */
QUIL_SAFE_OP(ZDMDialogSuite, 39, void, ZDMDialogSetBoundsRect,
             (ZDMDialogRef dialog, const QSRect* bounds));
QUIL_SAFE_OP(ZDMDialogSuite, 40, void, ZDMDialogGetBoundsRect,
             (ZDMDialogRef dialog, QSRect* bounds));
QUIL_SAFE_OP(ZDMDialogSuite, 41, void, ZDMDialogMove,
             (ZDMDialogRef dialog, int32_t left, int32_t top));

/* A dialog's text is its title. */
QUIL_OP(ZDMDialogSuite, 55, void, ZDMDialogSetTextW, (ZDMDialogRef dialog, const uint16_t* text));
QUIL_OP(ZDMDialogSuite, 57, void, ZDMDialogGetTextW,
        (ZDMDialogRef dialog, uint16_t* buffer, int32_t capacity));
QUIL_SAFE_OP(ZDMDialogSuite, 59, int32_t, ZDMDialogGetTextLengthW, (ZDMDialogRef dialog));

/* Null when there is no such item. From kZDMFirstItem on, items come in the layout's order. */
QUIL_SAFE_OP(ZDMDialogSuite, 72, ZDMItemRef, ZDMDialogGetItem, (ZDMDialogRef dialog, int32_t id));
QUIL_SAFE_OP(ZDMDialogSuite, 75, ZDMItemRef, ZDMDialogGetNextItem,
             (ZDMDialogRef dialog, ZDMItemRef item));
/* At first kZDMItemOK. */
QUIL_SAFE_OP(ZDMDialogSuite, 77, void, ZDMDialogSetDefaultItemID,
             (ZDMDialogRef dialog, int32_t id));
/* At first kZDMItemCancel. The window's close box presses it too; a dialog that has no item of this
 * id is simply ended with it.
 */
QUIL_SAFE_OP(ZDMDialogSuite, 79, void, ZDMDialogSetCancelItemID, (ZDMDialogRef dialog, int32_t id));

#endif
