// Captions, which mark their mnemonic letter with "&", and the room that texts take.
#pragma once

#include <gtk/gtk.h>

#include <string>
#include <string_view>

namespace quilhost {

/// A UTF-8 caption as GTK wants it, with "_" for the mark.
std::string WithGtkMnemonic(std::string_view caption);

inline constexpr int kNoWrapping = -1;

/// In the dialog font. Needs the display.
GtkRequisition MeasureCaption(std::u16string_view caption, int wrapWidth = kNoWrapping);

} // namespace quilhost
