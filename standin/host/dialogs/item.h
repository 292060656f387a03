// What all items of a dialog have in common: a widget with bounds, and a plug-in's procedures.
#pragma once

#include "host/dialogs/node.h"
#include "host/dialogs/procedures.h"

#include <quil/zdm_item.h>

#include <string>

namespace quilhost {

struct ItemIdentity {
    int32_t id;
    const char* type;
    uint32_t options;
};

/// The widgets of a layout all lie side by side on that of its root, a GtkFixed, so that each is
/// exactly where its bounds say.
class Item : public _Opaque_ZDMItem,
             public _Opaque_UITVisualObject,
             public Node,
             public Procedures<ZDMItemRef> {
public:
    int32_t Id() const { return mIdentity.id; }
    const char* Type() const { return mIdentity.type; }
    uint32_t Options() const { return mIdentity.options; }

    GtkWidget* Widget() const { return mWidget.get(); }
    /// The widget that takes the input: `Widget`, or the one that scrolls in it.
    GtkWidget* Control() const { return mControl; }
    bool IsRoot() const { return !dynamic_cast<Item*>(Parent()); }

    const QSRect& Bounds() const { return mBounds; }
    void SetBounds(const QSRect& bounds);

    virtual std::u16string Text() const { return mText; }
    virtual void SetText(std::u16string_view text) { mText = text; }

    void Show(bool show) { gtk_widget_set_visible(Widget(), show); }
    void Enable(bool enable) { gtk_widget_set_sensitive(Widget(), enable); }
    bool IsEnabled() const { return gtk_widget_get_sensitive(Widget()); }
    virtual void Activate(bool activate);
    void Invalidate() { gtk_widget_queue_draw(Widget()); }

    /// Tells the plug-in what the user did, unless it is the plug-in's own doing.
    void Notify(std::string_view type);
    void DefaultNotify(const Notifier& notifier);

    /// Takes it out of the tree, which may be the end of this object. A second call does nothing.
    void Destroy();

protected:
    Item(const ItemIdentity& identity, GtkWidget* control);

    /// While one lives, the widget's signals come from the plug-in's doing and not the user's.
    class PlugInChange {
    public:
        explicit PlugInChange(Item& item) : mItem(item) { ++mItem.mPlugInChanges; }
        PlugInChange(const PlugInChange&) = delete;
        ~PlugInChange() { --mItem.mPlugInChanges; }

    private:
        Item& mItem;
    };

    bool IsPlugInChange() const { return mPlugInChanges > 0; }
    /// False once it is destroyed or its dialog has ended.
    bool TakesInput();

    /// Offers input that the item's own procedure let pass to the part that it falls on.
    virtual Verdict TrackContent(const Tracker&) { return Verdict::kDefault; }
    virtual bool ActsOnEnter() const { return false; }
    virtual void DestroyContent() {}

private:
    void Embed(Item& child) override;

    Verdict Track(const Tracker& tracker);
    /// These answer whether the event is kept from the widget.
    bool OnKey(const GdkEventKey& event);
    bool OnButton(const GdkEventButton& event);
    void Draw(const GdkEventExpose& event);

    ItemIdentity mIdentity;
    GtkWidget* mControl;
    GtkOwned<GtkWidget> mWidget;
    QSRect mBounds{};
    std::u16string mText;
    int mPlugInChanges = 0;
    bool mPressWasTaken = false;
    bool mInDoubleClick = false;
    bool mDestroyed = false;
};

} // namespace quilhost
