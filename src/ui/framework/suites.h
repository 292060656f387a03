// The suites of the dialog manager and of its toolkit. They are acquired when one is first used and
// released when the application terminates. With this header their operations can be called.
#pragma once

#include "hostapi/suites.h"

#include <quil/uit_controls.h>
#include <quil/zdm_basic.h>
#include <quil/zdm_dialog.h>
#include <quil/zdm_drawer.h>
#include <quil/zdm_event.h>
#include <quil/zdm_hierarchy_list.h>
#include <quil/zdm_item.h>
#include <quil/zdm_layout.h>
#include <quil/zdm_list.h>

/// Each suite, in the order of acquisition, with the name that its accessor has after "get".
#define SPELLING_DIALOG_SUITES(SUITE)                                                              \
    SUITE(ZDMBasicSuite, ZDMBasic)                                                                 \
    SUITE(ZDMHostSuite, ZDMHost)                                                                   \
    SUITE(ZDMDialogSuite, ZDMDialog)                                                               \
    SUITE(ZDMItemSuite, ZDMItem)                                                                   \
    SUITE(ZDMListSuite, ZDMList)                                                                   \
    SUITE(ZDMEntrySuite, ZDMEntry)                                                                 \
    SUITE(ZDMImageSuite, ZDMImage)                                                                 \
    SUITE(ZDMDrawerSuite, ZDMDrawer)                                                               \
    SUITE(ZDMNotifierSuite, ZDMNotifier)                                                           \
    SUITE(ZDMTrackerSuite, ZDMTracker)                                                             \
    SUITE(ZDMHierarchyListSuite, ZDMHierarchyList)                                                 \
    SUITE(ZDMListEntrySuite, ZDMListEntry)                                                         \
    SUITE(UITCheckBoxSuite, UITCheckBoxSuite)                                                      \
    SUITE(UITEnvironSuite, UITEnvironSuite)                                                        \
    SUITE(UITEventSuite, UITEventTranslatorSuite)                                                  \
    SUITE(UITGroupBoxSuite, UITGroupBoxSuite)                                                      \
    SUITE(UITHierarchyListBoxSuite, UITHierarchyListBoxSuite)                                      \
    SUITE(UITIDSuite, UITIDSuite)                                                                  \
    SUITE(UITImageSuite, UITImageSuite)                                                            \
    SUITE(UITItemSuite, UITItemSuite)                                                              \
    SUITE(UITMultiColumnListViewSuite, UITMultiColumnListViewSuite)                                \
    SUITE(UITPaneSuite, UITPaneSuite)                                                              \
    SUITE(UITPicturePushButtonSuite, UITPicturePushButtonSuite)                                    \
    SUITE(UITPictureStaticSuite, UITPictureStaticSuite)                                            \
    SUITE(UITPopupListSuite, UITPopupListSuite)                                                    \
    SUITE(UITPushButtonSuite, UITPushButtonSuite)                                                  \
    SUITE(UITRadioButtonGroupSuite, UITRadioButtonGroupSuite)                                      \
    SUITE(UITRadioButtonSuite, UITRadioButtonSuite)                                                \
    SUITE(UITScrollingViewSuite, UITScrollingViewSuite)                                            \
    SUITE(UITSliderSuite, UITSliderSuite)                                                          \
    SUITE(UITTabGroupSuite, UITTabGroupSuite)                                                      \
    SUITE(UITTabSuite, UITTabSuite)                                                                \
    SUITE(UITTextControlSuite, UITTextControlSuite)                                                \
    SUITE(UITTextEditPopupSuite, UITTextEditPopupSuite)                                            \
    SUITE(UITVersionSuite, UITVersionSuite)                                                        \
    SUITE(UITVisualObjectSuite, UITVisualObjectSuite)                                              \
    SUITE(UITWindowSuite, UITWindowSuite)                                                          \
    SUITE(ZDMUITConversionSuite, ZDMUITConversionSuite)                                            \
    SUITE(ZDMIconSuite, ZDMIcon)

/// An accessor answers null for a suite that the host lacks, and once the application terminates.
#define SPELLING_DECLARE_SUITE(Suite, name)                                                        \
    HFT get##name();                                                                               \
    inline HFT TableOf(Suite)                                                                      \
    {                                                                                              \
        return get##name();                                                                        \
    }
// For each pair this declares the accessor and an overload of TableOf, which is chosen by the
// suite's type alone; the argument's value is never read. For ZDMItemSuite that gives getZDMItem()
// and TableOf(ZDMItemSuite). The two names may differ more than that: the accessor of
// UITEventSuite is getUITEventTranslatorSuite(). TableOf asks the accessor at each call, so the
// first use acquires the suites and a use after termination sees null. A suite added to the list
// also gets its global, its array element and its accessor in suites.cpp, provided that its type
// has kName and kVersion.
SPELLING_DIALOG_SUITES(SPELLING_DECLARE_SUITE)
#undef SPELLING_DECLARE_SUITE

/// Nothing acquires this one, so it is always null.
HFT getUnixHostSuite();

/// Acquires the suites, unless that was done before.
void AcquireZDMSuitesHelper2();

/// The toolkit's key for bounds in the coordinates of a dialog.
UITConstant UITDialogCoordinates();
// The toolkit's visual object of an item, through which the item's bounds are read and set under
// the key above. The answer is null if the toolkit has none for it. In zdm_utils_resizing.cpp a
// null object makes a Neighbour use the dialog manager's own bounds of the item, so a caller that
// collects items need not leave such an item out. The toolkit's constants are fetched on the way
// if that has not happened yet, so this can be called before or after UITDialogCoordinates.
UITVisualObjectRef VisualObjectOf(UITItemRef item);
