#include "host/window/preferences_window.h"

#include "host/core/atoms.h"
#include "host/core/menus.h"
#include "host/core/provide.h"
#include "host/dialogs/display.h"

#include <gdk/gdkkeysyms.h>

#include <algorithm>

namespace quilhost {
namespace {

constexpr char kTitle[] = "Preferences";
constexpr int kSpacing = 8;
constexpr int kNamesWidth = 140;

/// Registered pages, in the order of registration.
std::vector<const QVPrefsPanelRec*> sRecords;
PreferencesWindow* sRunning = nullptr;

void Register(const QVPrefsPanelRec* record)
{
    if (Require(record).size != sizeof(QVPrefsPanelRec))
        throw Error(kQSErrorBadParameter, "a page's record has the wrong size");
    if (std::ranges::find(sRecords, record) != sRecords.end())
        throw Error(kQSErrorBadParameter, "a page is registered already");
    sRecords.push_back(record);
}

void Unregister(const QVPrefsPanelRec* record)
{
    std::erase(sRecords, record);
}

/// By their order atoms' strings; pages of the same atom by registration.
std::vector<const QVPrefsPanelRec*> PagesInOrder()
{
    std::vector<const QVPrefsPanelRec*> pages = sRecords;
    std::ranges::stable_sort(pages, {}, [](const QVPrefsPanelRec* record) {
        return record->order == kQSAtomNull ? std::string() : StringOf(record->order);
    });
    return pages;
}

std::string NameOf(const QVPrefsPanelRec& record)
{
    const char* name = TryPlugIn(record.getUINameProc, record.clientData);
    return name ? name : "";
}

} // namespace

void ProvidePreferencesWindow()
{
    Provide<Register>(QVAppRegisterPrefsPanel);
    Provide<Unregister>(QVAppUnregisterPrefsPanel);
    AppendMenuItem(FindMenu("Edit"), {"&Preferences...", "Preferences", nullptr, nullptr,
                                      [] { PreferencesWindow::Run(); },
                                      [] { return !PreferencesWindow::Running(); }});
}

void PreferencesWindow::Run()
{
    RequireDisplay();
    if (sRunning)
        return;
    PreferencesWindow window;
    sRunning = &window;
    // The first page is there by the time the window can be seen, and typed into.
    if (!window.mPageList.empty())
        window.Pick(0);
    gtk_widget_show(GTK_WIDGET(window.Window()));
    while (window.IsOpen())
        g_main_context_iteration(nullptr, true);
    sRunning = nullptr;
}

PreferencesWindow* PreferencesWindow::Running()
{
    return sRunning;
}

PreferencesWindow::PreferencesWindow()
    : mWindow(gtk_window_new(GTK_WINDOW_TOPLEVEL)),
      mNames(gtk_tree_view_new()),
      mPages(gtk_vbox_new(false, 0))
{
    gtk_window_set_title(Window(), kTitle);
    gtk_window_set_type_hint(Window(), GDK_WINDOW_TYPE_HINT_DIALOG);
    gtk_window_set_transient_for(Window(), ApplicationWindow());
    gtk_window_set_modal(Window(), true);
    gtk_window_set_resizable(Window(), false);
    gtk_container_set_border_width(GTK_CONTAINER(mWindow), kSpacing);

    for (const QVPrefsPanelRec* record : PagesInOrder())
        mPageList.push_back({record, nullptr, nullptr});

    GtkListStore* names = gtk_list_store_new(1, G_TYPE_STRING);
    for (const Page& page : mPageList) {
        GtkTreeIter row;
        gtk_list_store_append(names, &row);
        gtk_list_store_set(names, &row, 0, NameOf(*page.record).c_str(), -1);
    }
    gtk_tree_view_set_model(GTK_TREE_VIEW(mNames), GTK_TREE_MODEL(names));
    g_object_unref(names);
    gtk_tree_view_set_headers_visible(GTK_TREE_VIEW(mNames), false);
    gtk_tree_view_insert_column_with_attributes(GTK_TREE_VIEW(mNames), -1, "",
                                                gtk_cell_renderer_text_new(), "text", 0, nullptr);
    gtk_widget_set_size_request(mNames, kNamesWidth, -1);
    On(gtk_tree_view_get_selection(GTK_TREE_VIEW(mNames)), "changed", [this] {
        GtkTreeModel* model = nullptr;
        GtkTreeIter row;
        if (!gtk_tree_selection_get_selected(gtk_tree_view_get_selection(GTK_TREE_VIEW(mNames)),
                                             &model, &row))
            return;
        const GtkOwned<GtkTreePath, gtk_tree_path_free> path(gtk_tree_model_get_path(model, &row));
        Pick(size_t(gtk_tree_path_get_indices(path.get())[0]));
    });

    GtkWidget* frame = gtk_frame_new(nullptr);
    gtk_frame_set_shadow_type(GTK_FRAME(frame), GTK_SHADOW_IN);
    gtk_container_add(GTK_CONTAINER(frame), mNames);
    GtkWidget* row = gtk_hbox_new(false, kSpacing);
    gtk_box_pack_start(GTK_BOX(row), frame, false, true, 0);
    gtk_box_pack_start(GTK_BOX(row), mPages, true, true, 0);

    GtkWidget* buttons = gtk_hbutton_box_new();
    gtk_button_box_set_layout(GTK_BUTTON_BOX(buttons), GTK_BUTTONBOX_END);
    gtk_box_set_spacing(GTK_BOX(buttons), kSpacing);
    GtkWidget* cancel = gtk_button_new_from_stock(GTK_STOCK_CANCEL);
    GtkWidget* ok = mOK = gtk_button_new_from_stock(GTK_STOCK_OK);
    gtk_widget_set_can_default(ok, true);
    On(cancel, "clicked", [this] { PressCancel(); });
    On(ok, "clicked", [this] { PressOK(); });
    gtk_container_add(GTK_CONTAINER(buttons), cancel);
    gtk_container_add(GTK_CONTAINER(buttons), ok);

    GtkWidget* column = gtk_vbox_new(false, kSpacing);
    gtk_box_pack_start(GTK_BOX(column), row, true, true, 0);
    gtk_box_pack_start(GTK_BOX(column), buttons, false, false, 0);
    // Not the pages: a page shows what it means to be seen itself.
    gtk_widget_show_all(column);
    gtk_container_add(GTK_CONTAINER(mWindow), column);
    gtk_window_set_default(Window(), ok);

    On(mWindow, "delete-event", [this](GdkEvent*) {
        PressCancel();
        return true;
    });
    On(mWindow, "key-press-event", [this](GdkEventKey* event) {
        if (event->keyval != GDK_Escape)
            return false;
        PressCancel();
        return true;
    });
}

PreferencesWindow::~PreferencesWindow()
{
    DisposeAll();
    StopListening();
    gtk_widget_destroy(mWindow);
    // Gone from the screen at once, not when the display next hears from this process.
    gdk_flush();
    if (GtkWindow* front = FrontWindow(); front && gtk_widget_get_mapped(GTK_WIDGET(front)))
        gdk_window_focus(gtk_widget_get_window(GTK_WIDGET(front)), GDK_CURRENT_TIME);
}

std::vector<std::string> PreferencesWindow::PageNames() const
{
    std::vector<std::string> names;
    for (const Page& page : mPageList)
        names.push_back(NameOf(*page.record));
    return names;
}

void PreferencesWindow::Pick(size_t index)
{
    if (index >= mPageList.size() || mClosed)
        return;
    Page& page = mPageList[index];
    if (&page == mShown)
        return;
    if (mShown) {
        TryPlugIn(mShown->record->hideProc, mShown->record->clientData);
        gtk_widget_hide(mShown->container);
    }
    if (!page.panel)
        Load(page);
    mShown = &page;
    gtk_widget_show(page.container);
    TryPlugIn(page.record->showProc, page.record->clientData);

    // The list follows when the page was picked by other means.
    GtkTreeSelection* selection = gtk_tree_view_get_selection(GTK_TREE_VIEW(mNames));
    const GtkOwned<GtkTreePath, gtk_tree_path_free> path(
        gtk_tree_path_new_from_indices(int(index), -1));
    if (!gtk_tree_selection_path_is_selected(selection, path.get()))
        gtk_tree_selection_select_path(selection, path.get());
}

Panel* PreferencesWindow::ShownPage() const
{
    return mShown ? mShown->panel.get() : nullptr;
}

void PreferencesWindow::Load(Page& page)
{
    page.container = gtk_alignment_new(0, 0, 0, 0);
    gtk_box_pack_start(GTK_BOX(mPages), page.container, true, true, 0);
    page.panel = std::make_unique<Panel>(GTK_CONTAINER(page.container));
    QVRect bounds{0, 0, 0, 0};
    TryPlugIn(page.record->loadProc, page.panel.get(), &bounds, page.record->clientData);
    gtk_widget_set_size_request(page.container, std::max(bounds.right - bounds.left, 0),
                                std::max(bounds.bottom - bounds.top, 0));
}

void PreferencesWindow::PressOK()
{
    if (mClosed)
        return;
    for (Page& page : mPageList) {
        if (page.panel && !TryPlugIn(page.record->validateProc, page.record->clientData)) {
            Pick(size_t(&page - mPageList.data()));
            return;
        }
    }
    for (const Page& page : mPageList) {
        if (page.panel)
            TryPlugIn(page.record->saveDataProc, page.record->clientData);
    }
    Close();
}

void PreferencesWindow::PressCancel()
{
    Close();
}

void PreferencesWindow::Close()
{
    if (std::exchange(mClosed, true))
        return;
    DisposeAll();
    gtk_widget_hide(mWindow);
}

void PreferencesWindow::DisposeAll()
{
    mShown = nullptr;
    for (Page& page : mPageList) {
        if (!page.panel)
            continue;
        // A page that unregistered meanwhile is gone; only its items are left to destroy.
        if (std::ranges::find(sRecords, page.record) != sRecords.end())
            TryPlugIn(page.record->disposeProc, page.record->clientData);
        page.panel.reset();
    }
}

} // namespace quilhost
