// Binds a dialog of the dialog manager to an object with virtual handlers, and runs it modally.
#pragma once

#include "ui/framework/references.h"

class BaseZDMDialog {
public:
    BaseZDMDialog() = default;
    BaseZDMDialog(const BaseZDMDialog&) = delete;
    BaseZDMDialog& operator=(const BaseZDMDialog&) = delete;
    virtual ~BaseZDMDialog();

    /// Null until the init procedure has run, and after the destroy procedure.
    IZDMDialog GetDialog() const { return mDialog; }
    IZDMItem GetItem(int32_t id) const { return mDialog.GetItem(id); }

    /// Builds the dialog from the plug-in's layout `id` and runs it; the object stays the caller's.
    /// Answers the item that closed it, or `kZDMNoItem` when it did not run, as when a dialog of
    /// that id is open already.
    int32_t RunModal(int32_t id, const char* name);
    virtual int32_t DisplayAsModal() { return ZDMDialogDisplayAsModal(mDialog); }
    /// Whether the dialog was built from its layout by `RunModal`.
    bool UsesConversion() const { return mUseConversion; }

    /// Answers an error code. `Track` and `Notify` are called only once it has returned.
    virtual int32_t Init();
    virtual void Draw(IZDMDrawer drawer) { ZDMDialogDefaultDraw(mDialog, drawer); }
    virtual bool Track(IZDMTracker tracker) { return ZDMDialogDefaultTrack(mDialog, tracker); }
    virtual void Notify(IZDMNotifier notifier) { ZDMDialogDefaultNotify(mDialog, notifier); }
    virtual void Destroy() {}

    /// The application's window, or null for null.
    static ZDMPlatformWindow GetAppropriateParentWindow(QVDoc doc);
    static ZDMPlatformWindow GetAppropriateParentWindow(QVWindow window);

    /// For a dialog whose creation data is the object. None of them lets an error out. Outside
    /// `RunModal` the object is deleted when its dialog is destroyed, and the other way round.
    static int32_t InitProc(ZDMDialogRef dialog);
    static void DrawProc(ZDMDialogRef dialog, ZDMDrawerRef drawer);
    static QSBool TrackProc(ZDMDialogRef dialog, ZDMTrackerRef tracker);
    static void NotifyProc(ZDMDialogRef dialog, ZDMNotifierRef notifier);
    static void DestroyProc(ZDMDialogRef dialog);

private:
    IZDMDialog mDialog;
    bool mKeepObject = false;
    bool mUseConversion = false;
    bool mInitialised = false;
};
