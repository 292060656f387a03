#include "host/dialogs/windows.h"

#include "host/core/ledger.h"
#include "host/core/provide.h"
#include "host/dialogs/display.h"
#include "host/dialogs/gtk_objects.h"

#include <quil/window.h>

#include <algorithm>
#include <list>

struct QVWindowRec : quilhost::Counted<quilhost::Resource::kReference> {
    quilhost::GtkOwned<GtkWidget> widget;
};

struct QVCursorRec {
    GdkCursorType shape;
};

namespace quilhost {
namespace {

constexpr QVCursorRec kStandardCursor{GDK_LEFT_PTR};
constexpr QVCursorRec kBusyCursor{GDK_WATCH};

struct OpenDialog : Counted<Resource::kReference> {
    explicit OpenDialog(int32_t dialogId) : id(dialogId) {}

    int32_t id;
};

std::list<OpenDialog> dialog_id_list;

auto FindOpenDialog(int32_t id)
{
    return std::ranges::find(dialog_id_list, id, &OpenDialog::id);
}

QVWindow NewWindow(int32_t, uint32_t, void*, QSExtensionID, void* platformWindow)
{
    auto window = std::make_unique<QVWindowRec>();
    window->widget = Hold(&Require(GTK_WIDGET(platformWindow)));
    return window.release();
}

GtkWidget* WidgetOf(QVWindow window)
{
    return Require(window).widget.get();
}

void Centre(QVWindow handle)
{
    GtkWindow* window = GTK_WINDOW(WidgetOf(handle));
    gtk_window_set_position(window, gtk_window_get_transient_for(window)
                                        ? GTK_WIN_POS_CENTER_ON_PARENT
                                        : GTK_WIN_POS_CENTER);
}

/// Every document is in the application's window.
void Attach(QVWindow handle, QVDoc)
{
    GtkWindow* window = GTK_WINDOW(WidgetOf(handle));
    if (!gtk_window_get_transient_for(window))
        gtk_window_set_transient_for(window, ApplicationWindow());
}

void SetCursor(QVCursor cursor)
{
    GtkWidget* window = GTK_WIDGET(ApplicationWindow());
    if (!window || !gtk_widget_get_realized(window))
        return;
    const GtkOwned<GdkCursor, gdk_cursor_unref> shape(gdk_cursor_new(Require(cursor).shape));
    gdk_window_set_cursor(gtk_widget_get_window(window), shape.get());
    gdk_flush();
}

} // namespace

void ProvideWindows()
{
    Provide<NewWindow>(QVWindowNewFromPlatformWindow);
    Provide(QVWindowDestroy, [](QVWindow window) { std::unique_ptr<QVWindowRec>{window}; });
    Provide(QVWindowShow, [](QVWindow window) { gtk_widget_show(WidgetOf(window)); });
    Provide(QVWindowHide, [](QVWindow window) { gtk_widget_hide(WidgetOf(window)); });
    Provide<Centre>(QVWindowCenter);
    Provide<Attach>(QVDocAttachWindow);
    // GTK places a window when it is shown, and parts it from its parent when it is destroyed.
    Provide(QVWindowFinishPlacement, [](QVWindow) {});
    Provide(QVDocDetachWindow, [](QVDoc) {});

    Provide(QVSysGetStandardCursor,
            [](int32_t id) { return id == kQVCursorBusy ? &kBusyCursor : &kStandardCursor; });
    Provide<SetCursor>(QVSysSetCursor);

    // This host has no help, no key that stops work, and nothing to prepare for the suites.
    Provide(QVAppShowHelp, [](const char*, const char*) {});
    Provide(QVAppGetCancelProc, [](void** clientData) -> QVCancelProc {
        Require(clientData) = nullptr;
        return [](void*) -> QSBool { return false; };
    });
    Provide(QVAppBeginDialogSuites, [] {});
    Provide(QVAppEndDialogSuites, [] {});

    Provide(BWProcessWindowEvents, [](void* window) { RedrawNow(&Require(GTK_WIDGET(window))); });

    Provide(QVDialogIDListContains,
            [](int32_t id) { return FindOpenDialog(id) != dialog_id_list.end(); });
    Provide(QVDialogIDListAppend, [](int32_t id) { dialog_id_list.emplace_back(id); });
    Provide(QVDialogIDListRemove, [](int32_t id) {
        if (const auto found = FindOpenDialog(id); found != dialog_id_list.end())
            dialog_id_list.erase(found);
    });
}

} // namespace quilhost
