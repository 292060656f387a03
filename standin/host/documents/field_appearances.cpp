#include "host/documents/field_appearances.h"

#include "host/documents/field_value_writer.h"

#include <qpdf/QPDFAcroFormDocumentHelper.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>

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

/// Gives the widget an appearance of its own that holds `written`, so that every other widget and
/// appearance state that shared the old stream keeps showing what it showed.
void Install(QPDFAnnotationObjectHelper& widget, Object appearance, WrittenAppearance written)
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
    Object normal = appearances.getKey("/N");
    if (normal.isDictionary()) {
        normal = normal.shallowCopy();
        normal.replaceKey(widget.getAppearanceState(), copy);
        copy = normal;
    }
    appearances.replaceKey("/N", copy);
    object.replaceKey("/AP", appearances);
}

/// Writes the new value into the widget's appearance, where that can be done.
bool Redraw(QPDFAnnotationObjectHelper& widget, const std::string& oldValue,
            const std::string& value)
{
    Object appearance = widget.getAppearanceStream("/N");
    if (!appearance.isStream())
        return false;
    const std::optional<WrittenAppearance> written =
        WriteValue(widget, appearance, oldValue, value);
    if (!written)
        return false;
    Install(widget, appearance, *written);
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
        bool redrawn = false;
        try {
            redrawn = Redraw(widget, oldValue, value);
        } catch (const std::exception&) {
            // An appearance that qpdf cannot read cannot be written into either.
        }
        if (!redrawn)
            LeaveToViewers(pdf, widget);
    }
}

} // namespace quilhost
