/* Pages of the application's Preferences window that plug-ins supply, and the colour well that a
 * page can place on a picture button.
 *
 * A page is a record of procedures, each called with the record's `clientData`. The host lists the
 * pages by name in the order of their `order` atoms and loads one when the user first turns to it:
 * it hands the page a toolkit item to put its items under and a rectangle whose left and top are
 * set, whose right and bottom the page sets to its size. Then it shows and hides the pages as the
 * user picks them. OK validates every loaded page, and saves them all only when each agreed; OK
 * and Cancel then dispose of every loaded page. A page that was never loaded is neither validated,
 * saved nor disposed of. None of the procedures may raise.
 */
#ifndef QUIL_PREFERENCES_PANEL_H
#define QUIL_PREFERENCES_PANEL_H

#include "tables.h"
#include "zdm_types.h"

/* The rectangle that a page is given to fill; see above. */
typedef QSRect QVRect;

/* The page's title in the host encoding; it must last as long as the page is registered. */
typedef const char* (*QVPrefsPanelGetUINameProc)(void* clientData);
typedef void (*QVPrefsPanelLoadProc)(UITItemRef panel, QVRect* bounds, void* clientData);
typedef void (*QVPrefsPanelProc)(void* clientData);
/* False keeps the window open on the page. */
typedef QSBool (*QVPrefsPanelValidateProc)(void* clientData);
typedef void (*QVPrefsPanelNotifyEventProc)(void* clientData, ZDMNotifierRef notifier);

typedef struct QVPrefsPanelRec {
    /* sizeof(QVPrefsPanelRec) */
    uint32_t size;
    /* Pages are listed in the order of these atoms' strings; equal ones by registration. */
    QSAtom order;
    uint16_t padding;
    void* clientData;
    QVPrefsPanelGetUINameProc getUINameProc;
    QVPrefsPanelLoadProc loadProc;
    QVPrefsPanelProc disposeProc;
    QVPrefsPanelProc showProc;
    QVPrefsPanelProc hideProc;
    QVPrefsPanelValidateProc validateProc;
    QVPrefsPanelProc saveDataProc;
    /* May be null. */
    QVPrefsPanelNotifyEventProc notifyEventProc;
} QVPrefsPanelRec;
QUIL_OFFSET_32(QVPrefsPanelRec, order, 4);
QUIL_OFFSET_32(QVPrefsPanelRec, clientData, 8);
QUIL_OFFSET_32(QVPrefsPanelRec, getUINameProc, 12);
QUIL_OFFSET_32(QVPrefsPanelRec, notifyEventProc, 40);
QUIL_SIZE_32(QVPrefsPanelRec, 44);

/* The host keeps the record's address, not a copy, until the record is unregistered. Registering
 * a record twice, or one whose size is wrong, raises.
 */
QUIL_OP(QuilViewUserInterfaceTable, 20, void, QVAppRegisterPrefsPanel,
        (const QVPrefsPanelRec* panel));
/* Does nothing for a record that is not registered. */
QUIL_SAFE_OP(QuilViewUserInterfaceTable, 21, void, QVAppUnregisterPrefsPanel,
             (const QVPrefsPanelRec* panel));

/* A colour well shows a colour on a picture button, and lets the user choose another by clicking
 * it. It is the host's and lasts as long as its item.
 */
typedef struct QVColorWellRec* QVColorWell;

enum { kQVColorWellVersion = 1 };

typedef struct QVColorWellDescRec {
    /* sizeof(QVColorWellDescRec) */
    uint32_t size;
    /* A picture button. */
    ZDMItemRef item;
    /* The colour shown at first. */
    PDColorValueRec color;
    /* Reserved, 0. */
    uint16_t reserved;
    /* kQVColorWellVersion */
    uint16_t version;
    /* Reserved, 0. */
    uint32_t options;
    void* clientData;
} QVColorWellDescRec;
QUIL_OFFSET_32(QVColorWellDescRec, item, 4);
QUIL_OFFSET_32(QVColorWellDescRec, color, 8);
QUIL_OFFSET_32(QVColorWellDescRec, reserved, 28);
QUIL_OFFSET_32(QVColorWellDescRec, options, 32);
QUIL_OFFSET_32(QVColorWellDescRec, clientData, 36);
QUIL_SIZE_32(QVColorWellDescRec, 40);

/* Null when the item is no picture button. Not the caller's to free, in spite of its name. */
QUIL_OP(QuilViewUserInterfaceTable, 22, QVColorWell, QVColorWellNew,
        (const QVColorWellDescRec* description));
/* The colour shown now. The last argument is reserved, 0. */
QUIL_OP(QuilViewUserInterfaceTable, 23, void, QVColorWellGetColor,
        (QVColorWell well, PDColorValueRec* color, uint32_t));

#endif
