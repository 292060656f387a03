/*
 * Puts a window around the items of a layout, runs it modally in a nested main loop and reports to
 * the plug-in's procedures. End merely records a result, which makes the loop in RunModal stop.
 * Keys that the focused item does not take go to TrackKey, where the plug-in's answer comes before
 * the usual meaning of Enter and Escape. The dialog owns itself through mSelf until Destroy, so
 * RunModal, TrackKey and Destroy hold a pointer of their own while plug-in code may run.
 */
#include "host/dialogs/dialog.h"

#include "host/dialogs/display.h"
#include "host/dialogs/drawer.h"
#include "host/dialogs/geometry.h"
#include "host/text/encodings.h"

#include <algorithm>

namespace quilhost {
namespace {

// Each RunModal puts back the dialog that it found here, so nested runs form a stack.
Dialog* sRunning = nullptr;

/// Without a window manager nobody else would hand the keyboard to a window. The time of the
/// current event will not do: after a modal run that is the one that opened the dialog, long past.
void TakeKeyboard(GtkWindow* window)
{
    if (window && gtk_widget_get_mapped(GTK_WIDGET(window)))
        gdk_window_focus(gtk_widget_get_window(GTK_WIDGET(window)), GDK_CURRENT_TIME);
}

} // namespace

std::shared_ptr<Dialog> Dialog::Create(std::string_view layout, const StringLookup& lookUp)
{
    RequireDisplay();
    const auto dialog = std::make_shared<Dialog>();
    const Item& root = BuildLayout(layout, lookUp, *dialog);
    dialog->SetText(root.Text());
    dialog->Resize(root.Bounds());
    dialog->SetDefaultItem(kZDMItemOK);
    // From here on the dialog keeps itself alive. If the layout throws before this, the local
    // pointer frees it.
    return dialog->mSelf = dialog;
}

Dialog* Dialog::Running()
{
    return sRunning;
}

Dialog::Dialog() : Panel(GTK_CONTAINER(gtk_window_new(GTK_WINDOW_TOPLEVEL)))
{
    gtk_window_set_type_hint(Window(), GDK_WINDOW_TYPE_HINT_DIALOG);
    gtk_window_set_resizable(Window(), false);
    gtk_window_set_transient_for(Window(), ApplicationWindow());

    On(Window(), "key-press-event", [this](GdkEventKey* event) { return OnKey(*event); });
    On(Window(), "delete-event", [this](GdkEvent*) {
        Cancel();
        // Keeps GTK from destroying the window, which belongs to the destructor.
        return true;
    });
    On(Window(), "map-event", [this](GdkEvent*) {
        OnMapped();
        return false;
    });
    // Configure events that come before the next mapping are then not taken for a move.
    On(Window(), "hide", [this] { mPlace.reset(); });
    On(Window(), "configure-event", [this](GdkEvent*) {
        OnConfigured();
        return false;
    });
    After(Window(), "expose-event", [this](GdkEventExpose* event) {
        Draw(*event);
        return false;
    });
}

Dialog::~Dialog()
{
    // Items and handlers go before the window, whose destruction emits signals of its own. The
    // flush makes the window vanish even if no main loop runs afterwards.
    DestroyChildren();
    StopListening();
    gtk_widget_destroy(GTK_WIDGET(Window()));
    gdk_flush();
}

// A dialog that has already ended returns its result without being shown. Taking the result out
// clears it, so that the dialog can run again.
int32_t Dialog::RunModal()
{
    const auto alive = shared_from_this();
    if (!HasEnded()) {
        Dialog* const outer = std::exchange(sRunning, this);
        gtk_window_set_modal(Window(), true);
        Show(true);
        while (!HasEnded())
            g_main_context_iteration(nullptr, true);
        Show(false);
        gtk_window_set_modal(Window(), false);
        sRunning = outer;
        TakeKeyboard(outer ? outer->Window() : gtk_window_get_transient_for(Window()));
    }
    return *std::exchange(mEndedWith, std::nullopt);
}

// The first result counts; later ones are ignored until RunModal has taken it.
void Dialog::End(int32_t itemId)
{
    if (!HasEnded())
        mEndedWith = itemId;
}

// Emptying mSelf first makes a nested call, say from destroyProc, return at once. End releases a
// RunModal that is still waiting, and the window goes with the last shared pointer.
void Dialog::Destroy()
{
    const std::shared_ptr<Dialog> alive = std::exchange(mSelf, nullptr);
    if (!alive)
        return;
    End(kZDMNoItem);
    TryPlugIn(destroyProc, this);
    StopListening();
    DestroyChildren();
}

// GDK counts its freezes, so a repeated call is dropped to keep one thaw for each freeze. The
// window is realized first because a GdkWindow has to exist for this.
void Dialog::EnableUpdate(bool enable)
{
    if (std::exchange(mUpdateEnabled, enable) == enable)
        return;
    gtk_widget_realize(GTK_WIDGET(Window()));
    (enable ? gdk_window_thaw_updates
            : gdk_window_freeze_updates)(gtk_widget_get_window(GTK_WIDGET(Window())));
}

QSRect Dialog::Bounds() const
{
    ZDMPoint place{};
    gtk_window_get_position(Window(), &place.x, &place.y);
    return RectAt(place.x, place.y, Width(mLocalRect), Height(mLocalRect));
}

void Dialog::SetBounds(const QSRect& bounds)
{
    Resize(bounds);
    Move(bounds.left, bounds.top);
    Notify(kZDMNotifyBoundsChanged);
}

void Dialog::Move(int32_t left, int32_t top)
{
    gtk_window_set_position(Window(), GTK_WIN_POS_NONE);
    gtk_window_move(Window(), left, top);
    // Noted ahead of the configure event that this move causes, so that OnConfigured sees no
    // difference and sends no kZDMNotifyWindowMoved.
    if (mPlace)
        mPlace = {left, top};
}

void Dialog::SetText(std::u16string_view title)
{
    mTitle = title;
    gtk_window_set_title(Window(), Utf8FromUtf16(title).c_str());
}

Item* Dialog::ItemAfter(const Item* item)
{
    const std::vector<Item*> items = Items();
    // An item that is not in the list gives an index past the end too: among three items it is
    // found at 3, which makes 4, and the answer is null.
    const auto index = item ? std::ranges::find(items, item) - items.begin() + 1 : 0;
    return index < std::ssize(items) ? items[index] : nullptr;
}

// The id is kept even if its item cannot be shown as the default, and Enter still presses that
// item.
void Dialog::SetDefaultItem(int32_t id)
{
    mDefaultId = id;
    const Item* item = Find(id);
    const bool showsIt = item && gtk_widget_get_can_default(item->Widget());
    gtk_window_set_default(Window(), showsIt ? item->Widget() : nullptr);
}

bool Dialog::TrackKey(const Tracker& tracker)
{
    const auto alive = shared_from_this();
    // Any verdict but kDefault means that the plug-in has dealt with the key.
    if (RunTrack(this, tracker) != Verdict::kDefault)
        return true;
    switch (tracker.key) {
    case kZDMKeyEnter: Press(mDefaultId); return true;
    case kZDMKeyEscape: Cancel(); return true;
    default: return false;
    }
}

bool Dialog::OnKey(const GdkEventKey& event)
{
    if (HasEnded())
        return true;
    // The item with the focus comes first, and passes the key on itself.
    if (GtkWidget* focus = gtk_window_get_focus(Window()); focus && gtk_widget_is_sensitive(focus))
        return false;
    const std::optional<Tracker> tracker = TrackerForKey(event);
    return tracker && TrackKey(*tracker);
}

void Dialog::OnMapped()
{
    const QSRect bounds = Bounds();
    mPlace = {bounds.left, bounds.top};
    TakeKeyboard(Window());
}

void Dialog::OnConfigured()
{
    // Configure events also tell of changes in size, so the place is compared before a move is
    // reported.
    const QSRect bounds = Bounds();
    if (!mPlace || (mPlace->x == bounds.left && mPlace->y == bounds.top))
        return;
    mPlace = {bounds.left, bounds.top};
    Notify(kZDMNotifyWindowMoved);
}

void Dialog::Draw(const GdkEventExpose& event)
{
    // Port and drawer last only for this call, so drawProc must not keep the drawer.
    const Port port(event.window);
    Drawer drawer(port, mLocalRect);
    TryPlugIn(drawProc, this, &drawer);
}

void Dialog::Resize(const QSRect& size)
{
    mLocalRect = AtOrigin(size);
    gtk_widget_set_size_request(GTK_WIDGET(Window()), Width(size), Height(size));
}

void Dialog::Notify(std::string_view type)
{
    Notifier notifier{type};
    TryPlugIn(notifyProc, this, &notifier);
}

void Dialog::Press(int32_t id)
{
    if (Item* item = Find(id); item && item->IsEnabled())
        item->Notify(kZDMNotifyUserChanged);
}

// A cancel item in the layout is pressed like any other, so while it is disabled the dialog stays
// open. Without such an item the dialog ends with the id itself.
void Dialog::Cancel()
{
    if (Find(mCancelId))
        Press(mCancelId);
    else
        End(mCancelId);
}

} // namespace quilhost
