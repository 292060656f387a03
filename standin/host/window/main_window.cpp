/*
 * Builds the window and keeps it in step with the active document by polling. `Run` starts a timer
 * whose ticks run the idle procedures and then `Refresh`, which compares a snapshot of the
 * document's state with the one last shown and rebuilds the page only when they differ. The page
 * buttons change the page number in the view and go through the same `Refresh`. The constructor
 * must make the widgets before the first refresh, as that writes to them.
 */
#include "host/window/main_window.h"

#include "host/core/events.h"
#include "host/dialogs/display.h"
#include "host/documents/views.h"
#include "host/window/file_menu.h"
#include "host/window/menu_bar.h"
#include "host/window/page_texts.h"

#include <gdk/gdkkeysyms.h>

#include <algorithm>
#include <utility>

namespace quilhost {
namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 440;
constexpr int kMargin = 8;
constexpr uint32_t kTicksPerSecond = 60;
// 6 of 60 ticks a second give a timer interval of 1000 * 6 / 60 = 100 ms.
constexpr uint32_t kTimerTicks = 6;
constexpr const char* kHeadingTag = "heading";

gboolean OnCloseRequest()
{
    Quit();
    // True keeps GTK from destroying the window itself: the user may cancel in `Quit`, and
    // otherwise the destructor destroys it after the main loop has ended.
    return true;
}

GtkWidget* NewPageButton(const char* label, guint key, GtkAccelGroup* shortcuts)
{
    GtkWidget* button = gtk_button_new_with_mnemonic(label);
    gtk_widget_add_accelerator(button, "clicked", shortcuts, key, {}, {});
    return button;
}

void Append(GtkTextBuffer* buffer, const std::string& text, const char* tag = nullptr)
{
    GtkTextIter end;
    gtk_text_buffer_get_end_iter(buffer, &end);
    // A null tag ends the list of tag names at once, so the text goes in plain.
    gtk_text_buffer_insert_with_tags_by_name(buffer, &end, text.c_str(), -1, tag, nullptr);
}

} // namespace

MainWindow::MainWindow()
{
    RequireDisplay();
    // Before `NewMenuBar`, which builds its widgets from the menus as they are then.
    AddFileCommands();

    mWindow = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_default_size(GTK_WINDOW(mWindow), kWidth, kHeight);
    g_signal_connect(mWindow, "delete-event", G_CALLBACK(OnCloseRequest), nullptr);
    SetApplicationWindow(GTK_WINDOW(mWindow));

    GtkAccelGroup* shortcuts = gtk_accel_group_new();
    gtk_window_add_accel_group(GTK_WINDOW(mWindow), shortcuts);
    // The window holds its own reference, which keeps the group alive for the calls below.
    g_object_unref(shortcuts);

    mToolBar.emplace();
    GtkBox* column = GTK_BOX(gtk_vbox_new(false, 0));
    gtk_box_pack_start(column, NewMenuBar(shortcuts), false, false, 0);
    gtk_box_pack_start(column, mToolBar->Widget(), false, false, 0);
    gtk_box_pack_start(column, NewRepairBar(), false, false, 0);
    gtk_box_pack_start(column, NewTextArea(), true, true, 0);
    gtk_box_pack_start(column, NewPageBar(shortcuts), false, false, 0);
    gtk_container_add(GTK_CONTAINER(mWindow), GTK_WIDGET(column));

    // Without a document, `Refresh` finds its snapshot equal to the empty `mShown` and leaves the
    // page alone, so the empty state is drawn here.
    ShowPage(nullptr);
    Refresh();
}

MainWindow::~MainWindow()
{
    gtk_widget_destroy(mWindow);
}

void MainWindow::Run()
{
    const GSourceFunc tick = [](void* window) -> gboolean {
        static_cast<MainWindow*>(window)->Tick();
        return G_SOURCE_CONTINUE;
    };
    gtk_widget_show_all(mWindow);
    // GTK's dialogs run the same main context, so ticks go on while one is open.
    const guint timer = g_timeout_add(1000 * kTimerTicks / kTicksPerSecond, tick, this);
    gtk_main();
    // The timer holds `this`, so it must not outlast the window.
    g_source_remove(timer);
}

GtkWidget* MainWindow::NewTextArea()
{
    GtkTextView* view = GTK_TEXT_VIEW(gtk_text_view_new());
    g_object_set(view, "editable", false, "cursor-visible", false, "wrap-mode", GTK_WRAP_WORD_CHAR,
                 "left-margin", kMargin, "right-margin", kMargin, nullptr);
    mTexts = gtk_text_view_get_buffer(view);
    // `Append` finds the tag by name, so it must exist before a heading is added.
    gtk_text_buffer_create_tag(mTexts, kHeadingTag, "weight", PANGO_WEIGHT_BOLD,
                               "pixels-above-lines", kMargin, nullptr);

    GtkScrolledWindow* area = GTK_SCROLLED_WINDOW(gtk_scrolled_window_new(nullptr, nullptr));
    gtk_scrolled_window_set_policy(area, GTK_POLICY_AUTOMATIC, GTK_POLICY_AUTOMATIC);
    gtk_container_add(GTK_CONTAINER(area), GTK_WIDGET(view));
    return GTK_WIDGET(area);
}

GtkWidget* MainWindow::NewRepairBar()
{
    mRepairBar = gtk_info_bar_new();
    gtk_info_bar_set_message_type(GTK_INFO_BAR(mRepairBar), GTK_MESSAGE_WARNING);
    mRepairs = gtk_label_new(nullptr);
    gtk_label_set_line_wrap(GTK_LABEL(mRepairs), true);
    gtk_misc_set_alignment(GTK_MISC(mRepairs), 0, 0);
    gtk_container_add(GTK_CONTAINER(gtk_info_bar_get_content_area(GTK_INFO_BAR(mRepairBar))),
                      mRepairs);
    // Shown on its own, as showing everything will not descend into the bar.
    gtk_widget_show(mRepairs);
    // Shown only for a repaired file, and not by the window's showing everything.
    gtk_widget_set_no_show_all(mRepairBar, true);
    return mRepairBar;
}

GtkWidget* MainWindow::NewPageBar(GtkAccelGroup* shortcuts)
{
    mPrevious = NewPageButton("_Previous", GDK_KEY_Page_Up, shortcuts);
    mPageNumber = gtk_label_new(nullptr);
    mNext = NewPageButton("_Next", GDK_KEY_Page_Down, shortcuts);

    // The plus makes the lambda a plain function pointer, which `G_CALLBACK` can cast.
    const auto turn = +[](GtkWidget* button, MainWindow* window) {
        window->TurnPage(button == window->mNext ? 1 : -1);
    };
    g_signal_connect(mPrevious, "clicked", G_CALLBACK(turn), this);
    g_signal_connect(mNext, "clicked", G_CALLBACK(turn), this);

    GtkWidget* bar = gtk_hbutton_box_new();
    gtk_container_set_border_width(GTK_CONTAINER(bar), kMargin);
    for (GtkWidget* part : {mPrevious, mPageNumber, mNext})
        gtk_container_add(GTK_CONTAINER(bar), part);
    return bar;
}

void MainWindow::Tick()
{
    // First, so that what a procedure changes is seen in the same tick.
    RunIdleProcs(kTimerTicks);
    Refresh();
}

void MainWindow::Refresh()
{
    const QVDoc view = ActiveView();
    const std::string title =
        view ? (HasUnsavedChanges(view->document) ? "*" : "") + DisplayName(view->document)
             : "quilhost";
    // `g_strcmp0` accepts the null title of a new window; comparing spares setting the same title
    // on each tick.
    if (g_strcmp0(title.c_str(), gtk_window_get_title(GTK_WINDOW(mWindow))) != 0)
        gtk_window_set_title(GTK_WINDOW(mWindow), title.c_str());

    const Contents now = view ? Contents{view, view->pageView.page, view->document.store.Revision(),
                                         !view->document.repairs.empty()}
                              : Contents{};
    if (std::exchange(mShown, now) != now) {
        ShowPage(view);
        mToolBar->Refresh();
    } else {
        mToolBar->Update();
    }
}

void MainWindow::ShowPage(QVDoc view)
{
    const int32_t page = view ? view->pageView.page : 0;
    const int32_t count = view ? int32_t(view->document.pages.size()) : 0;
    const std::string number = "Page " + std::to_string(page + 1) + " of " + std::to_string(count);
    gtk_label_set_text(GTK_LABEL(mPageNumber), view ? number.c_str() : "No document");
    // Pages count from 0. Of 3 pages, page 2 shows as "Page 3 of 3" and turns Next off, as 3 < 3
    // is false; without a document both buttons are off.
    gtk_widget_set_sensitive(mPrevious, page > 0);
    gtk_widget_set_sensitive(mNext, page + 1 < count);

    if (view && !view->document.repairs.empty()) {
        const std::string message = DisplayName(view->document) +
                                    " was damaged, and has been repaired in reading it (" +
                                    view->document.repairs + "). Save it to keep the repair.";
        const g_autofree char* text = g_utf8_make_valid(message.c_str(), -1);
        gtk_label_set_text(GTK_LABEL(mRepairs), text);
        gtk_widget_show(mRepairBar);
    } else {
        gtk_widget_hide(mRepairBar);
    }

    gtk_text_buffer_set_text(mTexts, "", 0);
    if (!view)
        return;
    for (const auto& [heading, text] : TextsOfPage(PageOf(view->document, page))) {
        Append(mTexts, heading + '\n', kHeadingTag);
        Append(mTexts, text + '\n');
    }
}

void MainWindow::TurnPage(int32_t step)
{
    if (const QVDoc view = ActiveView()) {
        const int32_t last = int32_t(view->document.pages.size()) - 1;
        // With 3 pages `last` is 2, so a step of 1 from page 2 stays there.
        view->pageView.page = std::clamp(view->pageView.page + step, 0, last);
    }
    // Shows the turn at once, not at the next tick.
    Refresh();
}

} // namespace quilhost
