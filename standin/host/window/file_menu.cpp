#include "host/window/file_menu.h"

#include "host/core/frames.h"
#include "host/core/menus.h"
#include "host/dialogs/display.h"
#include "host/documents/views.h"

#include <gdk/gdkkeysyms.h>

#include <memory>
#include <optional>

namespace fs = std::filesystem;

namespace quilhost {
namespace {

using Dialog = std::unique_ptr<GtkWidget, decltype([](GtkWidget* w) { gtk_widget_destroy(w); })>;

struct Button {
    const char* label;
    GtkResponseType response;
};

constexpr Button kCancel = {"_Cancel", GTK_RESPONSE_CANCEL};

/// The last button is the default.
int Run(const Dialog& widget, const char* title, std::initializer_list<Button> buttons)
{
    GtkDialog* dialog = GTK_DIALOG(widget.get());
    for (const Button& button : buttons) {
        gtk_dialog_add_button(dialog, button.label, button.response);
        gtk_dialog_set_default_response(dialog, button.response);
    }
    gtk_window_set_title(GTK_WINDOW(dialog), title);
    gtk_window_set_position(GTK_WINDOW(dialog), GTK_WIN_POS_CENTER_ON_PARENT);
    return gtk_dialog_run(dialog);
}

int Ask(const char* title, const std::string& message, std::initializer_list<Button> buttons)
{
    const g_autofree char* text = g_utf8_make_valid(message.c_str(), -1);
    const Dialog dialog(gtk_message_dialog_new(ApplicationWindow(), GTK_DIALOG_MODAL,
                                               GTK_MESSAGE_WARNING, GTK_BUTTONS_NONE, "%s", text));
    return Run(dialog, title, buttons);
}

void Report(const Error& error)
{
    Ask("Error", error.what(), {{"_OK", GTK_RESPONSE_OK}});
}

GtkFileFilter* NewFilter(const char* name, std::initializer_list<const char*> patterns)
{
    GtkFileFilter* filter = gtk_file_filter_new();
    gtk_file_filter_set_name(filter, name);
    for (const char* pattern : patterns)
        gtk_file_filter_add_pattern(filter, pattern);
    return filter;
}

/// The first is chosen at first.
void AddOpenFilters(GtkFileChooser* chooser)
{
    gtk_file_chooser_add_filter(chooser, NewFilter("PDF files", {"*.[pP][dD][fF]"}));
    gtk_file_chooser_add_filter(chooser, NewFilter("All files", {"*"}));
}

/// The chooser's entry for a typed location, when it is shown. Its type is not public, but GTK 2
/// will not change any more; the search entry is a plain one.
GtkWidget* FindLocationEntry(GtkWidget* widget)
{
    if (!gtk_widget_get_visible(widget))
        return nullptr;
    if (G_TYPE_CHECK_INSTANCE_TYPE(widget, g_type_from_name("GtkFileChooserEntry")))
        return widget;
    GtkWidget* found = nullptr;
    if (GTK_IS_CONTAINER(widget)) {
        // Internal children too: the chooser's parts are such.
        gtk_container_forall(
            GTK_CONTAINER(widget),
            [](GtkWidget* child, void* result) {
                GtkWidget*& entry = *static_cast<GtkWidget**>(result);
                entry = entry ? entry : FindLocationEntry(child);
            },
            &found);
    }
    return found;
}

/// GTK's Ctrl+L hides the location entry when it is shown already, as it is from the second
/// time on, since the chooser remembers it; what the user then types goes to the list's search
/// and is joined onto the file selected there. Here Ctrl+L always leads to the entry, with its
/// text selected, so that a typed path is taken as typed.
gboolean OnChooserKey(GtkWidget* dialog, GdkEventKey* event)
{
    const bool isCtrlL =
        (event->state & gtk_accelerator_get_default_mod_mask()) == GDK_CONTROL_MASK &&
        gdk_keyval_to_lower(event->keyval) == GDK_KEY_l;
    GtkWidget* entry = isCtrlL ? FindLocationEntry(dialog) : nullptr;
    if (!entry)
        return false;
    gtk_widget_grab_focus(entry);
    gtk_editable_select_region(GTK_EDITABLE(entry), 0, -1);
    return true;
}

std::optional<fs::path> ChooseFile(GtkFileChooserAction action)
{
    const bool saving = action == GTK_FILE_CHOOSER_ACTION_SAVE;
    const Dialog dialog(
        gtk_file_chooser_dialog_new(nullptr, ApplicationWindow(), action, nullptr, nullptr));
    GtkFileChooser* chooser = GTK_FILE_CHOOSER(dialog.get());
    gtk_file_chooser_set_do_overwrite_confirmation(chooser, true);
    if (!saving) {
        AddOpenFilters(chooser);
        g_signal_connect(dialog.get(), "key-press-event", G_CALLBACK(OnChooserKey), nullptr);
    }
    if (QVDoc view = ActiveView()) {
        gtk_file_chooser_set_current_folder(chooser, view->document.path.parent_path().c_str());
        if (saving)
            gtk_file_chooser_set_current_name(chooser, DisplayName(view->document).c_str());
    }

    const Button accept = {saving ? "_Save" : "_Open", GTK_RESPONSE_ACCEPT};
    if (Run(dialog, saving ? "Save As" : "Open", {kCancel, accept}) != accept.response)
        return std::nullopt;
    const g_autofree char* name = gtk_file_chooser_get_filename(chooser);
    return name ? std::optional<fs::path>(name) : std::nullopt;
}

bool SaveAs(PDDocRec& document);

/// Both answer whether the document was saved.
bool SaveTo(PDDocRec& document, const fs::path& file)
{
    if (WouldBreakSignature(document, file)) {
        const int answer = Ask("Signed Document",
                               file.filename().string() +
                                   " is signed, and overwriting it would break its signature. You "
                                   "can save a copy, in which the signature will not be valid.",
                               {kCancel, {"Save _As...", GTK_RESPONSE_YES}});
        return answer == GTK_RESPONSE_YES && SaveAs(document);
    }

    try {
        SaveDocument(document, file);
        return true;
    } catch (const Error& error) {
        Report(error);
        return false;
    }
}

bool SaveAs(PDDocRec& document)
{
    const std::optional<fs::path> file = ChooseFile(GTK_FILE_CHOOSER_ACTION_SAVE);
    return file && SaveTo(document, *file);
}

/// Whether the active document may go: it is saved, or the user gives up its changes.
bool MayClose()
{
    const QVDoc view = ActiveView();
    if (!view || !HasUnsavedChanges(view->document))
        return true;
    const int answer =
        Ask("Unsaved Changes", "Save the changes to " + DisplayName(view->document) + "?",
            {{"_Discard", GTK_RESPONSE_NO}, kCancel, {"_Save", GTK_RESPONSE_YES}});
    return answer == GTK_RESPONSE_NO ||
           (answer == GTK_RESPONSE_YES && SaveTo(view->document, view->document.path));
}

/// The old document stays until the new one has opened.
void Open()
{
    const std::optional<fs::path> file = ChooseFile(GTK_FILE_CHOOSER_ACTION_OPEN);
    if (!file || !MayClose())
        return;
    try {
        const QVDoc old = ActiveView();
        OpenView(*file);
        if (old)
            CloseView(old);
    } catch (const Error& error) {
        Report(error);
    }
}

} // namespace

void Quit()
{
    if (MayClose())
        gtk_main_quit();
}

std::string DisplayName(const PDDocRec& document)
{
    const g_autofree char* name = g_filename_display_basename(document.path.c_str());
    return name;
}

void AddFileCommands()
{
    const auto hasDocument = [] { return ActiveView() != nullptr; };
    const QVMenuItemRec items[] = {
        {.title = "&Open...", .name = "Open", .execute = Open, .shortcut = "<Control>o"},
        {.title = "&Save",
         .name = "Save",
         .execute = [] { SaveTo(ActiveView()->document, ActiveView()->document.path); },
         .enabled = hasDocument,
         .shortcut = "<Control>s"},
        {.title = "Save &As...",
         .name = "SaveAs",
         .execute = [] { SaveAs(ActiveView()->document); },
         .enabled = hasDocument},
        {.title = "", .name = "endSaveGroup"},
        {.title = "&Quit", .name = "Quit", .execute = Quit, .shortcut = "<Control>q"},
    };
    for (const QVMenuItemRec& item : items)
        AppendMenuItem(FindMenu("File"), item);
}

} // namespace quilhost
