/*
 * Joins a GTK widget to a plug-in's procedures, from the signals connected in the constructor
 * until Destroy disconnects them. Keys and clicks become a Tracker and go through Track, which
 * asks the item's procedure first and then the item's own content; a key may go on to the dialog
 * after that. What nobody took is left to the widget. Plug-in code can destroy the item or end the
 * dialog in the middle of such a call, so Track and Draw look again before they go on.
 */
#include "host/dialogs/item.h"

#include "host/dialogs/dialog.h"
#include "host/dialogs/drawer.h"
#include "host/dialogs/geometry.h"

namespace quilhost {
namespace {

constexpr guint kFirstButton = 1;

GtkWidget* WithScrollBarIfNeeded(GtkWidget* control)
{
    gtk_widget_show(control);
    if (!GTK_IS_TEXT_VIEW(control) && !GTK_IS_TREE_VIEW(control))
        return control;

    GtkWidget* scrolled = gtk_scrolled_window_new(nullptr, nullptr);
    // A bar that appeared later would wrap a text anew, and push its selection out of view.
    gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(scrolled), GTK_POLICY_NEVER,
                                   GTK_IS_TEXT_VIEW(control) ? GTK_POLICY_ALWAYS
                                                             : GTK_POLICY_AUTOMATIC);
    gtk_scrolled_window_set_shadow_type(GTK_SCROLLED_WINDOW(scrolled), GTK_SHADOW_IN);
    gtk_container_add(GTK_CONTAINER(scrolled), control);
    gtk_widget_show(scrolled);
    return scrolled;
}

/// Left alone, GTK would go by position.
void SetTabOrder(Item& root)
{
    GList* chain = nullptr;
    for (const Item* item : root.Items()) {
        if (item != &root)
            chain = g_list_append(chain, item->Widget());
    }
    gtk_container_set_focus_chain(GTK_CONTAINER(root.Widget()), chain);
    g_list_free(chain);
}

} // namespace

Item::Item(const ItemIdentity& identity, GtkWidget* control)
    : mIdentity(identity), mControl(control), mWidget(Hold(WithScrollBarIfNeeded(control)))
{
    On(control, "key-press-event", [this](GdkEventKey* event) { return OnKey(*event); });
    for (const char* signal : {"button-press-event", "button-release-event"})
        On(control, signal, [this](GdkEventButton* event) { return OnButton(*event); });
    // Runs after the widget has painted itself, so that the plug-in draws on top; false lets the
    // event travel on.
    After(Widget(), "expose-event", [this](GdkEventExpose* event) {
        Draw(*event);
        return false;
    });
}

void Item::SetBounds(const QSRect& bounds)
{
    mBounds = bounds;
    gtk_widget_set_size_request(Widget(), Width(bounds), Height(bounds));
    if (!IsRoot())
        gtk_fixed_move(GTK_FIXED(gtk_widget_get_parent(Widget())), Widget(), bounds.left,
                       bounds.top);
}

void Item::Activate(bool activate)
{
    GtkWidget* window = gtk_widget_get_toplevel(Widget());
    if (activate)
        gtk_widget_grab_focus(mControl);
    else if (GTK_IS_WINDOW(window) && gtk_widget_is_focus(mControl))
        gtk_window_set_focus(GTK_WINDOW(window), nullptr);
}

void Item::Notify(std::string_view type)
{
    if (IsPlugInChange() || !TakesInput())
        return;
    const auto alive = shared_from_this();
    Notifier notifier{type, this};
    if (notifyProc)
        TryPlugIn(notifyProc, this, &notifier);
    else
        DefaultNotify(notifier);
}

void Item::DefaultNotify(const Notifier& notifier)
{
    Dialog* dialog = OwningDialog();
    if (dialog && notifier.type == kZDMNotifyUserChanged && dialog->IsClosedBy(Id()))
        dialog->End(Id());
}

// The flag is set first, so a destroyProc that calls Destroy again returns at once. The procedure
// runs while content and children still exist, and the delete event follows when both have been
// destroyed.
void Item::Destroy()
{
    if (std::exchange(mDestroyed, true))
        return;
    const auto alive = shared_from_this();
    TryPlugIn(destroyProc, this);
    DestroyContent();
    DestroyChildren();
    SendEvent(kUITEventDelete);

    // The widget may be in the middle of an event, so it stays, unseen, until its window goes.
    StopListening();
    Show(false);
    LeaveParent();
}

bool Item::TakesInput()
{
    const Dialog* dialog = OwningDialog();
    return !mDestroyed && !(dialog && dialog->HasEnded());
}

void Item::Embed(Item& child)
{
    Item* root = this;
    while (!root->IsRoot())
        root = &As<Item>(root->Parent());
    gtk_container_add(GTK_CONTAINER(root->Widget()), child.Widget());
    SetTabOrder(*root);
}

// Input for an item that is destroyed or whose dialog has ended counts as taken, both before and
// after the procedure runs, so that the widget does not act on it.
Verdict Item::Track(const Tracker& tracker)
{
    Verdict verdict = TakesInput() ? RunTrack(this, tracker) : Verdict::kTaken;
    if (verdict == Verdict::kDefault && TakesInput())
        verdict = TrackContent(tracker);
    return TakesInput() ? verdict : Verdict::kTaken;
}

bool Item::OnKey(const GdkEventKey& event)
{
    // A root gets the keys that the item with the focus had no use for, which were tracked there.
    const std::optional<Tracker> tracker = TrackerForKey(event);
    if (!tracker || IsRoot())
        return false;

    const Verdict verdict = Track(*tracker);
    if (verdict == Verdict::kTaken)
        return true;
    // An item that acts on Enter itself, as MultiLineText does, gets the key before the dialog can
    // see it.
    if (verdict == Verdict::kDefault && tracker->key == kZDMKeyEnter && ActsOnEnter())
        return false;
    Dialog* dialog = OwningDialog();
    // A verdict other than kTaken and kDefault still offers the key to the dialog, but keeps it
    // from the widget even if the dialog has no use for it.
    return (dialog && dialog->TrackKey(*tracker)) || verdict != Verdict::kDefault;
}

bool Item::OnButton(const GdkEventButton& event)
{
    if (event.button != kFirstButton || IsRoot())
        return false;

    Tracker tracker{.point = {int32_t(event.x), int32_t(event.y)}};
    switch (event.type) {
    case GDK_BUTTON_PRESS:
        tracker.action = kZDMActionPointerPress;
        mInDoubleClick = false;
        mPressWasTaken = Track(tracker) != Verdict::kDefault;
        return mPressWasTaken;
    case GDK_BUTTON_RELEASE:
        tracker.action = kZDMActionPointerRelease;
        // A double click arrives as press, release, press, GDK_2BUTTON_PRESS, release: the flag
        // set by the fourth event marks only the last release, and the exchange clears it for the
        // next click.
        tracker.modifiers = std::exchange(mInDoubleClick, false) ? kZDMModifierDoubleClick : 0;
        return Track(tracker) != Verdict::kDefault;
    default:
        // GDK reports a double or triple click as an event of its own, right after the press.
        mInDoubleClick = event.type == GDK_2BUTTON_PRESS;
        return mPressWasTaken;
    }
}

void Item::Draw(const GdkEventExpose& event)
{
    if (event.window != gtk_widget_get_window(Widget()))
        return;
    GtkAllocation place{};
    if (!gtk_widget_get_has_window(Widget()))
        gtk_widget_get_allocation(Widget(), &place);

    // This leads from the coordinates of the bounds to those of the window. A widget without its
    // own window, allocated at 30 with left 30, gives 0; one with its own window gives 0 - 30 =
    // -30, so that left 30 lands on the window's edge.
    Port port(event.window, {place.x - mBounds.left, place.y - mBounds.top});
    Drawer drawer(port, mBounds);
    SendEvent(kUITEventDraw, &port);
    if (!mDestroyed)
        TryPlugIn(drawProc, this, &drawer);
}

} // namespace quilhost
