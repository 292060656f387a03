/* The toolkit's suites for particular kinds of item. */
#ifndef QUIL_UIT_CONTROLS_H
#define QUIL_UIT_CONTROLS_H

#include "uit_item.h"

QUIL_TABLE(UITPictureStaticSuite, "UIT PictureStatic Suite", 2);

/* It lives as long as its item. */
typedef struct _Opaque_UITPictureStatic* UITPictureStaticRef;

/* The look of a picture at rest. */
enum { kUITPictureNormal = 1 };

/* Null unless the item is a picture. */
QUIL_SAFE_OP(UITPictureStaticSuite, 0, UITPictureStaticRef, UITPictureStaticFromItem,
             (UITItemRef item));
QUIL_OP(UITPictureStaticSuite, 1, void, UITPictureStaticAddEventHandler,
        (UITPictureStaticRef picture, uint32_t mask, UITEventHandler procedure, void* clientData,
         UITHandlerRef* handler));
QUIL_SAFE_OP(UITPictureStaticSuite, 2, void, UITPictureStaticRemoveEventHandler,
             (UITPictureStaticRef picture, UITHandlerRef handler));
QUIL_SAFE_OP(UITPictureStaticSuite, 3, void, UITPictureStaticInvalidate,
             (UITPictureStaticRef picture));

/* Hints for a host that keeps a canvas for each look of a picture. */
QUIL_SAFE_OP(UITPictureStaticSuite, 6, void, UITPictureStaticSetCanvasSize,
             (UITPictureStaticRef picture, int32_t look, int32_t width, int32_t height,
              int32_t bitsPerPixel));
QUIL_SAFE_OP(UITPictureStaticSuite, 7, void, UITPictureStaticSetCanvasOpaque,
             (UITPictureStaticRef picture, int32_t look, QSBool opaque));
QUIL_SAFE_OP(UITPictureStaticSuite, 8, void, UITPictureStaticShowCanvas,
             (UITPictureStaticRef picture, int32_t look));

/* Every host has these too; none of their operations is described here. */
QUIL_TABLE(UITCheckBoxSuite, "UIT CheckBox Suite", 3);
QUIL_TABLE(UITEnvironSuite, "UIT Environ Suite", 1);
QUIL_TABLE(UITGroupBoxSuite, "UIT GroupBox Suite", 2);
QUIL_TABLE(UITHierarchyListBoxSuite, "UIT HierarchyListBox Suite", 3);
QUIL_TABLE(UITIDSuite, "UIT ID Suite", 1);
QUIL_TABLE(UITImageSuite, "UIT Image Suite", 2);
QUIL_TABLE(UITMultiColumnListViewSuite, "UIT Multi Column List View Suite", 3);
QUIL_TABLE(UITPaneSuite, "UIT Pane Suite", 2);
QUIL_TABLE(UITPicturePushButtonSuite, "UIT PicturePushButton Suite", 3);
QUIL_TABLE(UITPopupListSuite, "UIT PopupList Suite", 2);
QUIL_TABLE(UITPushButtonSuite, "UIT PushButton Suite", 2);
QUIL_TABLE(UITRadioButtonGroupSuite, "UIT RadioButtonGroup Suite", 1);
QUIL_TABLE(UITRadioButtonSuite, "UIT RadioButton Suite", 2);
QUIL_TABLE(UITScrollingViewSuite, "UIT ScrollingView Suite", 2);
QUIL_TABLE(UITSliderSuite, "UIT Slider Suite", 2);
QUIL_TABLE(UITTabGroupSuite, "UIT TabGroup Suite", 2);
QUIL_TABLE(UITTabSuite, "UIT Tab Suite", 2);
QUIL_TABLE(UITTextControlSuite, "UIT TextControl Suite", 3);
QUIL_TABLE(UITTextEditPopupSuite, "UIT TextEditPopup Suite", 2);
QUIL_TABLE(UITVersionSuite, "UIT Version Suite", 2);
QUIL_TABLE(UITWindowSuite, "UIT Window Suite", 3);

#endif
