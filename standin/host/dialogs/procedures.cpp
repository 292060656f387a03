#include "host/dialogs/procedures.h"

#include <gdk/gdkkeysyms.h>

namespace quilhost {
namespace {

/// GDK's flag covers only the keys that the X server lists as modifiers.
bool IsModifier(const GdkEventKey& event)
{
    return event.is_modifier || (event.keyval >= GDK_Shift_L && event.keyval <= GDK_Hyper_R) ||
           (event.keyval >= GDK_ISO_Lock && event.keyval <= GDK_ISO_Last_Group_Lock);
}

uint32_t VirtualKey(guint keyval)
{
    switch (keyval) {
    case GDK_Tab:
    case GDK_KP_Tab:
    case GDK_ISO_Left_Tab: return kZDMKeyTab;
    case GDK_Return:
    case GDK_KP_Enter:
    case GDK_ISO_Enter: return kZDMKeyEnter;
    case GDK_F1:
    case GDK_Help: return kZDMKeyHelp;
    case GDK_Escape: return kZDMKeyEscape;
    default: break;
    }
    // Cut to 16 bits, a character beyond them could pass for one of the keys above.
    const uint32_t character = gdk_keyval_to_unicode(keyval);
    return character <= UINT16_MAX ? character : 0;
}

} // namespace

std::optional<Tracker> TrackerForKey(const GdkEventKey& event)
{
    if (IsModifier(event) || (event.state & GDK_MOD1_MASK))
        return std::nullopt;
    return Tracker{.action = kZDMActionKeyStroke, .key = VirtualKey(event.keyval)};
}

} // namespace quilhost
