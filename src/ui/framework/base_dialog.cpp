/*
 * Runs a dialog modally and routes the manager's callbacks to the virtual handlers of the object
 * in the dialog's user data. `RunModal` passes the object as creation data, `InitProc` binds it,
 * and `Init` installs the remaining procedures. Those look the object up anew on each call, until
 * `DestroyProc` unbinds it. `mKeepObject` settles ownership: once set, neither the destructor nor
 * `DestroyProc` deletes the other side.
 */
#include "ui/framework/base_dialog.h"

#include "common/string_ids.h"
#include "hostapi/boundary.h"
#include "hostapi/owned.h"

#include <quil/unix.h>
#include <quil/view.h>
#include <quil/window.h>

namespace {

/// Null when the dialog has no object, or one that is bound to another dialog.
BaseZDMDialog* BoundObject(ZDMDialogRef dialog)
{
    auto* object = static_cast<BaseZDMDialog*>(ZDMDialogGetUserData(dialog));
    // The comparison also turns away calls that arrive after `DestroyProc` has cleared `mDialog`.
    return object && object->GetDialog() == dialog ? object : nullptr;
}

} // namespace

BaseZDMDialog::~BaseZDMDialog()
{
    if (!mDialog || mKeepObject)
        return;
    // Unbound first, or else destroying the dialog would lead `DestroyProc` back to this object
    // and delete it a second time.
    ZDMDialogSetUserData(mDialog, nullptr);
    ZDMDialogSetDrawProc(mDialog, nullptr);
    ZDMDialogSetNotifyProc(mDialog, nullptr);
    ZDMDialogSetDestroyProc(mDialog, nullptr);
    ZDMDialogDestroy(mDialog);
}

int32_t BaseZDMDialog::RunModal(int32_t id, const char* name)
{
    const StZDMResourceContext resources;
    if (QVDialogIDListContains(id))
        return kZDMNoItem;
    QVDialogIDListAppend(id);
    const OnExit closed([id] { QVDialogIDListRemove(id); });

    AcquireZDMSuitesHelper2();
    mUseConversion = true;
    // Must be set before the run, in which `DestroyProc` reads it. The object may be a temporary
    // of the caller's, as in `EditDialogAdd`, and must not be deleted there.
    mKeepObject = true;
    return ZDMUITConversionRunModal(BWGetPluginRef(), name, id, 0, Wrapped(InitProc), this, 0,
                                    GetAppropriateParentWindow(QVAppGetActiveDoc()));
}

int32_t BaseZDMDialog::Init()
{
    ZDMDialogSetDrawProc(mDialog, Wrapped(DrawProc));
    ZDMDialogSetTrackProc(mDialog, Wrapped(TrackProc));
    ZDMDialogSetNotifyProc(mDialog, Wrapped(NotifyProc));
    ZDMDialogSetDestroyProc(mDialog, Wrapped(DestroyProc));
    return kZDMNoError;
}

ZDMPlatformWindow BaseZDMDialog::GetAppropriateParentWindow(QVDoc doc)
{
    return doc ? UnixGetAppWindow() : nullptr;
}

ZDMPlatformWindow BaseZDMDialog::GetAppropriateParentWindow(QVWindow window)
{
    return window ? UnixGetAppWindow() : nullptr;
}

int32_t BaseZDMDialog::InitProc(ZDMDialogRef dialog)
{
    auto* object = static_cast<BaseZDMDialog*>(ZDMDialogGetUserData(dialog));
    if (!object)
        return kZDMErrorParameter;

    // `Init` needs the dialog in place to install the procedures on it.
    object->mDialog = dialog;
    return Boundary<int32_t>(kZDMErrorParameter, [&] {
        const int32_t error = object->Init();
        // Set whatever code `Init` answers, but not when it throws.
        object->mInitialised = true;
        return error;
    });
}

void BaseZDMDialog::DrawProc(ZDMDialogRef dialog, ZDMDrawerRef drawer)
{
    if (BaseZDMDialog* object = BoundObject(dialog))
        Boundary([&] { object->Draw(drawer); });
}

QSBool BaseZDMDialog::TrackProc(ZDMDialogRef dialog, ZDMTrackerRef tracker)
{
    BaseZDMDialog* object = BoundObject(dialog);
    if (!object)
        return false;
    if (!object->mInitialised)
        return ZDMDialogDefaultTrack(dialog, tracker);
    return Boundary(false, [&] { return object->Track(tracker); });
}

void BaseZDMDialog::NotifyProc(ZDMDialogRef dialog, ZDMNotifierRef notifier)
{
    BaseZDMDialog* object = BoundObject(dialog);
    if (!object)
        return;
    if (object->mInitialised)
        Boundary([&] { object->Notify(notifier); });
    else
        ZDMDialogDefaultNotify(dialog, notifier);
}

void BaseZDMDialog::DestroyProc(ZDMDialogRef dialog)
{
    BaseZDMDialog* object = BoundObject(dialog);
    if (!object)
        return;

    // Deletes an unkept object only at the end of the function. By then `mDialog` is null, so the
    // destructor does not destroy the dialog again.
    const std::unique_ptr<BaseZDMDialog> unkept(object->mKeepObject ? nullptr : object);
    Boundary([&] { object->Destroy(); });
    object->mDialog = nullptr;
    object->mInitialised = false;
}
