/*
 * Tests the toolbar button that starts the spelling check: its place in a bar, its looks, when it
 * is enabled, and what a click does. Placement is tried on bars built by hand, where a
 * CSpellToolButton puts its button in through init and takes it out when destroyed. The other
 * tests use the button made at start-up, found by name on the host's own bar, so one that removes
 * it has to put it back. The last test runs the main window's event loop and has a child process
 * click with the real mouse.
 */
#include "ui/spell_tool.h"

#include "common/icons.h"
#include "host/core/ledger.h"
#include "host/core/tool_bar.h"
#include "host/documents/views.h"
#include "host/window/main_window.h"
#include "ui/ui_fixture.h"

#include <deque>

namespace {

using namespace test;
using testing::ElementsAreArray;

constexpr char kName[] = "Spelling:Tool:SpellTool";

using SpellToolTest = UITest;

std::vector<std::string> NamesOn(const QVToolBarRec& bar)
{
    std::vector<std::string> names;
    for (QVToolButton button : bar.buttons)
        names.push_back(button->name);
    return names;
}

// "Undo" is the anchor asked for, and others take its place where it is missing. Rank decides and
// not position: in the second bar the button goes before Redo, although Copy and endToolsGroup
// stand further left. With no anchor in the bar, no button is made.
TEST_F(SpellToolTest, GoesBeforeTheFirstAnchorFoundOrNowhere)
{
    const struct {
        std::vector<std::string> bar;
        std::vector<std::string> withButton;
    } cases[] = {
        {{"Undo", "Redo", "Copy", "endToolsGroup"},
         {kName, "Undo", "Redo", "Copy", "endToolsGroup"}},
        {{"endToolsGroup", "Copy", "Redo"}, {"endToolsGroup", "Copy", kName, "Redo"}},
        {{"Print", "Copy"}, {"Print", kName, "Copy"}},
        {{"Print", "endToolsGroup"}, {"Print", kName, "endToolsGroup"}},
        {{"Print"}, {"Print"}},
        {{}, {}},
    };
    for (const auto& [names, withButton] : cases) {
        // The bar holds pointers to these records. A deque leaves its elements where they are when
        // it grows at the end, while a vector could move them and leave the pointers dangling.
        std::deque<QVToolButtonRec> buttons;
        QVToolBarRec bar;
        for (const std::string& name : names)
            bar.buttons.push_back(&buttons.emplace_back(QVToolButtonRec{name}));
        // Counted before the button exists and compared after it has gone, so a reference it
        // failed to give back would show.
        const long references = quilhost::Outstanding(quilhost::Resource::kReference);
        {
            // Lives for this block alone; its destructor has to restore the bar to the names it
            // started with.
            CSpellToolButton button;
            button.init("Undo", true, &bar);
            EXPECT_THAT(NamesOn(bar), ElementsAreArray(withButton)) << withButton.size();
            // There is a button exactly when the bar was changed.
            EXPECT_EQ(button.button() != nullptr, names != withButton);
        }
        EXPECT_THAT(NamesOn(bar), ElementsAreArray(names));
        EXPECT_EQ(quilhost::Outstanding(quilhost::Resource::kReference), references);
    }
}

TEST_F(SpellToolTest, IsMadeAtStartUpWithItsIconLabelAndHelp)
{
    const QVToolButton button = quilhost::FindToolButton(kName);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(quilhost::ToolBar().buttons.front(), button);
    EXPECT_EQ(button->icon, miGetIconBundle6FromName("C_Spelling_Lg_N.png"));
    // Without this, the line above would also pass if neither side had an icon.
    EXPECT_NE(button->icon, nullptr);
    EXPECT_EQ(button->label, "Chec&k Spelling");
    EXPECT_EQ(button->labelPriority, 300);
    EXPECT_EQ(button->helpText, "Spell check comments and form fields...");
    EXPECT_EQ(button->attributes, uint32_t(kQVToolButtonShown | kQVToolButtonImportant));
    EXPECT_FALSE(button->marked());

    SpellToolTerm();
    EXPECT_EQ(quilhost::FindToolButton(kName), nullptr);
    // The bar is shared by the tests in this process, so the button is made again for those that
    // follow.
    SpellToolInit();
}

TEST_F(SpellToolTest, IsDisabledWithoutADocumentAndOpensTheCheckOnOne)
{
    // With no document open, the button is disabled and a click reports that nothing was done.
    EXPECT_FALSE(quilhost::FindToolButton(kName)->enabled());
    EXPECT_FALSE(quilhost::ClickToolButton(kName));

    const MemoryDomain domain({{"I recieve"}});
    EXPECT_TRUE(quilhost::FindToolButton(kName)->enabled());
    std::string title;
    // The first function opens the dialog, and the second acts on it while it is up. The title is
    // copied out, to be compared after the dialog has closed.
    EXPECT_TRUE(DriveDialog([] { EXPECT_TRUE(quilhost::ClickToolButton(kName)); },
                            [&](DialogDriver& dialog) {
                                title = dialog.Title();
                                dialog.Click("star");
                                // Starting the check passes over "I" and stops with the misspelt
                                // word selected.
                                EXPECT_EQ(dialog.SelectedText("Text"), "recieve");
                                dialog.Click("1");
                            }));
    EXPECT_EQ(title, "Check Spelling");
}

/// Any widget at or below `widget` that is a tool button with that label.
GtkWidget* FindToolItem(GtkWidget* widget, std::string_view label)
{
    // Searches depth first and returns the first match, or null when the label is nowhere below.
    if (GTK_IS_TOOL_BUTTON(widget) && gtk_tool_button_get_label(GTK_TOOL_BUTTON(widget)) == label)
        return widget;
    GtkWidget* found = nullptr;
    if (GTK_IS_CONTAINER(widget)) {
        GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
        for (GList* child = children; child && !found; child = child->next)
            found = FindToolItem(GTK_WIDGET(child->data), label);
        // The list is a copy owned by the caller, the widgets in it are not, so the list alone is
        // freed.
        g_list_free(children);
    }
    return found;
}

// Run() does not return until the program quits, so everything the user does has to be arranged
// beforehand: a timer waits for the button, then starts a process that clicks.
TEST_F(SpellToolTest, AClickInTheMainWindowOpensTheCheck)
{
    const MemoryDomain domain({{"I recieve"}});
    quilhost::MainWindow window;

    // Once the button is on the screen, a user clicks it, closes the dialog and quits.
    std::unique_ptr<ChildProcess> user;
    auto clickWhenShown = [&] {
        GList* windows = gtk_window_list_toplevels();
        GtkWidget* item = nullptr;
        for (GList* each = windows; each && !item; each = each->next)
            item = FindToolItem(GTK_WIDGET(each->data), "Chec_k Spelling");
        g_list_free(windows);
        // Returning true keeps the timer going. The button can exist before it is on the screen or
        // enabled, and a click at that point would have no effect.
        if (!item || !gtk_widget_get_mapped(item) || !gtk_widget_is_sensitive(item))
            return true;

        GtkWidget* top = gtk_widget_get_toplevel(item);
        GtkAllocation size{};
        gtk_widget_get_allocation(item, &size);
        int x = 0, y = 0, left = 0, top_ = 0;
        gtk_widget_translate_coordinates(item, top, size.width / 2, size.height / 2, &x, &y);
        // xdotool takes screen coordinates here, so the window's origin is added: a button centred
        // at 40, 20 in a window at 100, 50 is clicked at 140, 70.
        gdk_window_get_origin(gtk_widget_get_window(top), &left, &top_);
        const std::string wait = "for i in $(seq 100); do xdotool search --onlyvisible --name "
                                 "'^Check Spelling$' >/dev/null && break; sleep 0.1; done; ";
        // Started without waiting for it, because the click can be handled only when this callback
        // has returned to the event loop. The final ctrl+q is what makes Run() return.
        user = std::make_unique<ChildProcess>(std::vector<std::string>{
            "sh", "-c",
            "set -e; xdotool mousemove " + std::to_string(left + x) + ' ' +
                std::to_string(top_ + y) + " click 1; " + wait +
                "xdotool search --onlyvisible --name '^Check Spelling$' windowfocus --sync; "
                "sleep 0.3; xdotool key alt+d; sleep 0.5; "
                "xdotool search --onlyvisible --name 'test.pdf' windowfocus --sync key ctrl+q"});
        // Ends the timer, so the user is started once.
        return false;
    };
    using Poll = decltype(clickWhenShown);
    // The callback gets a pointer to the local clickWhenShown, which holds references to other
    // locals; they stay alive while Run() is going on below.
    g_timeout_add(
        100, [](void* poll) -> gboolean { return (*static_cast<Poll*>(poll))(); }, &clickWhenShown);
    window.Run();
    // Null if the window closed before the button could be clicked.
    ASSERT_TRUE(user);
    EXPECT_EQ(user->Wait(), 0);
    EXPECT_EQ(domain.completions, 0);
}

} // namespace
