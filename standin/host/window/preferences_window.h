// The Preferences window: the pages that plug-ins register, listed by name, one shown at a time.
// It is opened from "Preferences..." in the "Edit" menu and knows nothing of what a page holds.
#pragma once

#include "host/dialogs/node.h"

#include <quil/preferences_panel.h>

#include <string>
#include <vector>

namespace quilhost {

/// Provides the registration of pages and adds the menu item.
void ProvidePreferencesWindow();

class PreferencesWindow : public SignalListener {
public:
    /// Runs the window until OK or Cancel closes it. Throws `Error` without a display.
    static void Run();
    /// The window that runs, or null.
    static PreferencesWindow* Running();

    PreferencesWindow();
    ~PreferencesWindow() override;

    GtkWindow* Window() const { return GTK_WINDOW(mWindow); }
    GtkWidget* OKButton() const { return mOK; }
    std::vector<std::string> PageNames() const;
    /// As picking the page's name in the list: loads it the first time, and shows it.
    void Pick(size_t index);
    /// The page shown, or null before one is.
    Panel* ShownPage() const;
    /// As the buttons do. OK stays open on a page that does not validate.
    void PressOK();
    void PressCancel();
    bool IsOpen() const { return !mClosed; }

private:
    struct Page {
        const QVPrefsPanelRec* record;
        GtkWidget* container = nullptr;
        std::unique_ptr<Panel> panel;
    };

    void Load(Page& page);
    /// Disposes of every loaded page, which then go with their items.
    void DisposeAll();
    void Close();

    GtkWidget* mWindow;
    GtkWidget* mNames;
    GtkWidget* mPages;
    GtkWidget* mOK = nullptr;
    std::vector<Page> mPageList;
    Page* mShown = nullptr;
    bool mClosed = false;
};

} // namespace quilhost
