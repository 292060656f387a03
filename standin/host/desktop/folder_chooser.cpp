#include "host/desktop/folder_chooser.h"

#include "host/core/glib_string.h"
#include "host/core/provide.h"
#include "host/dialogs/display.h"
#include "host/files/paths.h"

namespace quilhost {
namespace {

GlibString AskForFolder()
{
    GtkWidget* dialog = gtk_file_chooser_dialog_new(
        "Choose Folder", ApplicationWindow(), GTK_FILE_CHOOSER_ACTION_SELECT_FOLDER, "_Cancel",
        GTK_RESPONSE_CANCEL, "_Select", GTK_RESPONSE_ACCEPT, nullptr);
    // It would otherwise open on the recent files, where nothing can be selected.
    gtk_file_chooser_set_current_folder(GTK_FILE_CHOOSER(dialog),
                                        GlibString(g_get_current_dir()).get());
    gtk_dialog_set_default_response(GTK_DIALOG(dialog), GTK_RESPONSE_ACCEPT);
    const bool accepted = gtk_dialog_run(GTK_DIALOG(dialog)) == GTK_RESPONSE_ACCEPT;
    GlibString folder(accepted ? gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(dialog)) : nullptr);
    gtk_widget_destroy(dialog);
    return folder;
}

QSBool ChooseFolder(const QVChooseFolderParams*, QSFileSys* fileSys, QSPathName* path)
{
    const GlibString folder = OpenDisplay() ? AskForFolder() : nullptr;
    if (!folder)
        return false;
    Require(fileSys) = DefaultFileSys();
    Require(path) = NewPathName(folder.get());
    return true;
}

} // namespace

void ProvideFolderChooser()
{
    Provide<ChooseFolder>(QVAppChooseFolder);
}

} // namespace quilhost
