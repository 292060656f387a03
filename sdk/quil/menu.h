/* The menu bar. In a title "&" marks the mnemonic letter and "&&" stands for an ampersand. A menu
 * or item that was added somewhere stays there after its maker has released it.
 */
#ifndef QUIL_MENU_H
#define QUIL_MENU_H

#include "tables.h"

typedef struct QVMenubarRec* QVMenubar;
typedef struct QVMenuRec* QVMenu;
typedef struct QVMenuItemRec* QVMenuItem;

typedef void (*QVExecuteProc)(void* clientData);
typedef QSBool (*QVComputeEnabledProc)(void* clientData);

/* An index past the end of any menu. */
enum { kQVMenuAppend = 9999 };

QUIL_SAFE_OP(QuilViewTable, 20, QVMenubar, QVAppGetMenubar, (void));
/* Looks through the submenus too. Null when there is no such item. */
QUIL_SAFE_OP(QuilViewTable, 21, QVMenuItem, QVMenubarAcquireMenuItemByName,
             (QVMenubar bar, const char* name));
/* Null for a bar without menus. */
QUIL_SAFE_OP(QuilViewTable, 22, QVMenu, QVMenubarGetLastMenu, (QVMenubar bar));

QUIL_OP(QuilViewTable, 23, QVMenu, QVMenuNew,
        (const char* title, const char* name, QSExtensionID extension));
QUIL_SAFE_OP(QuilViewTable, 24, void, QVMenuRelease, (QVMenu menu));
/* -1 when the item is not in the menu. */
QUIL_SAFE_OP(QuilViewTable, 25, int32_t, QVMenuGetMenuItemIndex, (QVMenu menu, QVMenuItem item));
QUIL_OP(QuilViewTable, 26, void, QVMenuAddMenuItem, (QVMenu menu, QVMenuItem item, int32_t index));

/* `title` is in the language encoding. `submenu` may be null; the four after it are reserved, 0. */
QUIL_OP(QuilViewTable, 27, QVMenuItem, QVMenuItemNew,
        (const char* title, const char* name, QVMenu submenu, uint32_t, uint32_t, uint32_t,
         uint32_t, QSExtensionID extension));
QUIL_SAFE_OP(QuilViewTable, 28, void, QVMenuItemRelease, (QVMenuItem item));
QUIL_SAFE_OP(QuilViewTable, 29, QVMenu, QVMenuItemGetParentMenu, (QVMenuItem item));
QUIL_OP(QuilViewTable, 30, void, QVMenuItemSetTitleText, (QVMenuItem item, QSText title));
QUIL_SAFE_OP(QuilViewTable, 31, void, QVMenuItemSetExecuteProc,
             (QVMenuItem item, QVExecuteProc procedure, void* clientData));
/* Asked whenever the item is about to be shown or run. An item without one is enabled. */
QUIL_SAFE_OP(QuilViewTable, 32, void, QVMenuItemSetComputeEnabledProc,
             (QVMenuItem item, QVComputeEnabledProc procedure, void* clientData));

#endif
