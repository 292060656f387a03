// Shows the host's tool bar in a window.
#pragma once

#include <quil/toolbar.h>

#include <gtk/gtk.h>

#include <cstdint>
#include <utility>
#include <vector>

namespace quilhost {

class ToolBarView {
public:
    ToolBarView();
    ToolBarView(const ToolBarView&) = delete;
    ToolBarView& operator=(const ToolBarView&) = delete;

    /// Owned by the window that it is put into.
    GtkWidget* Widget() const { return mToolbar; }

    /// Asks each button's tests anew. To be called whenever their answers may have changed, such
    /// as when a document was opened or closed.
    void Refresh();
    /// Takes in a bar whose buttons have changed since it was last shown; else does nothing.
    void Update();

private:
    void Rebuild();
    void Click(QVToolButton button);

    GtkWidget* mToolbar;
    std::vector<std::pair<GtkToolItem*, QVToolButton>> mItems;
    uint64_t mRevision = 0;
    /// Setting a toggle's state reports a click, which is then no user's.
    bool mRefreshing = false;
};

} // namespace quilhost
