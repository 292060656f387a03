/* Building dialogs from layouts, and the way between their items and the toolkit's.
 *
 * A layout is the "EXVW" resource of the dialog's id in the plug-in's resource context. It is
 * GtkBuilder XML in which GTK's boxes, alignments and size groups arrange objects of the class
 * "ZDMItem". The arrangement is worked out once; from then on an item is where its bounds say.
 *
 * The id of a ZDMItem is the item's id: a number, or a code of up to four characters that is filled
 * with blanks. The outermost is "root", an item group, whose caption is the dialog's title. Only it
 * and clusters have a child. Tab goes through the items in the order in which they are written, and
 * the mnemonic of a static text leads to the item after it. The properties:
 *
 *   type        a type name of zdm_item.h
 *   caption     the key of a string, such as "$$$/Buttons/OK"
 *   widest-of   keys, set apart by white space: wide enough for each of these strings too
 *   characters  wider by so many of the font's widest characters
 *   lines       as high as so many edit texts
 *   focused     True for the item that has the keyboard focus at first
 *   width-request, height-request   a size in pixels
 */
#ifndef QUIL_ZDM_LAYOUT_H
#define QUIL_ZDM_LAYOUT_H

#include "suite.h"
#include "zdm_dialog.h"

QUIL_TABLE(ZDMUITConversionSuite, "ZDM UIT Conversion Suite", 2);

/* Builds a hidden dialog, which is the caller's to destroy; null when `init` fails. Raises without
 * a display or a sound layout. `name` is for the window system. Without a `parent` the dialog
 * belongs to the application's window. The arguments without a name are reserved, 0.
 */
QUIL_OP(ZDMUITConversionSuite, 2, ZDMDialogRef, ZDMUITConversionCreateDialog,
        (BWPluginRef plugIn, const char* name, int32_t id, int32_t, ZDMDialogInitHandler init,
         void* data, uint32_t, ZDMPlatformWindow parent));
/* Builds, runs and destroys. Answers the id that it was ended with; kZDMNoItem when `init` fails.
 */
QUIL_OP(ZDMUITConversionSuite, 3, int32_t, ZDMUITConversionRunModal,
        (BWPluginRef plugIn, const char* name, int32_t id, int32_t, ZDMDialogInitHandler init,
         void* data, uint32_t, ZDMPlatformWindow parent));

/* Null for a toolkit item that only holds others: that of a window or a panel. */
QUIL_SAFE_OP(ZDMUITConversionSuite, 0, ZDMItemRef, ZDMUITConversionItemFromUIT, (UITItemRef item));
QUIL_SAFE_OP(ZDMUITConversionSuite, 1, UITItemRef, ZDMUITConversionUITFromItem, (ZDMItemRef item));
/* Looks at `top` and at everything under it; null when there is no such item. */
QUIL_SAFE_OP(ZDMUITConversionSuite, 6, ZDMItemRef, ZDMUITConversionGetItemByID,
             (UITItemRef top, int32_t id));

#endif
