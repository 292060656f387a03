#include "host/core/tool_bar.h"
#include "host/dialogs/display.h"
#include "host/window/tool_bar.h"
#include "support/fixtures.h"
#include "support/virtual_display.h"

#include <quil/icon.h>

#include <optional>

namespace {

using namespace quilhost;

class ToolBarViewTest : public test::HostTest {
protected:
    test::VirtualDisplay mDisplay;
};

TEST_F(ToolBarViewTest, ShowsAButtonWhoseIconIsNoBundleByItsLabelAlone)
{
    RequireDisplay();
    QVCustomIconBundleRec notABundle{};
    QVToolButtonRec button{"Broken", &notABundle};
    button.label = "Broken";
    ToolBar().buttons.push_back(&button);
    ++ToolBar().revision;

    std::optional<ToolBarView> view;
    EXPECT_NO_THROW(view.emplace());
    ASSERT_TRUE(view);
    GtkToolbar* toolbar = GTK_TOOLBAR(view->Widget());
    GtkToolItem* last = gtk_toolbar_get_nth_item(toolbar, gtk_toolbar_get_n_items(toolbar) - 1);
    EXPECT_STREQ(gtk_tool_button_get_label(GTK_TOOL_BUTTON(last)), "Broken");
    EXPECT_EQ(gtk_tool_button_get_icon_widget(GTK_TOOL_BUTTON(last)), nullptr);

    std::erase(ToolBar().buttons, &button);
    gtk_widget_destroy(view->Widget());
}

} // namespace
