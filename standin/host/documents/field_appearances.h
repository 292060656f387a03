// The appearances of text fields. A widget shows its field's value through a stream of its own,
// which viewers draw as it is; a value that changed is drawn anew there before the file is written.
#pragma once

#include <qpdf/QPDF.hh>

#include <map>
#include <string>

namespace quilhost {

/// The value, in UTF-8, that each widget of a text field was last drawn with.
using DrawnValues = std::map<QPDFObjGen, std::string>;

DrawnValues ReadDrawnValues(QPDF& pdf);

/// Draws each widget whose field's value differs from the one in `drawn`, and notes the new value.
/// The new value is written into the appearance that is there, which keeps everything else it
/// draws, and into the one shown while the widget is pressed, which is dropped where it cannot
/// take it; a widget whose appearance other widgets share gets a copy of its own. Where the value
/// cannot be written there, the widget loses its appearance and the form asks viewers to draw one.
/// A widget that has no appearance keeps none, and viewers draw it as before.
void RedrawChangedFields(QPDF& pdf, DrawnValues& drawn);

} // namespace quilhost
