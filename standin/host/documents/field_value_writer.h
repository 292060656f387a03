// Writes a text field's new value into the appearance that its producer drew, so that the field
// keeps its border, background, font, size, colour, alignment and position.
#pragma once

#include <qpdf/QPDFAnnotationObjectHelper.hh>

#include <optional>
#include <string>

namespace quilhost {

/// One of a widget's appearances, normal or pressed, with its new value written in.
struct WrittenAppearance {
    std::string data;
    /// A font of the form's default resources that the data names and the stream's own resources
    /// lack; null for none.
    QPDFObjectHandle addedFont;
    std::string addedFontName;
};

/// The data of `appearance`, the widget's normal or pressed appearance, that shows `value` in place
/// of what it shows of `oldValue`, the value it was drawn with. Nothing where the value cannot be
/// drawn there: its font is not one of single-byte codes, a character has no code in it, a width
/// that placing the text needs is unknown, or the appearance shows text in several places and marks
/// none of them as the value. Throws what qpdf throws on an appearance it cannot read.
std::optional<WrittenAppearance> WriteValue(QPDFAnnotationObjectHelper& widget,
                                            QPDFObjectHandle appearance,
                                            const std::string& oldValue, const std::string& value);

} // namespace quilhost
