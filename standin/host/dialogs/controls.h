// The items that hold at most a caption or a state.
#pragma once

#include "host/dialogs/item.h"

namespace quilhost {

class Group : public Item {
public:
    explicit Group(const ItemIdentity& identity) : Item(identity, gtk_fixed_new()) {}
};

/// It shows only what a plug-in draws.
class Picture : public _Opaque_UITPictureStatic, public Item {
public:
    explicit Picture(const ItemIdentity& identity) : Item(identity, gtk_drawing_area_new()) {}
};

/// An item whose text is a caption.
class Captioned : public Item {
public:
    void SetText(std::u16string_view text) override;

protected:
    Captioned(const ItemIdentity& identity, GtkWidget* control);

    GtkWidget* Label() const { return mLabel.get(); }

private:
    GtkOwned<GtkWidget> mLabel;
};

class StaticText : public Captioned {
public:
    explicit StaticText(const ItemIdentity& identity);

    void SetMnemonicTarget(const Item& target);
};

/// A frame around other items.
class Cluster : public Captioned {
public:
    explicit Cluster(const ItemIdentity& identity) : Captioned(identity, gtk_frame_new(nullptr)) {}

    void SetText(std::u16string_view text) override;
};

class Button : public Captioned {
public:
    explicit Button(const ItemIdentity& identity);

private:
    bool ActsOnEnter() const override { return true; }
};

class CheckBox : public Captioned {
public:
    explicit CheckBox(const ItemIdentity& identity);

    bool IsChecked() const;
    void SetChecked(bool checked);
};

} // namespace quilhost
