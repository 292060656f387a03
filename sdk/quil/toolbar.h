/* The main window's tool bar and its buttons. The host asks a button's tests whenever its state may
 * have changed, such as when a document opens or closes, and runs its execute procedure when it is
 * clicked.
 */
#ifndef QUIL_TOOLBAR_H
#define QUIL_TOOLBAR_H

#include "menu.h"

typedef struct QVToolBarRec* QVToolBar;
typedef struct QVToolButtonRec* QVToolButton;

/* A button without one is not marked. */
typedef QSBool (*QVComputeMarkedProc)(void* clientData);

/* The attributes of a button, which may be combined. */
enum {
    kQVToolButtonShown = 1,    /* it is in the bar */
    kQVToolButtonImportant = 2 /* its label stands beside its icon where there is room */
};

/* The main window's bar, which the host has made before any plug-in starts. */
QUIL_SAFE_OP(QuilViewTable, 140, QVToolBar, QVAppGetToolBar, (void));
/* Null when there is no such button on the bar. */
QUIL_SAFE_OP(QuilViewTable, 141, QVToolButton, QVToolBarGetButtonByName,
             (QVToolBar bar, QSAtom name));
/* Puts the button before or after `anchor`; without an anchor at the start or the end. The bar does
 * not take the button over: its maker destroys it, which takes it off the bar.
 */
QUIL_OP(QuilViewTable, 142, void, QVToolBarAddButton,
        (QVToolBar bar, QVToolButton button, QSBool before, QVToolButton anchor));

/* `icon` must outlive the button. A toggle shows its marked state as pressed. */
QUIL_OP(QuilViewTable, 143, QVToolButton, QVToolButtonNew,
        (QSAtom name, QVIcon icon, QSBool shown, QSBool toggle));
QUIL_SAFE_OP(QuilViewTable, 144, void, QVToolButtonDestroy, (QVToolButton button));
QUIL_SAFE_OP(QuilViewTable, 145, void, QVToolButtonSetExecuteProc,
             (QVToolButton button, QVExecuteProc procedure, void* clientData));
/* A button without one is enabled. */
QUIL_SAFE_OP(QuilViewTable, 146, void, QVToolButtonSetComputeEnabledProc,
             (QVToolButton button, QVComputeEnabledProc procedure, void* clientData));
QUIL_SAFE_OP(QuilViewTable, 147, void, QVToolButtonSetComputeMarkedProc,
             (QVToolButton button, QVComputeMarkedProc procedure, void* clientData));
/* kQVToolButton... values; they replace those given to QVToolButtonNew. */
QUIL_SAFE_OP(QuilViewTable, 148, void, QVToolButtonSetAttribute,
             (QVToolButton button, uint32_t attributes));
/* The tip shown when the pointer rests on the button, in the language encoding. */
QUIL_OP(QuilViewTable, 149, void, QVToolButtonSetHelpText, (QVToolButton button, const char* text));
/* The label, with "&" before the mnemonic letter. Where not every label fits, those of the lower
 * priority go first.
 */
QUIL_OP(QuilViewTable, 150, void, QVToolButtonSetLabelText,
        (QVToolButton button, QSText label, int32_t priority));

#endif
