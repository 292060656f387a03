// The base of a page of the host's Preferences window. It registers the page's record while it
// lives, builds the page from a dialog layout when the host first needs it, and turns the record's
// procedures into virtual operations.
#pragma once

#include "common/string_ids.h"
#include "ui/framework/references.h"

#include <quil/preferences_panel.h>

class CQuilZDMPrefsPanel {
public:
    /// The page's title is the string `nameID`; its layout is the resource `layoutID`.
    CQuilZDMPrefsPanel(StrIDS nameID, int32_t layoutID, QSAtom order);
    /// The layout is found by name. Null texts are empty.
    CQuilZDMPrefsPanel(const char* name, int32_t, const char* layoutName, int32_t, QSAtom order);
    CQuilZDMPrefsPanel(const CQuilZDMPrefsPanel&) = delete;
    CQuilZDMPrefsPanel& operator=(const CQuilZDMPrefsPanel&) = delete;
    virtual ~CQuilZDMPrefsPanel();

    const char* GetName() const { return mName; }
    bool IsLoaded() const { return mLoaded; }
    const QVPrefsPanelRec& GetRecord() const { return mPanelRec; }

    /// Moves the layout's items under the host's `panel` and sets the size of `bounds`.
    virtual void Load(UITItemRef panel, QVRect* bounds);
    /// Shows the page whatever `show` says; only `Hide` hides it.
    virtual void Show(int show);
    virtual void Hide();
    virtual void InitSelf() = 0;
    virtual bool Validate() = 0;
    virtual void Save() = 0;
    virtual void DestroySelf() = 0;
    virtual void Notify(IZDMNotifier) {}

    /// The item of the page with this id, or null before the page is loaded.
    IZDMItem GetItem(int32_t id) const;

    static int32_t TempDialogInitProc(ZDMDialogRef dialog);
    static int32_t HideMeInitProc(ZDMItemRef item);

private:
    static constexpr size_t kNameSize = 256;
    static constexpr size_t kLayoutNameSize = 1024;

    void InitPrefsPanel(QSAtom order);

    static const char* GetUINameProc(void* panel);
    static void LoadProc(UITItemRef item, QVRect* bounds, void* panel);
    static void DisposeProc(void* panel);
    static void ShowProc(void* panel);
    static void HideProc(void* panel);
    static QSBool ValidateProc(void* panel);
    static void SaveDataProc(void* panel);
    static void NotifyEventProc(void* panel, ZDMNotifierRef notifier);

    char mName[kNameSize] = {};
    int32_t mLayoutID = 0;
    char mLayoutName[kLayoutNameSize] = {};
    UITVisualObjectRef mRootObject = nullptr;
    UITItemRef mRootItem = nullptr;
    QVPrefsPanelRec mPanelRec{};
    bool mLoaded = false;
};
