// Uses a dialog as a person would, from inside the test's own process. Input arrives as GDK events,
// so what is disabled takes none. It needs a `VirtualDisplay`.
#pragma once

#include "host/dialogs/edit_text.h"

#include <functional>
#include <string>
#include <vector>

namespace quilhost {
class PreferencesWindow;
}

namespace test {

/// Items are named as in a layout ("star", "add", "1"), and texts are UTF-8. Asking for an item
/// that is not there, or for what its kind does not have, throws.
class DialogDriver {
public:
    /// For a dialog, or for a panel in a window that is shown.
    explicit DialogDriver(quilhost::Panel& panel);

    void Click(std::string_view id);
    /// In a list box or a popup. `x` is where a list box's row is clicked.
    void PickRow(std::string_view id, int row, int x = kOnRowText);
    void DoubleClickRow(std::string_view id, int row);
    /// These two go to the item with the focus. A key is named as in "Escape" or "<Alt>r".
    void Type(std::string_view text);
    void Press(const char* key);
    void ClickCloseBox();

    /// Handles everything that the display has sent so far.
    static void Settle();
    /// For input from another program. False when the condition does not come about.
    static bool WaitUntil(const std::function<bool()>& condition);

    /// False once the dialog was ended.
    bool IsOpen() const;
    std::string Title() const;

    /// A caption comes with its "&".
    std::string Text(std::string_view id) const;
    std::string SelectedText(std::string_view id) const;
    /// Of a multi-line text: whether both ends of the selection are scrolled into view.
    bool ShowsSelection(std::string_view id) const;

    std::vector<std::string> Rows(std::string_view id) const;
    /// -1 when there is none.
    int SelectedRow(std::string_view id) const;
    bool IsRowEnabled(std::string_view id, int row) const;

    bool IsEnabled(std::string_view id) const { return ItemOf(id).IsEnabled(); }
    bool IsShown(std::string_view id) const;
    bool IsChecked(std::string_view id) const;
    bool HasFocus(std::string_view id) const;
    /// Where the item's widget really is, in the coordinates of its layout.
    QSRect Bounds(std::string_view id) const;

    quilhost::Item& ItemOf(std::string_view id) const;
    GtkWindow* Window() const;

private:
    static constexpr int kOnRowText = 40;

    void ClickRow(std::string_view id, int row, int x, int clicks);
    void Strike(guint keyval, GdkModifierType modifiers);

    quilhost::Panel& mPanel;
};

/// Calls `open`, and `use` once that has brought up a modal dialog; then clicks the close box if
/// the dialog is still open. Answers whether there was a dialog.
bool DriveDialog(const std::function<void()>& open, const std::function<void(DialogDriver&)>& use);

/// Chooses "Preferences" in the menu, and calls `use` once the window shows a page; then cancels
/// the window if it is still open. Answers whether the item was chosen and a page was shown.
bool DrivePreferences(const std::function<void(quilhost::PreferencesWindow&)>& use);

} // namespace test
