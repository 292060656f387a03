/*
 * Registers a record of procedures with the host and passes each call on to the page, which comes
 * back as the record's client data. `Load` builds a temporary dialog from the layout, moves its
 * root item under the host's panel and lets the dialog go; `GetItem`, `Show` and `Hide` then work
 * on that root. `DisposeProc` ends the loaded state and forgets the root, after which the page can
 * be loaded again.
 */
#include "ui/framework/prefs_panel.h"

#include "common/dual_string.h"
#include "hostapi/boundary.h"
#include "hostapi/owned.h"
#include "hostapi/suites.h"

#include <utility>

namespace {

CQuilZDMPrefsPanel& Of(void* panel)
{
    return *static_cast<CQuilZDMPrefsPanel*>(panel);
}

} // namespace

CQuilZDMPrefsPanel::CQuilZDMPrefsPanel(StrIDS nameID, int32_t layoutID, QSAtom order)
    : mLayoutID(layoutID)
{
    if (!mdGetString(nameID, mName, kNameSize))
        mName[0] = 0;
    InitPrefsPanel(order);
}

CQuilZDMPrefsPanel::CQuilZDMPrefsPanel(const char* name, int32_t, const char* layoutName, int32_t,
                                       QSAtom order)
{
    miStrncpySAFE(mName, name ? name : "", sizeof mName);
    miStrncpySAFE(mLayoutName, layoutName ? layoutName : "", sizeof mLayoutName);
    InitPrefsPanel(order);
}

CQuilZDMPrefsPanel::~CQuilZDMPrefsPanel()
{
    // The host was given the address of a member, so the record must go before the object does.
    // `DestroySelf` cannot be called from here, as the derived part is already gone.
    QVAppUnregisterPrefsPanel(&mPanelRec);
}

void CQuilZDMPrefsPanel::InitPrefsPanel(QSAtom order)
{
    mPanelRec = QVPrefsPanelRec{};
    mPanelRec.size = sizeof(mPanelRec);
    mPanelRec.order = order;
    mPanelRec.clientData = this;
    mPanelRec.getUINameProc = Wrapped(GetUINameProc);
    mPanelRec.loadProc = Wrapped(LoadProc);
    mPanelRec.disposeProc = Wrapped(DisposeProc);
    mPanelRec.showProc = Wrapped(ShowProc);
    mPanelRec.hideProc = Wrapped(HideProc);
    mPanelRec.validateProc = Wrapped(ValidateProc);
    mPanelRec.saveDataProc = Wrapped(SaveDataProc);
    mPanelRec.notifyEventProc = Wrapped(NotifyEventProc);
    // Last, so that the host is handed a complete record.
    QVAppRegisterPrefsPanel(&mPanelRec);
}

void CQuilZDMPrefsPanel::Load(UITItemRef panel, QVRect* bounds)
{
    const StZDMResourceContext resources;
    // Destroyed when this function ends, also by an exception. The items outlive it because the
    // root is given a new parent below.
    const Owned<ZDMDialogRef, ZDMDialogDestroy> dialog(
        ZDMUITConversionCreateDialog(BWGetPluginRef(), mLayoutName, mLayoutID, 0,
                                     Wrapped(TempDialogInitProc), nullptr, 0, nullptr));
    if (!dialog)
        throw HostError(kQSErrorGeneric);

    mRootItem = ZDMUITConversionUITFromItem(ZDMDialogGetItem(dialog.get(), kZDMItemRoot));
    mRootObject = VisualObjectOf(mRootItem);
    UITItemSetParent(mRootItem, panel);

    QSRect size{};
    ZDMDialogGetLocalRect(dialog.get(), &size);
    // The dialog's right and bottom serve as width and height: a left of 100 and a right of 400
    // give 500.
    bounds->right = bounds->left + size.right;
    bounds->bottom = bounds->top + size.bottom;

    Hide();
    // The page is loaded from here on, so that the host disposes of whatever `InitSelf` made.
    mLoaded = true;
    InitSelf();
}

void CQuilZDMPrefsPanel::Show(int)
{
    UITVisualObjectShow(mRootObject, true);
}

void CQuilZDMPrefsPanel::Hide()
{
    UITVisualObjectShow(mRootObject, false);
}

IZDMItem CQuilZDMPrefsPanel::GetItem(int32_t id) const
{
    return mRootItem ? ZDMUITConversionGetItemByID(mRootItem, id) : nullptr;
}

int32_t CQuilZDMPrefsPanel::TempDialogInitProc(ZDMDialogRef dialog)
{
    ZDMDialogShow(dialog, false);
    return kZDMNoError;
}

int32_t CQuilZDMPrefsPanel::HideMeInitProc(ZDMItemRef item)
{
    ZDMItemShow(item, false);
    return kZDMNoError;
}

const char* CQuilZDMPrefsPanel::GetUINameProc(void* panel)
{
    // The text is the page's own buffer, valid only as long as the page; an error gives an empty
    // title.
    return Boundary<const char*>("", [&] { return Of(panel).GetName(); });
}

void CQuilZDMPrefsPanel::LoadProc(UITItemRef item, QVRect* bounds, void* panel)
{
    Boundary([&] { Of(panel).Load(item, bounds); });
}

void CQuilZDMPrefsPanel::DisposeProc(void* panel)
{
    Boundary([&] {
        CQuilZDMPrefsPanel& self = Of(panel);
        // The flag is cleared before the call, so `DestroySelf` runs once per load even if it
        // raises or the host disposes twice.
        if (std::exchange(self.mLoaded, false))
            self.DestroySelf();
        // The host destroys the page's items after this.
        self.mRootItem = nullptr;
        self.mRootObject = nullptr;
    });
}

void CQuilZDMPrefsPanel::ShowProc(void* panel)
{
    Boundary([&] { Of(panel).Show(1); });
}

void CQuilZDMPrefsPanel::HideProc(void* panel)
{
    Boundary([&] { Of(panel).Hide(); });
}

QSBool CQuilZDMPrefsPanel::ValidateProc(void* panel)
{
    // An error counts as a failed validation.
    return Boundary(false, [&] { return Of(panel).Validate(); });
}

void CQuilZDMPrefsPanel::SaveDataProc(void* panel)
{
    Boundary([&] { Of(panel).Save(); });
}

void CQuilZDMPrefsPanel::NotifyEventProc(void* panel, ZDMNotifierRef notifier)
{
    Boundary([&] { Of(panel).Notify(notifier); });
}
