/*
 * Works dialogs as a user would, by handing made-up GDK events to GTK. DriveDialog and
 * DrivePreferences attach a timer to the main loop and then open the window. While that window
 * runs its own loop, the timer's Poll finds it, hands it to the test's function and sees to it
 * that it closes, so that the opening call can return. DialogDriver finds items by their id, sends
 * clicks and keys to them, and calls Settle so that GTK has dealt with the results before the test
 * looks at them.
 */
#include "support/dialog_driver.h"

#include "host/core/menus.h"
#include "host/dialogs/controls.h"
#include "host/dialogs/dialog.h"
#include "host/dialogs/geometry.h"
#include "host/dialogs/list_box.h"
#include "host/dialogs/popup.h"
#include "host/text/encodings.h"
#include "host/window/preferences_window.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using namespace quilhost;
using namespace std::chrono_literals;

namespace test {
namespace {

constexpr auto kPatience = 60s;
constexpr auto kPollingPeriod = 5ms;

using Event = GtkOwned<GdkEvent, gdk_event_free>;

Event NewEvent(GdkEventType type, GdkWindow* window)
{
    Event event(gdk_event_new(type));
    // gdk_event_free drops a reference to the event's window, so the event is given one of its
    // own.
    event->any.window = Hold(window).release();
    return event;
}

void SendClicks(GdkWindow* window, ZDMPoint point, int clicks)
{
    // `held` keeps the window object alive to the end of the function, even if a handler destroys
    // the window in the middle of the click.
    const auto send = [&, held = Hold(window)](GdkEventType type) {
        const Event event = NewEvent(type, window);
        event->button.button = 1;
        event->button.x = point.x;
        event->button.y = point.y;
        event->button.device = gdk_device_get_core_pointer();
        gtk_main_do_event(event.get());
    };
    // A button is clicked only by a pointer that has come into it.
    gtk_main_do_event(NewEvent(GDK_ENTER_NOTIFY, window).get());
    // A double click is sent in the order that GDK uses: press, release, press, double press,
    // release.
    for (int click = 1; click <= clicks; ++click) {
        send(GDK_BUTTON_PRESS);
        if (click == 2)
            send(GDK_2BUTTON_PRESS);
        send(GDK_BUTTON_RELEASE);
    }
    gtk_main_do_event(NewEvent(GDK_LEAVE_NOTIFY, window).get());
    DialogDriver::Settle();
}

// Events must go to the window in which the control listens, and for buttons, entries and text
// views that is not the one gtk_widget_get_window answers.
GdkWindow* InputWindowOf(GtkWidget* control)
{
    if (GTK_IS_BUTTON(control))
        return gtk_button_get_event_window(GTK_BUTTON(control));
    if (GTK_IS_ENTRY(control))
        return gtk_entry_get_text_window(GTK_ENTRY(control));
    if (GTK_IS_TEXT_VIEW(control))
        return gtk_text_view_get_window(GTK_TEXT_VIEW(control), GTK_TEXT_WINDOW_TEXT);
    return gtk_widget_get_window(control);
}

Entry& EntryOf(Item& item, int row)
{
    Entry* entry = As<ListItem>(&item).Entries().At(row);
    if (!entry)
        throw std::out_of_range("there is no row " + std::to_string(row));
    return *entry;
}

/// Waits in the main loop for a dialog other than the one that runs already.
struct DialogWatch {
    const std::function<void(DialogDriver&)>& use;
    // Taken when the watch is made, before the new dialog opens. A test can thus drive a dialog
    // that opens on top of another without catching the outer one.
    const Dialog* outer = Dialog::Running();
    bool done = false;

    static gboolean Poll(gpointer data)
    {
        DialogWatch& watch = *static_cast<DialogWatch*>(data);
        Dialog* dialog = Dialog::Running();
        if (!dialog || dialog == watch.outer)
            return G_SOURCE_CONTINUE;
        watch.done = true;

        // An exception must not pass through the C code of the main loop that called Poll, so it
        // is reported as a failure here.
        EXPECT_NO_THROW({
            DialogDriver driver(*dialog);
            watch.use(driver);
            if (driver.IsOpen())
                driver.ClickCloseBox();
        });
        EXPECT_TRUE(dialog->HasEnded()) << "the dialog does not close";
        // Ends the dialog even if the test's function failed or the close box did nothing.
        // Otherwise its loop would go on and the opening call would not return.
        dialog->End(kZDMNoItem);
        // Takes the timer away after one dialog, so a watch drives no second one.
        return G_SOURCE_REMOVE;
    }
};

struct PreferencesWatch {
    const std::function<void(PreferencesWindow&)>& use;
    bool shown = false;

    static gboolean Poll(gpointer data)
    {
        PreferencesWatch& watch = *static_cast<PreferencesWatch*>(data);
        PreferencesWindow* window = PreferencesWindow::Running();
        // The window can be running before a page is shown, and `use` may start only once there is
        // one.
        if (!window || !window->ShownPage())
            return G_SOURCE_CONTINUE;
        watch.shown = true;
        EXPECT_NO_THROW(watch.use(*window));
        // Closes a window that the test left open, whether `use` returned or threw.
        if (window->IsOpen())
            window->PressCancel();
        return G_SOURCE_REMOVE;
    }
};

} // namespace

DialogDriver::DialogDriver(Panel& panel) : mPanel(panel)
{
    Settle();
}

void DialogDriver::Click(std::string_view id)
{
    const Item& item = ItemOf(id);
    // An item that is not shown gets no click and raises no error, whereas an unknown id throws.
    // The click goes to the middle: an item of 80 by 24 is hit at 40, 12.
    if (IsShown(id))
        SendClicks(InputWindowOf(item.Control()),
                   {Width(item.Bounds()) / 2, Height(item.Bounds()) / 2}, 1);
}

void DialogDriver::PickRow(std::string_view id, int row, int x)
{
    // The menu of a popup is not opened. The row is set directly, so `x` counts only for list
    // boxes, and a row that cannot be chosen changes nothing.
    auto* popup = dynamic_cast<Popup*>(&ItemOf(id));
    if (!popup)
        return ClickRow(id, row, x, 1);

    // What the popup's menu does for a row that is not greyed out.
    if (popup->IsEnabled() && IsRowEnabled(id, row))
        gtk_combo_box_set_active(popup->Box(), row);
    Settle();
}

void DialogDriver::DoubleClickRow(std::string_view id, int row)
{
    ClickRow(id, row, kOnRowText, 2);
}

void DialogDriver::Type(std::string_view text)
{
    const std::string utf8(text);
    // Goes from character to character, not byte to byte, so "ü" is one key stroke.
    for (const char* next = utf8.c_str(); *next; next = g_utf8_next_char(next))
        Strike(gdk_unicode_to_keyval(g_utf8_get_char(next)), GdkModifierType{});
}

void DialogDriver::Press(const char* key)
{
    guint keyval = 0;
    GdkModifierType modifiers{};
    // The key is written as GTK writes accelerators: "<Control>a" gives the key a with the Control
    // modifier. Text that cannot be parsed leaves the key at 0.
    gtk_accelerator_parse(key, &keyval, &modifiers);
    if (keyval == 0)
        throw std::invalid_argument(std::string("there is no key ") + key);
    Strike(keyval, modifiers);
}

void DialogDriver::ClickCloseBox()
{
    // The same event that GTK gets when the window manager asks a window to close.
    gtk_main_do_event(NewEvent(GDK_DELETE, gtk_widget_get_window(GTK_WIDGET(Window()))).get());
    Settle();
}

void DialogDriver::Settle()
{
    do {
        while (gtk_events_pending())
            gtk_main_iteration();
        // Waits until the X server has handled the requests sent so far. That can bring in new
        // events, so the outer loop looks once more.
        gdk_flush();
    } while (gtk_events_pending());
}

bool DialogDriver::WaitUntil(const std::function<bool()>& condition)
{
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    // The condition is tried before the clock is, so it is tested at least once, and events are
    // dealt with before each try.
    for (Settle(); !condition(); Settle()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(kPollingPeriod);
    }
    return true;
}

bool DialogDriver::IsOpen() const
{
    return !As<Dialog>(&mPanel).HasEnded();
}

std::string DialogDriver::Title() const
{
    return gtk_window_get_title(Window());
}

std::string DialogDriver::Text(std::string_view id) const
{
    return Utf8FromUtf16(ItemOf(id).Text());
}

std::string DialogDriver::SelectedText(std::string_view id) const
{
    const EditText& item = As<EditText>(&ItemOf(id));
    const auto [start, end] = item.Selection();
    // The selection counts UTF-16 units, so the piece is cut out before the text is converted. A
    // selection from 1 to 3 takes two units.
    return Utf8FromUtf16(item.Text().substr(start, end - start));
}

bool DialogDriver::ShowsSelection(std::string_view id) const
{
    Settle();
    GtkTextView* view = GTK_TEXT_VIEW(As<MultiLineText>(&ItemOf(id)).Control());
    GtkTextIter start, end;
    gtk_text_buffer_get_selection_bounds(gtk_text_view_get_buffer(view), &start, &end);
    GdkRectangle shown, first, last;
    gtk_text_view_get_visible_rect(view, &shown);
    gtk_text_view_get_iter_location(view, &start, &first);
    gtk_text_view_get_iter_location(view, &end, &last);
    // Both rectangles are in the coordinates of the text buffer, so they can be compared directly.
    // With 50 pixels shown from y = 100, the lines of the selection must lie between 100 and 150.
    // Sideways scrolling is not looked at.
    return first.y >= shown.y && last.y + last.height <= shown.y + shown.height;
}

std::vector<std::string> DialogDriver::Rows(std::string_view id) const
{
    const List& list = As<ListItem>(&ItemOf(id)).Entries();
    std::vector<std::string> rows;
    for (int32_t row = 0; row < list.Count(); ++row)
        rows.push_back(Utf8FromUtf16(list.At(row)->Text()));
    return rows;
}

int DialogDriver::SelectedRow(std::string_view id) const
{
    Entry* entry = As<ListItem>(&ItemOf(id)).ActiveEntry();
    // Answers -1 if no row is active.
    return entry ? entry->Index() : -1;
}

bool DialogDriver::IsRowEnabled(std::string_view id, int row) const
{
    return EntryOf(ItemOf(id), row).CanBeChosen();
}

bool DialogDriver::IsShown(std::string_view id) const
{
    // Drawable means both visible and mapped, so an item inside a hidden parent does not count as
    // shown.
    return gtk_widget_is_drawable(ItemOf(id).Widget());
}

bool DialogDriver::IsChecked(std::string_view id) const
{
    return As<CheckBox>(&ItemOf(id)).IsChecked();
}

bool DialogDriver::HasFocus(std::string_view id) const
{
    GtkWidget* focus = gtk_window_get_focus(Window());
    GtkWidget* control = ItemOf(id).Control();
    // The focus may be on a widget inside the control, and that counts as well.
    return focus && (focus == control || gtk_widget_is_ancestor(focus, control));
}

QSRect DialogDriver::Bounds(std::string_view id) const
{
    Settle();
    GtkAllocation place, root;
    gtk_widget_get_allocation(ItemOf(id).Widget(), &place);
    gtk_widget_get_allocation(ItemOf("root").Widget(), &root);
    // Measured from the corner of the "root" item: an item at x = 30 with the root at 10 is at 20.
    return RectAt(place.x - root.x, place.y - root.y, place.width, place.height);
}

Item& DialogDriver::ItemOf(std::string_view id) const
{
    Item* item = mPanel.Find(ItemIdOf(id));
    // A mistyped id throws here, so it cannot pass for an item that is hidden or empty.
    if (!item)
        throw std::out_of_range("there is no item " + std::string(id));
    return *item;
}

GtkWindow* DialogDriver::Window() const
{
    return GTK_WINDOW(gtk_widget_get_toplevel(GTK_WIDGET(mPanel.Container())));
}

void DialogDriver::ClickRow(std::string_view id, int row, int x, int clicks)
{
    ListBox& box = As<ListBox>(&ItemOf(id));
    Entry& entry = EntryOf(box, row);
    // The row may be out of view. Its bounds are asked for only after Settle, when the scrolling
    // has been carried out. The click then goes to half its height: a row from 40 to 60 is hit at
    // 50.
    gtk_tree_view_scroll_to_cell(box.View(), entry.Path().get(), nullptr, false, 0, 0);
    Settle();
    const QSRect bounds = box.BoundsOf(entry);
    SendClicks(gtk_tree_view_get_bin_window(box.View()), {x, bounds.top + Height(bounds) / 2},
               clicks);
}

void DialogDriver::Strike(guint keyval, GdkModifierType modifiers)
{
    // GTK looks its bindings up by the key on the keyboard, which an exotic character lacks.
    GdkKeymapKey* found = nullptr;
    int count = 0;
    gdk_keymap_get_entries_for_keyval(gdk_keymap_get_default(), keyval, &found, &count);
    // Takes over the array that GDK allocated. It is null if no key gives this character, and the
    // key code is then 0.
    const GtkOwned<GdkKeymapKey, g_free> keys(found);

    for (const GdkEventType type : {GDK_KEY_PRESS, GDK_KEY_RELEASE}) {
        const Event event = NewEvent(type, gtk_widget_get_window(GTK_WIDGET(Window())));
        event->key.keyval = keyval;
        event->key.state = modifiers;
        event->key.hardware_keycode = keys ? keys->keycode : 0;
        gtk_main_do_event(event.get());
    }
    Settle();
}

bool DriveDialog(const std::function<void()>& open, const std::function<void(DialogDriver&)>& use)
{
    // GTK only prints that it was misused.
    g_log_set_always_fatal(GLogLevelFlags(G_LOG_FATAL_MASK | G_LOG_LEVEL_CRITICAL));

    // Notes the dialog that is running now as the outer one, so this has to come before `open`.
    DialogWatch watch{use};
    const GtkOwned<GSource, g_source_unref> source(g_timeout_source_new(kPollingPeriod.count()));
    // Destroyed before `source`, so the timer is detached first and its reference dropped after
    // that. If no dialog ever came, this keeps Poll from using `watch` once this function has
    // returned.
    const GtkOwned<GSource, g_source_destroy> attached(source.get());
    g_source_set_callback(source.get(), DialogWatch::Poll, &watch, nullptr);
    g_source_attach(source.get(), nullptr);
    open();
    // False if no new dialog was found while `open` ran, so a test must check the answer to know
    // that `use` was called at all.
    return watch.done;
}

bool DrivePreferences(const std::function<void(PreferencesWindow&)>& use)
{
    PreferencesWatch watch{use};
    const GtkOwned<GSource, g_source_unref> source(g_timeout_source_new(kPollingPeriod.count()));
    const GtkOwned<GSource, g_source_destroy> attached(source.get());
    g_source_set_callback(source.get(), PreferencesWatch::Poll, &watch, nullptr);
    g_source_attach(source.get(), nullptr);
    const bool chosen = ChooseMenuItem("Preferences");
    // True only if the menu item could be chosen and the window came to show a page.
    return chosen && watch.shown;
}

} // namespace test
