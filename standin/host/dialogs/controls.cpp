/*
 * Wraps the GTK widgets for captions, frames, push buttons and check boxes as dialog items. A
 * caption passes through Captioned::SetText, which hands it to Item and shows it on the label,
 * while clicks and toggles go out through Notify.
 */
#include "host/dialogs/controls.h"

#include "host/dialogs/captions.h"
#include "host/text/encodings.h"

namespace quilhost {
namespace {

constexpr int kButtonPadding = 8;

} // namespace

// A static text is its own label; for other controls a new one is made, which the subclass puts in
// place. The reference held here keeps the label alive outside a container, as when a cluster's
// caption is empty.
Captioned::Captioned(const ItemIdentity& identity, GtkWidget* control)
    : Item(identity, control),
      mLabel(Hold(GTK_IS_LABEL(control) ? control : gtk_label_new(nullptr)))
{
    gtk_widget_show(Label());
}

void Captioned::SetText(std::u16string_view text)
{
    Item::SetText(text);
    gtk_label_set_text_with_mnemonic(GTK_LABEL(Label()),
                                     WithGtkMnemonic(Utf8FromUtf16(text)).c_str());
    // A window learns of a new mnemonic only when it is idle, too late for a key that is waiting.
    if (GtkWidget* window = gtk_widget_get_toplevel(Label()); GTK_IS_WINDOW(window))
        g_signal_emit_by_name(window, "keys-changed");
}

StaticText::StaticText(const ItemIdentity& identity) : Captioned(identity, gtk_label_new(nullptr))
{
    gtk_misc_set_alignment(GTK_MISC(Label()), 0, 0.5);
    gtk_label_set_line_wrap(GTK_LABEL(Label()), true);
}

void StaticText::SetMnemonicTarget(const Item& target)
{
    gtk_label_set_mnemonic_widget(GTK_LABEL(Label()), target.Control());
}

void Cluster::SetText(std::u16string_view text)
{
    Captioned::SetText(text);
    // Even an empty label would leave a gap in the frame.
    gtk_frame_set_label_widget(GTK_FRAME(Widget()), text.empty() ? nullptr : Label());
}

Button::Button(const ItemIdentity& identity) : Captioned(identity, gtk_button_new())
{
    gtk_misc_set_padding(GTK_MISC(Label()), kButtonPadding, 0);
    gtk_container_add(GTK_CONTAINER(Widget()), Label());
    // Dialog::SetDefaultItem marks only widgets with this flag as the window's default.
    gtk_widget_set_can_default(Widget(), true);
    On(Widget(), "clicked", [this] { Notify(kZDMNotifyUserChanged); });
}

CheckBox::CheckBox(const ItemIdentity& identity) : Captioned(identity, gtk_check_button_new())
{
    gtk_container_add(GTK_CONTAINER(Widget()), Label());
    On(Widget(), "toggled", [this] { Notify(kZDMNotifyUserChanged); });
}

bool CheckBox::IsChecked() const
{
    return gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(Widget()));
}

void CheckBox::SetChecked(bool checked)
{
    // Setting the state emits "toggled" just as a click does, so the change is marked as the
    // plug-in's for as long as it lasts.
    const PlugInChange change(*this);
    gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(Widget()), checked);
}

} // namespace quilhost
