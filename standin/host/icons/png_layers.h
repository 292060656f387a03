// PNG images one after the other in one stream, as the layers of a picture.
#pragma once

#include "host/dialogs/gtk_objects.h"

#include <string_view>
#include <vector>

namespace quilhost {

/// Each whole PNG image in the bytes, in order. Stops at the first thing that is not one.
std::vector<std::string_view> SplitPngs(std::string_view bytes);

/// The images drawn one over the other, the first at the bottom and giving the size. Null when the
/// bytes hold none that can be read.
GtkOwned<GdkPixbuf> LayeredPixbuf(std::string_view bytes);

} // namespace quilhost
