// The dialog manager's references as values. They own nothing, may be null, and pass wherever the
// reference itself does.
#pragma once

#include "ui/framework/suites.h"

// Implicit conversions run both ways, so what a suite operation answers can be stored in one of
// these and the value can go straight back into the next operation, be compared, or be tested for
// null in a condition. Copying one copies only the reference; removing the entry or closing the
// dialog behind it does not turn the copies null.
template <class Ref>
class ZDMReference {
public:
    ZDMReference(Ref ref = nullptr) : mRef(ref) {}
    operator Ref() const { return mRef; }

private:
    Ref mRef;
};

/// A reference to something that has a text, with the operations of its suite.
template <class Ref, const auto& setText, const auto& getText, const auto& getLength>
class ZDMTextReference : public ZDMReference<Ref> {
public:
    using ZDMReference<Ref>::ZDMReference;

    /// A null text is empty.
    void SetTextW(const char16_t* text) const
    {
        // The suites take UTF-16 as uint16_t, a distinct type of the same size as char16_t, hence
        // the cast. A null pointer is replaced before the call, so the suite gets a terminated
        // string either way.
        setText(*this, reinterpret_cast<const uint16_t*>(text ? text : u""));
    }
    void GetTextW(char16_t* buffer, int32_t capacity) const
    {
        // The capacity counts UTF-16 units, not bytes: ZDMUtils::GetQSText allocates length + 2
        // units and passes the same number here.
        getText(*this, reinterpret_cast<uint16_t*>(buffer), capacity);
    }
    int32_t GetTextLengthW() const { return getLength(*this); }
};

using IZDMRect = QSRect;
using IZDMList = ZDMReference<ZDMListRef>;
using IZDMHierarchyList = ZDMReference<ZDMHierarchyListRef>;
using IZDMDrawer = ZDMReference<ZDMDrawerRef>;
using IZDMEntry =
    ZDMTextReference<ZDMEntryRef, ZDMEntrySetTextW, ZDMEntryGetTextW, ZDMEntryGetTextLengthW>;
using IZDMListEntry = ZDMTextReference<ZDMListEntryRef, ZDMListEntrySetTextW, ZDMListEntryGetTextW,
                                       ZDMListEntryGetTextLengthW>;

class IZDMItem
    : public ZDMTextReference<ZDMItemRef, ZDMItemSetTextW, ZDMItemGetTextW, ZDMItemGetTextLengthW> {
public:
    using ZDMTextReference::ZDMTextReference;

    int32_t GetID() const { return ZDMItemGetID(*this); }
    IZDMList GetList() const { return ZDMItemGetList(*this); }

    QSRect GetBoundsRect() const
    {
        // The rectangle starts out zeroed, so a call that writes nothing yields an empty rectangle
        // and not indeterminate values.
        QSRect bounds{};
        ZDMItemGetBoundsRect(*this, &bounds);
        return bounds;
    }
    void SetBoundsRect(const QSRect& bounds) const { ZDMItemSetBoundsRect(*this, &bounds); }

    QSRect GetLocalRect() const
    {
        QSRect rect{};
        ZDMItemGetLocalRect(*this, &rect);
        return rect;
    }
};

// Having GetTextLengthW is what makes a dialog, like an item or an entry, an acceptable target for
// the HasText functions of zdm_utils.h.
class IZDMDialog : public ZDMTextReference<ZDMDialogRef, ZDMDialogSetTextW, ZDMDialogGetTextW,
                                           ZDMDialogGetTextLengthW> {
public:
    using ZDMTextReference::ZDMTextReference;

    IZDMItem GetItem(int32_t id) const { return ZDMDialogGetItem(*this, id); }

    QSRect GetBoundsRect() const
    {
        QSRect bounds{};
        ZDMDialogGetBoundsRect(*this, &bounds);
        return bounds;
    }
    void SetBoundsRect(const QSRect& bounds) const { ZDMDialogSetBoundsRect(*this, &bounds); }
};

class IZDMNotifier : public ZDMReference<ZDMNotifierRef> {
public:
    using ZDMReference::ZDMReference;

    IZDMItem GetItem() const { return ZDMNotifierGetItem(*this); }
    bool IsNotifierType(const char* type) const { return ZDMNotifierIsNotifierType(*this, type); }
    bool IsUserChange() const { return IsNotifierType(kZDMNotifyUserChanged); }
    /// Whether the user has changed what an edit text holds.
    bool IsTextChange() const
    {
        return IsNotifierType(kZDMNotifyEntryTextChanged) ||
               IsNotifierType(kZDMNotifyIntermediateChanged);
    }
};

class IZDMTracker : public ZDMReference<ZDMTrackerRef> {
public:
    using ZDMReference::ZDMReference;

    bool IsKeyStroke() const { return ZDMTrackerGetAction(*this) == kZDMActionKeyStroke; }
    // The action is tested first, so the virtual key is looked at only for a tracker that reports
    // a key stroke.
    bool IsKeyStroke(uint16_t key) const { return IsKeyStroke() && GetVirtualKey() == key; }
    uint16_t GetVirtualKey() const { return static_cast<uint16_t>(ZDMTrackerGetVirtualKey(*this)); }
    bool IsDoubleClick() const
    {
        // A double click counts when the button is released: the modifier alone, seen with another
        // action, is not enough.
        return ZDMTrackerTestAction(*this, kZDMActionPointerRelease) &&
               ZDMTrackerTestModifier(*this, kZDMModifierDoubleClick);
    }
};
