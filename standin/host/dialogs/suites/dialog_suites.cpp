/*
 * Gives plug-ins the operations on whole dialogs: creating one from a layout resource, running it,
 * reading and changing it, and finding its items. Most operations go straight to a member of
 * Dialog, and those that need more steps go through the functions at the top. A dialog is built,
 * given its role and parent window, and then handed to the plug-in's init procedure, which so
 * finds all its items in place.
 */
#include "host/dialogs/suites/suites.h"

#include "host/dialogs/color_chooser.h"
#include "host/dialogs/dialog.h"
#include "host/dialogs/display.h"
#include "host/dialogs/suites/members.h"
#include "host/resources/resources.h"
#include "host/resources/strings.h"
#include "host/text/encodings.h"

#include <quil/resource.h>
#include <quil/zdm_basic.h>
#include <quil/zdm_layout.h>

namespace quilhost {
namespace {

/// Null when `init` fails.
std::shared_ptr<Dialog> CreateDialog(BWPluginRef plugIn, const char* name, int32_t id, int32_t,
                                     ZDMDialogInitHandler init, void* data, uint32_t,
                                     ZDMPlatformWindow parent)
{
    // Require comes before the first use of the plug-in, on which the text lookup below also
    // relies.
    const std::optional<std::string_view> layout =
        LoadResource(Require(plugIn), QUIL_RESOURCE_LAYOUT, id);
    if (!layout)
        throw Error(kQSErrorBadParameter, "there is no layout " + std::to_string(id));
    // A key without a text shows as it is, which tells a translator what is missing.
    const auto dialog = Dialog::Create(*layout, [&](std::string_view key) {
        return LookUpString(*plugIn, key).value_or(Utf16FromUtf8(key));
    });
    gtk_window_set_role(dialog->Window(), name);
    if (parent)
        gtk_window_set_transient_for(dialog->Window(), GTK_WINDOW(parent));

    // The local pointer keeps the dialog alive while the init procedure runs and through the
    // Destroy that follows a failure.
    if (dialog->RunInit(init, dialog.get(), data))
        return dialog;
    dialog->Destroy();
    return nullptr;
}

// Runs a dialog that serves for one question and destroys it. A dialog whose init failed gives
// kZDMNoItem, just as if no item had been chosen.
int32_t RunOnce(const std::shared_ptr<Dialog>& dialog)
{
    if (!dialog)
        return kZDMNoItem;
    // The answer is taken before Destroy, after which the dialog is not used again.
    const int32_t itemId = dialog->RunModal();
    dialog->Destroy();
    return itemId;
}

Item* GetItem(ZDMDialogRef handle, int32_t id)
{
    Dialog& dialog = As<Dialog>(handle);
    // The special id asks for the start of the item order, and ItemAfter with null gives it. Other
    // ids are searched for in the whole tree.
    return id == kZDMFirstItem ? dialog.ItemAfter(nullptr) : dialog.Find(id);
}

bool ChooseColor(ZDMPoint where, const QSRGBColor* current, QSRGBColor* chosen)
{
    RequireDisplay();
    // The leading 0 is GDK's pixel value, which is not part of the colour. Braces evaluate from
    // left to right, so Require checks the pointer before green and blue are read.
    const GdkColor shown{0, Require(current).red, current->green, current->blue};
    const std::optional<GdkColor> color = AskForColor(shown, FrontWindow(), where);
    // When the user cancels, false is returned and the plug-in's colour is left as it was.
    if (!color)
        return false;
    Require(chosen) = {color->red, color->green, color->blue};
    return true;
}

} // namespace

void ProvideDialogSuites()
{
    // The plug-in gets a bare pointer. The shared one ends with this call, so holding the handle
    // does not keep the dialog alive.
    Provide(ZDMUITConversionCreateDialog,
            [](auto... arguments) { return CreateDialog(arguments...).get(); });
    Provide(ZDMUITConversionRunModal,
            [](auto... arguments) { return RunOnce(CreateDialog(arguments...)); });
    ProvideMember<&Dialog::RunModal>(ZDMDialogDisplayAsModal);
    // The last argument is accepted but has no influence on how the dialog ends.
    Provide(ZDMDialogEndModal,
            [](ZDMDialogRef dialog, int32_t itemId, QSBool) { As<Dialog>(dialog).End(itemId); });
    ProvideMember<&Dialog::Destroy>(ZDMDialogDestroy);

    ProvideProcedures<ZDMDialogRef>(ZDMDialogSetDrawProc, ZDMDialogSetTrackProc,
                                    ZDMDialogSetNotifyProc, ZDMDialogSetDestroyProc,
                                    ZDMDialogSetUserData, ZDMDialogGetUserData);
    ProvideDefaultTrack(ZDMDialogDefaultTrack);
    ProvideNothing(ZDMDialogDefaultDraw, ZDMDialogDefaultNotify);

    ProvideMember<&Dialog::Window>(ZDMDialogGetWindowRef);
    // The answer is the same for each dialog, even one that was opened with ZDMDialogShow.
    Provide(ZDMDialogGetDialogStyle, [](ZDMDialogRef) { return kZDMStyleModal; });
    ProvideMember<&Dialog::Show>(ZDMDialogShow);
    ProvideMember<&Dialog::EnableUpdate>(ZDMDialogSetUpdateEnabled);
    ProvideMember<&Dialog::IsUpdateEnabled>(ZDMDialogIsUpdateEnabled);
    ProvideBounds<Dialog>(ZDMDialogSetBoundsRect, ZDMDialogGetBoundsRect, ZDMDialogGetLocalRect);
    ProvideMember<&Dialog::Move>(ZDMDialogMove);
    ProvideText<Dialog>(ZDMDialogSetTextW, ZDMDialogGetTextW, ZDMDialogGetTextLengthW);

    Provide<GetItem>(ZDMDialogGetItem);
    Provide(ZDMDialogGetNextItem, [](ZDMDialogRef dialog, ZDMItemRef item) {
        return As<Dialog>(dialog).ItemAfter(&As<Item>(item));
    });
    ProvideMember<&Dialog::SetDefaultItem>(ZDMDialogSetDefaultItemID);
    ProvideMember<&Dialog::SetCancelItem>(ZDMDialogSetCancelItemID);

    Provide<ChooseColor>(ZDMBasicChooseColor);
    ProvideNothing(ZDMHostBeforeOK);
}

} // namespace quilhost
