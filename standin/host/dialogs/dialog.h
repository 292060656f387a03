// A dialog: a window around the items of a layout, which can be run modally.
#pragma once

#include "host/core/ledger.h"
#include "host/dialogs/layout.h"

#include <quil/zdm_dialog.h>

namespace quilhost {

class Dialog : Counted<Resource::kReference>,
               public _Opaque_ZDMDialog,
               public Panel,
               public Procedures<ZDMDialogRef> {
public:
    /// A hidden dialog that lives until `Destroy`. Throws `Error` without a display and for an
    /// unsound layout.
    static std::shared_ptr<Dialog> Create(std::string_view layout, const StringLookup& lookUp);
    /// The innermost of those that run modally, or null.
    static Dialog* Running();

    Dialog();
    ~Dialog() override;

    Dialog* OwningDialog() override { return this; }
    GtkWindow* Window() const { return GTK_WINDOW(Container()); }

    int32_t RunModal();
    void End(int32_t itemId);
    bool HasEnded() const { return mEndedWith.has_value(); }
    /// May be the end of this object. A second call does nothing.
    void Destroy();

    void Show(bool show) { gtk_widget_set_visible(GTK_WIDGET(Window()), show); }
    bool IsUpdateEnabled() const { return mUpdateEnabled; }
    void EnableUpdate(bool enable);

    QSRect Bounds() const;
    void SetBounds(const QSRect& bounds);
    void Move(int32_t left, int32_t top);

    const std::u16string& Text() const { return mTitle; }
    void SetText(std::u16string_view title);

    /// Null after the last; for null, the first.
    Item* ItemAfter(const Item* item);
    void SetDefaultItem(int32_t id);
    void SetCancelItem(int32_t id) { mCancelId = id; }
    bool IsClosedBy(int32_t id) const { return id == mDefaultId || id == mCancelId; }

    /// Answers whether the key was used up.
    bool TrackKey(const Tracker& tracker);

private:
    bool OnKey(const GdkEventKey& event);
    void OnMapped();
    void OnConfigured();
    void Draw(const GdkEventExpose& event);

    void Resize(const QSRect& size);
    void Notify(std::string_view type);
    void Press(int32_t id);
    void Cancel();

    std::shared_ptr<Dialog> mSelf;
    std::u16string mTitle;
    QSRect mLocalRect{};
    /// Where the window was last known to be; nothing while it is not on the screen.
    std::optional<ZDMPoint> mPlace;
    int32_t mDefaultId = kZDMItemOK;
    int32_t mCancelId = kZDMItemCancel;
    std::optional<int32_t> mEndedWith;
    bool mUpdateEnabled = true;
};

} // namespace quilhost
