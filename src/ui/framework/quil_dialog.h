// The base of the modal dialogs. It gives a dialog a window of the application, places that where
// it was last, and serves the OK and Help items.
#pragma once

#include "hostapi/owned.h"
#include "ui/framework/base_dialog.h"
#include "ui/framework/base_item.h"

#include <quil/window.h>

#include <optional>
#include <string>

/// Stands for the centre.
inline constexpr QSRect kDefaultDialogLoc{0, 0, 0, 0};

/// The processor time that the process has used, in units of 16 ms.
uint32_t QSTicks();
void DummyAdjustCursorProc(QVWindow, int32_t, int32_t);

class CQuilZDMDialog : public BaseZDMDialog {
public:
    /// Without a document it belongs to the active one.
    explicit CQuilZDMDialog(QVDoc doc = nullptr);

    int32_t Init() override;
    bool Track(IZDMTracker tracker) override;
    void Notify(IZDMNotifier notifier) override;
    void Destroy() override;

    virtual void Show(bool show);
    virtual void Hide();

    /// Make and delete the objects of the dialog's items. One may take item 1 over from this class.
    virtual void InitSelf() = 0;
    virtual void DestroySelf() = 0;

    /// Answers whether the OK item may close the dialog.
    virtual bool NotifyOK();
    virtual bool ValidateAndSave();
    virtual bool Validate() { return false; }
    virtual void Save() {}

    virtual void DoHelp();
    /// Keeps a copy; null for none.
    virtual void SetContextHelpID(const char* id);

    /// A rectangle without a size only moves the dialog.
    virtual QSRect GetPrefBounds() { return kDefaultDialogLoc; }
    virtual void SetPrefBounds(QSRect) {}

    /// For long work: lets the window redraw, about ten times a second.
    virtual void ProcessEvent();
    /// The same, unless the user has asked to stop; that sets `cancelled`.
    virtual void ProcessEventOrCancelKeystroke(bool& cancelled);

    virtual int32_t DetermineQVWindowLayer();
    virtual uint32_t DetermineQVWindowFlags();
    /// Gives the application's window back.
    void CleanUp();

    /// For an object on the heap, which is then deleted when the application is idle.
    void RegisterForDestruction();
    static void DoIdleDelete(void* dialog);

    static QVDoc DefaultParent();

    /// These stand behind the accessors of suites.h. The flag stays set when the suites are
    /// released.
    static void AcquireZDMSuites();
    static void AcquireZDMSuitesHelper();
    static inline bool gZDMSuitesAcquired = false;

private:
    void MakeWindow();
    void PlaceWindow();

    QVDoc mDocument;
    Owned<QVWindow, QVWindowDestroy> mWindow;
    int32_t mWindowLayer = 0;
    std::unique_ptr<BaseZDMItem> mOKItem;
    std::unique_ptr<BaseZDMItem> mHelpItem;
    std::optional<std::string> mHelpID;
    uint32_t mLastEventTick = 0;
};
