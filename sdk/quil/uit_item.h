/* The toolkit beneath the dialog manager: the tree of items in a window, what is seen of each, and
 * their events. The rules in zdm_types.h hold here too.
 */
#ifndef QUIL_UIT_ITEM_H
#define QUIL_UIT_ITEM_H

#include "zdm_types.h"

/* It lives as long as its item. */
typedef struct _Opaque_UITVisualObject* UITVisualObjectRef;
/* Good only for the call that it is handed to. */
typedef struct _Opaque_UITEvent* UITEventRef;
/* An installed handler, which goes with its item at the latest. */
typedef struct _Opaque_UITHandler* UITHandlerRef;

typedef void (*UITEventHandler)(UITEventRef event);

/* A handler is called for the events in its mask. The stand-in host sends those named here. */
enum { kUITEventDraw = 4, kUITEventDelete = 32 };
enum { kUITPictureEvents = 60, kUITLifeEvents = 40 };

/* A constant is a key that the toolkit hands out; never 0. */
typedef uint32_t UITConstant;
enum { kUITConstantsVersion = 1, kUITItemConstantCount = 8, kUITVisualObjectConstantCount = 4 };
/* The place, among the item constants, of the key for the dialog's coordinates. */
enum { kUITDialogCoordinates = 0 };

QUIL_TABLE(UITItemSuite, "UIT Item Suite", 3);

QUIL_SAFE_OP(UITItemSuite, 0, void, UITItemGetVisualObject,
             (UITItemRef item, UITVisualObjectRef* object));
QUIL_SAFE_OP(UITItemSuite, 2, void, UITItemGetConstants,
             (UITConstant * constants, int32_t version, int32_t count));
/* Moves the root of a layout, with all its items, under a panel of the host's. They then last until
 * that panel goes. Raises for any other pair.
 */
QUIL_OP(UITItemSuite, 3, void, UITItemSetParent, (UITItemRef item, UITItemRef parent));
/* Null at the top. */
QUIL_SAFE_OP(UITItemSuite, 9, void, UITItemGetParent, (UITItemRef item, UITItemRef* parent));
QUIL_SAFE_OP(UITItemSuite, 12, void, UITItemCountChildren, (UITItemRef item, int32_t* count));
QUIL_SAFE_OP(UITItemSuite, 13, void, UITItemGetChild,
             (UITItemRef item, int32_t index, UITItemRef* child));
QUIL_OP(UITItemSuite, 5, void, UITItemAddCallback,
        (UITItemRef item, uint32_t mask, UITEventHandler procedure, void* clientData,
         UITHandlerRef* handler));
QUIL_SAFE_OP(UITItemSuite, 6, void, UITItemRemoveCallback,
             (UITItemRef item, UITHandlerRef handler));

QUIL_TABLE(UITVisualObjectSuite, "UIT VisualObject Suite", 1);

QUIL_SAFE_OP(UITVisualObjectSuite, 0, void, UITVisualObjectGetConstants,
             (UITConstant * constants, int32_t version, int32_t count));
QUIL_SAFE_OP(UITVisualObjectSuite, 1, void, UITVisualObjectSetBounds,
             (UITVisualObjectRef object, UITConstant coordinates, const QSRect* bounds));
QUIL_SAFE_OP(UITVisualObjectSuite, 5, void, UITVisualObjectGetBounds,
             (UITVisualObjectRef object, UITConstant coordinates, QSRect* bounds));
QUIL_SAFE_OP(UITVisualObjectSuite, 4, void, UITVisualObjectShow,
             (UITVisualObjectRef object, QSBool show));

QUIL_TABLE(UITEventSuite, "UIT Event Suite", 2);

/* What the handler was installed with. */
QUIL_SAFE_OP(UITEventSuite, 0, void*, UITEventGetClientData, (UITEventRef event));
/* kZDMNoError, and a port that is good for the call, when the event asks for drawing. */
QUIL_SAFE_OP(UITEventSuite, 1, int32_t, UITEventGetDrawPort, (UITEventRef event, ZDMPortRef* port));

#endif
