#include "host/core/atoms.h"
#include "host/core/provide.h"
#include "host/window/preferences_window.h"
#include "hostapi/call.h"
#include "hostapi/imports.h"
#include "support/dialog_driver.h"
#include "support/fixtures.h"
#include "support/virtual_display.h"

#include <quil/application.h>

namespace {

using namespace quilhost;
using testing::ElementsAre;

/// What the window asked of the pages, as "A load", "B show" and so on.
std::vector<std::string> sLog;

/// A page that logs each call, and sizes itself to 200 by 100.
struct Page {
    std::string name;
    bool valid = true;
    QVPrefsPanelRec record = Record(this, name);

    static QVPrefsPanelRec Record(Page* page, const std::string& order)
    {
        QVPrefsPanelRec record{};
        record.size = sizeof(record);
        record.order = AtomOf(order);
        record.clientData = page;
        record.getUINameProc = [](void* page) { return static_cast<Page*>(page)->name.c_str(); };
        record.loadProc = [](UITItemRef panel, QVRect* bounds, void* page) {
            EXPECT_NE(panel, nullptr);
            bounds->right = bounds->left + 200;
            bounds->bottom = bounds->top + 100;
            sLog.push_back(static_cast<Page*>(page)->name + " load");
        };
        record.disposeProc = [](void* page) {
            sLog.push_back(static_cast<Page*>(page)->name + " dispose");
        };
        record.showProc = [](void* page) {
            sLog.push_back(static_cast<Page*>(page)->name + " show");
        };
        record.hideProc = [](void* page) {
            sLog.push_back(static_cast<Page*>(page)->name + " hide");
        };
        record.validateProc = [](void* page) -> QSBool {
            sLog.push_back(static_cast<Page*>(page)->name + " validate");
            return static_cast<Page*>(page)->valid;
        };
        record.saveDataProc = [](void* page) {
            sLog.push_back(static_cast<Page*>(page)->name + " save");
        };
        return record;
    }
};

class PreferencesWindowTest : public test::HostTest {
protected:
    PreferencesWindowTest()
    {
        // The test calls the host as a plug-in would.
        EXPECT_TRUE(ImportRequiredTables(gSlotsOf<CoreTable>.Table()));
        gQuilViewUserInterfaceHFT = gSlotsOf<QuilViewUserInterfaceTable>.Table();
    }

    /// Opens the window from the menu and hands it to `use`; cancels it when `use` left it open.
    static void Open(const std::function<void(PreferencesWindow&)>& use)
    {
        sLog.clear();
        EXPECT_TRUE(test::DrivePreferences(use));
    }

    test::VirtualDisplay mDisplay;
};

TEST_F(PreferencesWindowTest, LoadsPagesWhenFirstShownAndSavesThemOnlyWhenAllAreValid)
{
    Page b{"B"};
    Page a{"A"};
    QVAppRegisterPrefsPanel(&b.record);
    QVAppRegisterPrefsPanel(&a.record);

    Open([&](PreferencesWindow& window) {
        EXPECT_THAT(window.PageNames(), ElementsAre("A", "B"));
        EXPECT_THAT(sLog, ElementsAre("A load", "A show"));
        gint width = 0;
        gint height = 0;
        gtk_widget_get_size_request(GTK_WIDGET(window.ShownPage()->Container()), &width, &height);
        EXPECT_EQ(width, 200);
        EXPECT_EQ(height, 100);

        window.Pick(1);
        window.Pick(0);
        b.valid = false;
        window.PressOK();
        EXPECT_TRUE(window.IsOpen());
        b.valid = true;
        window.PressOK();
        EXPECT_FALSE(window.IsOpen());
    });
    EXPECT_THAT(sLog,
                ElementsAre("A load", "A show", "A hide", "B load", "B show", "B hide", "A show",
                            "A validate", "B validate", "A hide", "B show", "A validate",
                            "B validate", "A save", "B save", "A dispose", "B dispose"));

    // Opened again, it loads anew; Cancel disposes of the loaded page only, and saves nothing.
    Open([](PreferencesWindow&) {});
    EXPECT_THAT(sLog, ElementsAre("A load", "A show", "A dispose"));

    QVAppUnregisterPrefsPanel(&a.record);
    Open([](PreferencesWindow& window) { EXPECT_THAT(window.PageNames(), ElementsAre("B")); });
    QVAppUnregisterPrefsPanel(&b.record);
}

TEST_F(PreferencesWindowTest, RefusesARecordTwiceOrOfTheWrongSize)
{
    Page page{"A"};
    QVAppRegisterPrefsPanel(&page.record);
    EXPECT_THROW(QVAppRegisterPrefsPanel(&page.record), HostError);
    QVAppUnregisterPrefsPanel(&page.record);
    QVAppUnregisterPrefsPanel(&page.record);

    page.record.size = sizeof(page.record) - 4;
    EXPECT_THROW(QVAppRegisterPrefsPanel(&page.record), HostError);
}

} // namespace
