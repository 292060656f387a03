// The application's one window: the menu bar, the tool bar, and the texts of the page shown.
#pragma once

#include "host/window/tool_bar.h"

#include <quil/types.h>

#include <gtk/gtk.h>

#include <optional>

namespace quilhost {

class MainWindow {
public:
    /// Make it once the plug-ins have added their menu items. Throws `Error` without a display.
    MainWindow();
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;
    ~MainWindow();

    /// Shows the window and returns when the user quits.
    void Run();

private:
    /// All that the window's contents depend on.
    struct Contents {
        QVDoc view = nullptr;
        int32_t page = 0;
        uint64_t revision = 0;
        bool repaired = false;

        bool operator==(const Contents&) const = default;
    };

    GtkWidget* NewPageBar(GtkAccelGroup* shortcuts);
    GtkWidget* NewTextArea();
    /// Says, above the texts, that the file was repaired in reading it, until it is saved.
    GtkWidget* NewRepairBar();

    /// Runs the idle procedures and catches up with the active document. Plug-ins may turn a
    /// thousand pages in one call, so the window looks now and then and is not told of each.
    void Tick();
    void Refresh();
    void ShowPage(QVDoc view);
    void TurnPage(int32_t step);

    GtkWidget* mWindow = nullptr;
    GtkWidget* mPrevious = nullptr;
    GtkWidget* mPageNumber = nullptr;
    GtkWidget* mNext = nullptr;
    GtkTextBuffer* mTexts = nullptr;
    GtkWidget* mRepairBar = nullptr;
    GtkWidget* mRepairs = nullptr;
    /// Made once there is surely a display.
    std::optional<ToolBarView> mToolBar;
    Contents mShown;
};

} // namespace quilhost
