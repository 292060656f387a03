/*
 * Checks how dialog layouts are read, measured and refused, and how a layout's root item can live
 * on under a plug-in's panel. The shipped layouts are opened and their items compared with their
 * captions and neighbours, while small layouts written here as XML reach single rules. The last
 * test moves a root from its dialog to a panel and follows it until the panel is gone.
 */
#include "manager_fixture.h"

#include "host/dialogs/captions.h"
#include "host/dialogs/dialog.h"
#include "host/dialogs/geometry.h"

namespace test {
namespace {

using namespace quilhost;
using testing::ElementsAre;

using LayoutTest = ManagerTest;

// Edges that merely touch do not count: a right edge at 10 and a left edge at 10 give false. An
// empty rectangle does not even overlap itself.
bool Overlap(const QSRect& a, const QSRect& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

TEST(CaptionTest, MarksTheMnemonicAsGtkDoes)
{
    // A single & marks the mnemonic and becomes an underscore, && becomes a plain &, and an
    // underscore in the caption is doubled so that GTK shows it. In &&&c the first two make the
    // plain & and the third marks c.
    EXPECT_EQ(WithGtkMnemonic("Sta&rt && a_b &&&c"), "Sta_rt & a__b &_c");
}

TEST_F(LayoutTest, EveryCaptionIsFoundAndFitsAndNoItemsOverlap)
{
    for (const Layout layout : {kSpellCheckLayout, kEditDictionaryLayout, kPreferencesLayout}) {
        Run(layout, [&](DialogDriver& dialog) {
            for (quilhost::Item* item : dialog.ItemOf("root").Items()) {
                const std::string caption = Utf8FromUtf16(item->Text());
                SCOPED_TRACE(caption);
                // A caption that still starts with $$$ is a key for which no text was found.
                EXPECT_FALSE(caption.starts_with("$$$"));
                EXPECT_GE(Width(item->Bounds()), MeasureCaption(item->Text()).width);
                // Only siblings are compared, as an item lies within its own group. The comparison
                // with itself must be true, which also demands that the item has a size.
                for (const auto& other : item->Parent()->Children())
                    EXPECT_EQ(Overlap(item->Bounds(), other->Bounds()), other.get() == item);
            }
        });
    }
}

TEST_F(LayoutTest, ButtonsAreAsWideAsTheWidestCaptionThatTheyMayGet)
{
    Run(kSpellCheckLayout, [&](DialogDriver& dialog) {
        EXPECT_EQ(dialog.Title(), "Check Spelling");
        const QSRect start = dialog.Bounds("star");
        for (const char* id : {"iAll", "chng", "cAll", "add", "1"})
            EXPECT_THAT(dialog.Bounds(id),
                        testing::FieldsAre(start.left, testing::_, start.right, testing::_));
    });

    // The converter stands in for the caption lookup, so each name in widest-of is its own text
    // and the widths can be predicted.
    const auto made = Dialog::Create(R"(<interface><object class="ZDMItem" id="root">
        <property name="type">ZDM Item Group Type</property>
        <child><object class="ZDMItem" id="1">
          <property name="type">ZDM Static Text Type</property>
          <property name="caption">a</property>
          <property name="widest-of">bb the-widest c</property>
          <property name="characters">2</property>
        </object></child></object></interface>)",
                                     Utf16FromUtf8);
    // The widest of the three names counts, not the item's own caption a, and each of the 2 extra
    // characters adds the width of a W.
    EXPECT_EQ(Width(made->Find(1)->Bounds()),
              MeasureCaption(u"the-widest").width + 2 * MeasureCaption(u"W").width);
    made->Destroy();
}

TEST_F(LayoutTest, AnUnsoundOrMissingOneIsRefused)
{
    const std::string root = R"(<interface><object class="ZDMItem" id="root">
        <property name="type">ZDM Item Group Type</property>)";
    // Text that is not XML, a document without a root item, and children that have an id but no
    // type.
    for (const std::string& xml : {
             std::string("<interface"),
             std::string("<interface/>"),
             root + R"(<child><object class="ZDMItem" id="1"/></child></object></interface>)",
             root + R"(<child><object class="ZDMItem" id="long1"/></child></object></interface>)",
         })
        EXPECT_THROW(Dialog::Create(xml, Utf16FromUtf8), Error) << xml;
    // A layout number that does not exist fails through the plug-in interface, and so arrives as
    // HostError.
    EXPECT_THROW(Create(Layout{1}), HostError);
}

TEST_F(LayoutTest, ARootOutlivesItsDialogUnderAPanel)
{
    Create(kPreferencesLayout);
    UITItemRef root = ZDMUITConversionUITFromItem(Item("root"));
    const GtkOwned<GtkWidget, gtk_widget_destroy> window(gtk_window_new(GTK_WINDOW_TOPLEVEL));
    {
        Panel panel(GTK_CONTAINER(window.get()));
        // Only the root may move to a panel; an item from inside the layout is refused.
        EXPECT_THROW(UITItemSetParent(ZDMUITConversionUITFromItem(Item("spcl")), &panel),
                     HostError);
        LogNotifications({"box1", "ubut"});
        UITItemSetParent(root, &panel);
        // From here on the root belongs to no dialog, yet its items can still be found and used,
        // and the notifications set up before still arrive.
        ZDMDialogDestroy(mDialog);
        gtk_widget_show(window.get());

        ZDMItemRef box = ZDMUITConversionGetItemByID(root, ItemIdOf("box1"));
        EXPECT_EQ(ZDMItemGetDialog(box), nullptr);
        // Setting the value from code is not logged; the click then turns it off again and is.
        ZDMItemSetBooleanValue(box, true);
        DialogDriver page(panel);
        page.Click("box1");
        EXPECT_FALSE(ZDMItemGetBooleanValue(box));
        page.Press("<Alt>u");

        const auto onDelete = Procedure([&](UITEventRef event) {
            mLog.push_back(static_cast<const char*>(UITEventGetClientData(event)));
        });
        char kept[] = "deleted", removed[] = "removed";
        UITHandlerRef handler = nullptr;
        UITItemAddCallback(root, kUITLifeEvents, onDelete, kept, &handler);
        UITItemAddCallback(root, kUITLifeEvents, onDelete, removed, &handler);
        // handler was overwritten by the second registration, so this removes the one that carries
        // "removed".
        UITItemRemoveCallback(root, handler);

        UITVisualObjectShow(VisualObjectOf(root), false);
        EXPECT_FALSE(page.IsShown("box1"));
    }
    // The panel has gone with the block above and taken the root along, so the callback that was
    // kept has reported it, once.
    EXPECT_THAT(mLog, ElementsAre("box1", "ubut", "deleted"));
}

} // namespace
} // namespace test
