#include "host/documents/field_appearances.h"

#include <qpdf/BufferInputSource.hh>
#include <qpdf/QPDFAcroFormDocumentHelper.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFTokenizer.hh>
#include <qpdf/QUtil.hh>

#include <algorithm>
#include <array>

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

/// The font that a default appearance such as "/Helv 12 Tf 0 g" names; empty when it names none.
std::string FontNameOf(const std::string& appearance)
{
    QPDFTokenizer tokenizer;
    tokenizer.allowEOF();
    const auto input = std::make_shared<BufferInputSource>("default appearance", appearance);
    std::string name, font;
    for (QPDFTokenizer::Token token = tokenizer.readToken(input, "");
         token.getType() != QPDFTokenizer::tt_eof && token.getType() != QPDFTokenizer::tt_bad;
         token = tokenizer.readToken(input, "")) {
        if (token.getType() == QPDFTokenizer::tt_name)
            name = token.getValue();
        else if (token == QPDFTokenizer::Token(QPDFTokenizer::tt_word, "Tf"))
            font = name;
    }
    return font;
}

/// Looks for text that an appearance shows outside the block that marks the field's own text.
class UnmarkedTextFinder : public Object::ParserCallbacks {
public:
    void handleObject(Object object) override
    {
        if (object.isOperator()) {
            const std::string name = object.getOperatorValue();
            if (name == "BMC" && mAfterTx)
                mInBlock = true;
            else if (name == "EMC")
                mInBlock = false;
            else if (!mInBlock && (name == "Tj" || name == "TJ" || name == "'" || name == "\""))
                mFound = true;
        }
        mAfterTx = object.isNameAndEquals("/Tx");
    }
    void handleEOF() override {}

    bool Found() const { return mFound; }

private:
    bool mAfterTx = false;
    bool mInBlock = false;
    bool mFound = false;
};

/// qpdf puts the new text in place of the marked block, or at the end where there is none; text
/// outside that block would still show the old value.
bool ShowsUnmarkedText(Object appearance)
{
    UnmarkedTextFinder finder;
    Object::parseContentStream(appearance, &finder);
    return finder.Found();
}

Object FontOf(Object resources, const std::string& name)
{
    Object fonts = resources.isDictionary() ? resources.getKey("/Font") : Object::newNull();
    return fonts.isDictionary() ? fonts.getKey(name) : Object::newNull();
}

/// The fonts that every viewer has, with Latin letters in the standard encoding when the font names
/// no encoding; Symbol and ZapfDingbats have encodings of their own.
constexpr std::array kStandardLatinFonts = {
    "/Courier",     "/Courier-Bold",   "/Courier-Oblique",   "/Courier-BoldOblique",
    "/Helvetica",   "/Helvetica-Bold", "/Helvetica-Oblique", "/Helvetica-BoldOblique",
    "/Times-Roman", "/Times-Bold",     "/Times-Italic",      "/Times-BoldItalic",
};

/// Fonts whose codes are single bytes, the only ones qpdf writes text in.
constexpr std::array kSimpleFontTypes = {"/Type1", "/MMType1", "/TrueType"};

bool IsNameAmong(Object object, const auto& names)
{
    return std::ranges::any_of(names,
                               [&](const char* name) { return object.isNameAndEquals(name); });
}

/// Whether the font holds each character of `utf8` as qpdf encodes it. qpdf knows the encodings
/// WinAnsi and MacRoman by name and writes ASCII in any other font, which shows the letters meant
/// only where the font's codes for them are ASCII's: in the standard encoding, which a standard
/// Latin font has when it names none. A composite font, an encoding with differences of its own or
/// a font's built-in encoding would show other glyphs.
bool FontHolds(Object font, const std::string& utf8)
{
    const auto isControl = [](unsigned char byte) { return byte < ' ' || byte == 0x7F; };
    if (!font.isDictionary() || !IsNameAmong(font.getKey("/Subtype"), kSimpleFontTypes) ||
        std::ranges::any_of(utf8, isControl))
        return false;
    std::string encoded;
    Object encoding = font.getKey("/Encoding");
    if (encoding.isNameAndEquals("/WinAnsiEncoding"))
        return QUtil::utf8_to_win_ansi(utf8, encoded);
    if (encoding.isNameAndEquals("/MacRomanEncoding"))
        return QUtil::utf8_to_mac_roman(utf8, encoded);
    const bool standard =
        encoding.isNameAndEquals("/StandardEncoding") ||
        (encoding.isNull() && IsNameAmong(font.getKey("/BaseFont"), kStandardLatinFonts));
    return standard && QUtil::utf8_to_ascii(utf8, encoded);
}

/// Whether qpdf can draw the value into the widget's appearance.
bool CanDraw(QPDFAnnotationObjectHelper& widget, const std::string& value)
{
    QPDFFormFieldObjectHelper field(widget.getObjectHandle());
    // qpdf draws one line, where a field of several would wrap the text, and draws a comb field's
    // characters side by side instead of one to a cell.
    const int flags = field.getFlags();
    if ((flags & ff_tx_multiline) ||
        ((flags & ff_tx_comb) && field.getInheritableFieldValue("/MaxLen").isInteger()))
        return false;
    const std::string fontName = FontNameOf(field.getDefaultAppearance());
    if (fontName.empty())
        return false;
    Object appearance = widget.getAppearanceStream("/N");
    if (!appearance.isStream() || ShowsUnmarkedText(appearance))
        return false;
    Object font = FontOf(appearance.getDict().getKey("/Resources"), fontName);
    if (!font.isDictionary())
        font = FontOf(field.getDefaultResources(), fontName);
    return FontHolds(font, value);
}

/// qpdf rewrites an appearance as it reads the stream's data, which writing the file as it came
/// would not do; so the rewritten data takes the place of the old.
bool Redraw(QPDFAnnotationObjectHelper& widget, const std::string& value)
{
    if (!CanDraw(widget, value))
        return false;
    QPDFFormFieldObjectHelper(widget.getObjectHandle()).generateAppearance(widget);
    Object appearance = widget.getAppearanceStream("/N");
    appearance.replaceStreamData(appearance.getStreamData(qpdf_dl_generalized), Object::newNull(),
                                 Object::newNull());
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
        drawnValue = value;
        // Viewers draw a widget without an appearance from its field's value, background and
        // border, as they did before; the stream that qpdf would make has neither background nor
        // border. Left so, it needs no NeedAppearances either, which would redraw every field.
        if (!widget.getObjectHandle().hasKey("/AP"))
            continue;
        bool redrawn = false;
        try {
            redrawn = Redraw(widget, value);
        } catch (const std::exception&) {
            // An appearance that qpdf cannot read, it cannot rewrite either.
        }
        if (!redrawn)
            LeaveToViewers(pdf, widget);
    }
}

} // namespace quilhost
