#include "host/dialogs/suites/suites.h"

#include "host/core/tables.h"

#include <quil/uit_controls.h>
#include <quil/zdm_basic.h>
#include <quil/zdm_drawer.h>
#include <quil/zdm_event.h>
#include <quil/zdm_hierarchy_list.h>
#include <quil/zdm_item.h>
#include <quil/zdm_layout.h>
#include <quil/zdm_list.h>

namespace quilhost {

void ProvideDialogManager()
{
    OfferSuites<ZDMBasicSuite, ZDMDialogSuite, ZDMDrawerSuite, ZDMEntrySuite, ZDMHierarchyListSuite,
                ZDMHostSuite, ZDMIconSuite, ZDMImageSuite, ZDMItemSuite, ZDMListEntrySuite,
                ZDMListSuite, ZDMNotifierSuite, ZDMTrackerSuite, ZDMUITConversionSuite>();
    OfferSuites<UITCheckBoxSuite, UITEnvironSuite, UITEventSuite, UITGroupBoxSuite,
                UITHierarchyListBoxSuite, UITIDSuite, UITImageSuite, UITItemSuite,
                UITMultiColumnListViewSuite, UITPaneSuite, UITPicturePushButtonSuite,
                UITPictureStaticSuite, UITPopupListSuite, UITPushButtonSuite,
                UITRadioButtonGroupSuite, UITRadioButtonSuite, UITScrollingViewSuite,
                UITSliderSuite, UITTabGroupSuite, UITTabSuite, UITTextControlSuite,
                UITTextEditPopupSuite, UITVersionSuite, UITVisualObjectSuite, UITWindowSuite>();

    ProvideDialogSuites();
    ProvideDrawingSuites();
    ProvideItemSuites();
    ProvideListSuites();
    ProvideToolkitSuites();
}

} // namespace quilhost
