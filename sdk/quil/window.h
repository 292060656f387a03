/* Windows as the application knows them, and what else it offers to a plug-in that runs dialogs. */
#ifndef QUIL_WINDOW_H
#define QUIL_WINDOW_H

#include "tables.h"

enum { kQVWindowLayerFloating = 2, kQVWindowLayerModal = 3 };

/* A window's flags are hints for its frame and conduct. */
static const uint32_t kQVWindowHasCloseBox = 0x80000000u;
static const uint32_t kQVWindowHidesWithApplication = 0x40000000u;
static const uint32_t kQVWindowStaysInFront = 0x10000000u;
static const uint32_t kQVWindowTakesKeys = 0x08000000u;
static const uint32_t kQVWindowHasTitle = 0x02000000u;

/* Wraps a GtkWindow, which stays its maker's. The third argument is reserved, null. */
QUIL_OP(QuilViewTable, 110, QVWindow, QVWindowNewFromPlatformWindow,
        (int32_t layer, uint32_t flags, void*, QSExtensionID extension, void* platformWindow));
QUIL_SAFE_OP(QuilViewTable, 111, void, QVWindowDestroy, (QVWindow window));
QUIL_OP(QuilViewTable, 112, void, QVWindowShow, (QVWindow window));
QUIL_OP(QuilViewTable, 113, void, QVWindowHide, (QVWindow window));
/* Over the window that it belongs to, or else on the screen. */
QUIL_OP(QuilViewTable, 114, void, QVWindowCenter, (QVWindow window));
/* To be called once a new window has been given its place. */
QUIL_OP(QuilViewTable, 115, void, QVWindowFinishPlacement, (QVWindow window));
/* Keeps a modal window in front of the document's own, until it is detached. `doc` may be null. */
QUIL_OP(QuilViewTable, 116, void, QVDocAttachWindow, (QVWindow window, QVDoc doc));
QUIL_SAFE_OP(QuilViewTable, 117, void, QVDocDetachWindow, (QVDoc doc));

/* The host's, for as long as it runs. */
typedef const struct QVCursorRec* QVCursor;
enum { kQVCursorStandard = 0, kQVCursorBusy = 1112 };

QUIL_SAFE_OP(QuilViewTable, 120, QVCursor, QVSysGetStandardCursor, (int32_t id));
QUIL_SAFE_OP(QuilViewTable, 121, void, QVSysSetCursor, (QVCursor cursor));

/* Opens a topic of the application's help, if it has any. Null stands for the start of either. */
QUIL_OP(QuilViewTable, 122, void, QVAppShowHelp, (const char* book, const char* topic));

/* Answers whether the user has asked to stop the work under way. */
typedef QSBool (*QVCancelProc)(void* clientData);
QUIL_SAFE_OP(QuilViewTable, 123, QVCancelProc, QVAppGetCancelProc, (void** clientData));

/* A plug-in acquires the dialog manager's suites between these two. */
QUIL_SAFE_OP(QuilViewBramblewickTable, 30, void, QVAppBeginDialogSuites, (void));
QUIL_SAFE_OP(QuilViewBramblewickTable, 31, void, QVAppEndDialogSuites, (void));

/* Lets a GtkWindow redraw during long work. The user's input waits until the work is done. */
QUIL_SAFE_OP(QuilViewBramblewickTable, 32, void, BWProcessWindowEvents, (void* platformWindow));

/* `dialog_id_list`: the ids of the dialogs that are open, which plug-ins keep up to date. */
QUIL_SAFE_OP(QuilViewBramblewickTable, 33, QSBool, QVDialogIDListContains, (int32_t id));
QUIL_OP(QuilViewBramblewickTable, 34, void, QVDialogIDListAppend, (int32_t id));
/* Removes the first node that holds the id, if there is one. */
QUIL_SAFE_OP(QuilViewBramblewickTable, 35, void, QVDialogIDListRemove, (int32_t id));

#endif
