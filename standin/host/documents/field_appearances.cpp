#include "host/documents/field_appearances.h"

#include "host/documents/field_value_writer.h"

#include <qpdf/QPDFAcroFormDocumentHelper.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>

#include <optional>
#include <utility>

namespace quilhost {
namespace {

using Object = QPDFObjectHandle;

/// The widgets of the document's text fields.
std::vector<QPDFAnnotationObjectHelper> TextWidgets(QPDF& pdf)
{
    std::vector<QPDFAnnotationObjectHelper> widgets;
    QPDFAcroFormDocumentHelper form(pdf);
    if (!form.hasAcroForm())
        return widgets;
    for (QPDFPageObjectHelper& page : QPDFPageDocumentHelper(pdf).getAllPages()) {
        for (QPDFAnnotationObjectHelper& widget : form.getWidgetAnnotationsForPage(page)) {
            // The widget first, so that a key of its own wins over its parent's.
            if (QPDFFormFieldObjectHelper(widget.getObjectHandle()).getFieldType() == "/Tx")
                widgets.push_back(widget);
        }
    }
    return widgets;
}

std::string ValueOf(QPDFAnnotationObjectHelper& widget)
{
    return QPDFFormFieldObjectHelper(widget.getObjectHandle()).getValueAsString();
}

/// Gives the widget an appearance of its own under `key` ("/N", "/D") that holds `written`, so
/// that every other widget and appearance state that shared the old stream keeps showing what it
/// showed.
void Install(QPDFAnnotationObjectHelper& widget, const std::string& key, Object appearance,
             WrittenAppearance written)
{
    Object copy = appearance.copyStream();
    copy.replaceStreamData(written.data, Object::newNull(), Object::newNull());
    if (written.addedFont.isDictionary()) {
        Object dictionary = copy.getDict();
        Object resources = dictionary.getKey("/Resources");
        resources = resources.isDictionary() ? resources.shallowCopy() : Object::newDictionary();
        Object fonts = resources.getKey("/Font");
        fonts = fonts.isDictionary() ? fonts.shallowCopy() : Object::newDictionary();
        fonts.replaceKey(written.addedFontName, written.addedFont);
        resources.replaceKey("/Font", fonts);
        dictionary.replaceKey("/Resources", resources);
    }
    Object object = widget.getObjectHandle();
    Object appearances = object.getKey("/AP").shallowCopy();
    Object states = appearances.getKey(key);
    if (states.isDictionary()) {
        states = states.shallowCopy();
        states.replaceKey(widget.getAppearanceState(), copy);
        copy = states;
    }
    appearances.replaceKey(key, copy);
    object.replaceKey("/AP", appearances);
}

/// `appearance` with the new value written in; nothing where it cannot be.
std::optional<WrittenAppearance> WrittenIfReadable(QPDFAnnotationObjectHelper& widget,
                                                   Object appearance, const std::string& oldValue,
                                                   const std::string& value)
{
    try {
        return WriteValue(widget, appearance, oldValue, value);
    } catch (const std::exception&) {
        // An appearance that qpdf cannot read cannot be written into either.
        return std::nullopt;
    }
}

/// Writes the new value into the widget's appearance, where that can be done, and into the one
/// it shows while pressed. A pressed appearance that cannot take the value is dropped, so that
/// viewers show the normal one in its place rather than the old text.
bool Redraw(QPDFAnnotationObjectHelper& widget, const std::string& oldValue,
            const std::string& value)
{
    Object normal = widget.getAppearanceStream("/N");
    if (!normal.isStream())
        return false;
    const std::optional<WrittenAppearance> written =
        WrittenIfReadable(widget, normal, oldValue, value);
    if (!written)
        return false;
    Object down = widget.getAppearanceStream("/D");
    const std::optional<WrittenAppearance> writtenDown =
        down.isStream() ? WrittenIfReadable(widget, down, oldValue, value) : std::nullopt;
    Install(widget, "/N", normal, *written);
    if (writtenDown) {
        Install(widget, "/D", down, *writtenDown);
    } else if (widget.getObjectHandle().getKey("/AP").hasKey("/D")) {
        Object appearances = widget.getObjectHandle().getKey("/AP").shallowCopy();
        appearances.removeKey("/D");
        widget.getObjectHandle().replaceKey("/AP", appearances);
    }
    return true;
}

void LeaveToViewers(QPDF& pdf, QPDFAnnotationObjectHelper& widget)
{
    widget.getObjectHandle().removeKey("/AP");
    pdf.getRoot().getKey("/AcroForm").replaceKey("/NeedAppearances", Object::newBool(true));
}

} // namespace

DrawnValues ReadDrawnValues(QPDF& pdf)
{
    DrawnValues drawn;
    for (QPDFAnnotationObjectHelper& widget : TextWidgets(pdf))
        drawn.emplace(widget.getObjectHandle().getObjGen(), ValueOf(widget));
    return drawn;
}

void RedrawChangedFields(QPDF& pdf, DrawnValues& drawn)
{
    for (QPDFAnnotationObjectHelper& widget : TextWidgets(pdf)) {
        const std::string value = ValueOf(widget);
        std::string& drawnValue = drawn[widget.getObjectHandle().getObjGen()];
        if (value == drawnValue)
            continue;
        const std::string oldValue = std::exchange(drawnValue, value);
        // Viewers draw a widget without an appearance from its field's value, background and
        // border, as they did before; there is no drawing of the producer's to write into. Left
        // so, it needs no NeedAppearances either, which would redraw every field.
        if (!widget.getObjectHandle().hasKey("/AP"))
            continue;
        if (!Redraw(widget, oldValue, value))
            LeaveToViewers(pdf, widget);
    }
}

} // namespace quilhost
