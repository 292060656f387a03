// Icon bundles: those that plug-ins make from PNG data, those that they make themselves, and the
// host's own icons by file name. What is drawn of a variant is its images one over the other.
#pragma once

#include "host/dialogs/gtk_objects.h"

#include <quil/icon.h>

namespace quilhost {

void ProvideIcons();

/// The picture of a variant of any bundle, or of its normal image when it has no such variant.
/// Null when there is no image; throws `Error` for something that is no bundle.
GtkOwned<GdkPixbuf> IconPixbuf(QVIcon icon, uint16_t variant);

/// A bundle of the host's making over the PNG data of each variant; empty data stands for none.
QVIcon NewIconBundle(int16_t kind, std::array<std::string, kQVIconVariantCount> images);

} // namespace quilhost
