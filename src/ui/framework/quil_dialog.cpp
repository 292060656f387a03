/*
 * Puts a dialog of the dialog manager into a host window whose layer and flags follow from the
 * dialog's style. `Init` makes the window, takes over the OK and Help buttons, places the window
 * and only then calls `InitSelf`; `Destroy` starts with `DestroySelf` and gives the window up
 * before the base ends the dialog. A click on OK passes through `NotifyOK`, which validates and
 * saves. Long work can call `ProcessEvent` to keep the window responsive, and
 * `RegisterForDestruction` puts deletion off to an idle call.
 */
#include "ui/framework/quil_dialog.h"

#include "platform/windows.h"
#include "ui/framework/forwarding_items.h"

#include <quil/application.h>
#include <quil/view.h>

#include <sys/resource.h>

#include <cstdlib>
#include <iterator>

namespace {

constexpr int32_t kTicksBetweenEvents = 6;
constexpr uint32_t kTicksBeforeDeletion = 10;

struct WindowKind {
    int32_t layer;
    uint32_t flags;
};

constexpr uint32_t kTitled = kQVWindowTakesKeys | kQVWindowHasTitle;
constexpr uint32_t kFloating = kTitled | kQVWindowStaysInFront;

constexpr WindowKind kBareModal{kQVWindowLayerModal, kQVWindowTakesKeys};
constexpr WindowKind kModal{kQVWindowLayerModal, kTitled | kQVWindowHasCloseBox};
constexpr WindowKind kPopup{kQVWindowLayerFloating, kFloating};
constexpr WindowKind kPalette{kQVWindowLayerFloating, kFloating | kQVWindowHidesWithApplication};
constexpr WindowKind kClosablePalette{kPalette.layer, kPalette.flags | kQVWindowHasCloseBox};

// Indexed by the dialog's style number, 0 to 10, so the order of the entries matters.
constexpr WindowKind kKindByStyle[] = {kModal,           kBareModal,       kPalette,   kPalette,
                                       kClosablePalette, kClosablePalette, kBareModal, kPopup,
                                       kBareModal,       kBareModal,       kModal};

WindowKind KindOf(IZDMDialog dialog)
{
    // As unsigned, a negative style becomes a large number, so the one comparison below catches it
    // too.
    const auto style = static_cast<uint32_t>(ZDMDialogGetDialogStyle(dialog));
    return style < std::size(kKindByStyle) ? kKindByStyle[style] : kBareModal;
}

void SetCursor(int32_t id)
{
    QVSysSetCursor(QVSysGetStandardCursor(id));
}

class CQuilZDMDialogOKButtonItem : public OwnedItem<CQuilZDMDialog> {
public:
    using OwnedItem::OwnedItem;

    void Notify(IZDMNotifier notifier) override
    {
        // When `NotifyOK` refuses, the manager's default is left out and the dialog stays open.
        // Changes not made by the user skip the validation.
        if (!notifier.IsUserChange() || GetOwner().NotifyOK())
            BaseZDMItem::Notify(notifier);
    }
};

class CQuilZDMDialogHelpButtonItem : public OwnedItem<CQuilZDMDialog> {
public:
    using OwnedItem::OwnedItem;

    void Notify(IZDMNotifier notifier) override
    {
        if (notifier.IsUserChange())
            GetOwner().DoHelp();
        BaseZDMItem::Notify(notifier);
    }
};

} // namespace

uint32_t QSTicks()
{
    constexpr int kMillisecondsPerTick = 16;

    // This is the processor time the process has spent in user mode, not clock time: 2.5 seconds
    // give 156 ticks, and waiting adds none.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto milliseconds = usage.ru_utime.tv_sec * 1000 + usage.ru_utime.tv_usec / 1000;
    return static_cast<uint32_t>(milliseconds / kMillisecondsPerTick);
}

void DummyAdjustCursorProc(QVWindow, int32_t, int32_t) {}

CQuilZDMDialog::CQuilZDMDialog(QVDoc doc)
{
    SetCursor(kQVCursorBusy);
    mDocument = doc ? doc : DefaultParent();
    SetCursor(kQVCursorStandard);
}

QVDoc CQuilZDMDialog::DefaultParent()
{
    return QVAppGetActiveDoc();
}

int32_t CQuilZDMDialog::Init()
{
    const int32_t error = BaseZDMDialog::Init();
    if (error == kZDMNoError) {
        try {
            MakeWindow();
        } catch (const HostError& raised) {
            return raised.Code();
        }

        if (const IZDMItem item = GetItem(kZDMItemOK))
            mOKItem = std::make_unique<CQuilZDMDialogOKButtonItem>(item, this);
        if (const IZDMItem item = GetItem(kZDMItemHelp))
            mHelpItem = std::make_unique<CQuilZDMDialogHelpButtonItem>(item, this);
        PlaceWindow();
        InitSelf();
    }
    SetCursor(kQVCursorStandard);
    return error;
}

void CQuilZDMDialog::MakeWindow()
{
    // Kept for `CleanUp`, which must detach the document exactly when it was attached here.
    mWindowLayer = DetermineQVWindowLayer();
    mWindow.reset(QVWindowNewFromPlatformWindow(mWindowLayer, DetermineQVWindowFlags(), nullptr,
                                                gExtensionID, ZDMDialogGetWindowRef(GetDialog())));
    if (mWindowLayer == kQVWindowLayerModal)
        QVDocAttachWindow(mWindow.get(), mDocument);
}

void CQuilZDMDialog::PlaceWindow()
{
    const QSRect stored = GetPrefBounds();
    const bool sized = stored.right > stored.left && stored.bottom > stored.top;
    // A place on a screen that has since gone, or from a damaged file, would hide a modal dialog.
    const QSRect extent = sized ? stored : GetDialog().GetBoundsRect();
    // Widened before subtracting, since the stored edges may be arbitrary: from -2147483648 to
    // 2147483647 is more than 32 bits can hold as a signed number.
    const bool seen = mdIsOnScreen(stored.left, stored.top, int64_t(extent.right) - extent.left,
                                   int64_t(extent.bottom) - extent.top);
    // Four zeros mean that no place is stored. A rectangle without a size, such as 100, 80, 100,
    // 80, still gives a position: the dialog keeps its size and is only moved.
    const bool centred = (!stored.left && !stored.top && !stored.right && !stored.bottom) || !seen;
    if (centred) {
        if (mWindow)
            QVWindowCenter(mWindow.get());
    } else if (sized) {
        GetDialog().SetBoundsRect(stored);
    } else {
        ZDMDialogMove(GetDialog(), stored.left, stored.top);
    }

    if (mWindow)
        QVWindowFinishPlacement(mWindow.get());
}

int32_t CQuilZDMDialog::DetermineQVWindowLayer()
{
    return KindOf(GetDialog()).layer;
}

uint32_t CQuilZDMDialog::DetermineQVWindowFlags()
{
    return KindOf(GetDialog()).flags;
}

void CQuilZDMDialog::Destroy()
{
    // The rest must follow whatever happens: the manager would delete the items' objects again.
    Boundary([this] { DestroySelf(); });
    CleanUp();
    BaseZDMDialog::Destroy();
    mOKItem.reset();
    mHelpItem.reset();
}

void CQuilZDMDialog::CleanUp()
{
    // Needs the window, so it comes before the reset; a second call finds none and does nothing.
    if (mWindow && mWindowLayer == kQVWindowLayerModal)
        QVDocDetachWindow(mDocument);
    mWindow.reset();
}

void CQuilZDMDialog::Show(bool show)
{
    if (!show)
        return Hide();
    IgnoreRaise([this] { QVWindowShow(mWindow.get()); });
    ZDMDialogShow(GetDialog(), true);
}

void CQuilZDMDialog::Hide()
{
    IgnoreRaise([this] { QVWindowHide(mWindow.get()); });
    ZDMDialogShow(GetDialog(), false);
}

bool CQuilZDMDialog::Track(IZDMTracker tracker)
{
    // The key works only in dialogs with a Help item, and still goes on to the base.
    if (GetItem(kZDMItemHelp) && tracker.IsKeyStroke(kZDMKeyHelp))
        DoHelp();
    return BaseZDMDialog::Track(tracker);
}

void CQuilZDMDialog::Notify(IZDMNotifier notifier)
{
    BaseZDMDialog::Notify(notifier);
    if (notifier.IsNotifierType(kZDMNotifyWindowMoved) ||
        notifier.IsNotifierType(kZDMNotifyBoundsChanged))
        SetPrefBounds(GetDialog().GetBoundsRect());
}

bool CQuilZDMDialog::NotifyOK()
{
    ZDMHostBeforeOK();
    return ValidateAndSave();
}

bool CQuilZDMDialog::ValidateAndSave()
{
    if (!Validate())
        return false;
    Save();
    return true;
}

void CQuilZDMDialog::DoHelp()
{
    QVAppShowHelp(nullptr, mHelpID ? mHelpID->c_str() : nullptr);
}

void CQuilZDMDialog::SetContextHelpID(const char* id)
{
    mHelpID = id ? std::optional<std::string>(id) : std::nullopt;
}

void CQuilZDMDialog::ProcessEvent()
{
    const uint32_t now = QSTicks();
    // Zero means not yet started: the first call only sets the starting point and returns below.
    if (mLastEventTick == 0)
        mLastEventTick = now;
    // Six ticks of 16 ms, so about 96 ms of processor time between rounds. The signed difference
    // survives a wrap of the counter: from 4294967294 to 2 is 4.
    if (std::abs(static_cast<int32_t>(now - mLastEventTick)) < kTicksBetweenEvents)
        return;

    BWProcessWindowEvents(ZDMDialogGetWindowRef(GetDialog()));
    mLastEventTick = now;
}

void CQuilZDMDialog::ProcessEventOrCancelKeystroke(bool& cancelled)
{
    void* clientData = nullptr;
    const QVCancelProc isCancelled = QVAppGetCancelProc(&clientData);
    // `cancelled` is only ever set, so the caller must start it at false. Events are processed
    // only if there is no cancellation.
    if (isCancelled && CallForeign(isCancelled, clientData))
        cancelled = true;
    else
        ProcessEvent();
}

void CQuilZDMDialog::RegisterForDestruction()
{
    // The dialog disappears at once but is deleted later, so this can be called from its own
    // handlers. It must have been made with `new`.
    Hide();
    QVAppRegisterIdleProc(Wrapped(DoIdleDelete), this, kTicksBeforeDeletion);
}

void CQuilZDMDialog::DoIdleDelete(void* dialog)
{
    // Unregistered first, so that no later idle call receives the deleted dialog.
    QVAppUnregisterIdleProc(Wrapped(DoIdleDelete), dialog);
    const std::unique_ptr<CQuilZDMDialog> deleted(static_cast<CQuilZDMDialog*>(dialog));
}
