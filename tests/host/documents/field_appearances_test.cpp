#include "host/documents/field_appearances.h"

#include "support/documents.h"

#include <gmock/gmock.h>

namespace {

using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

constexpr char kBorder[] = "0 G 0 0 199 29 re S ";
constexpr char kOldValue[] = "teh old value";
const std::string kMarked = kBorder + std::string("/Tx BMC BT (teh old value) Tj ET EMC");
constexpr char kWinAnsi[] = "/Encoding /WinAnsiEncoding";

QPDFObjectHandle Font(const std::string& encoding)
{
    return QPDFObjectHandle::parse("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica " +
                                   encoding + " >>");
}

/// A form of text fields, drawn as their producer drew them, that is saved after each change.
class Form {
public:
    /// `fontEncoding` is that of the appearance's own font; empty for none.
    QPDFObjectHandle AddField(const std::string& content = kMarked,
                              const std::string& fontEncoding = kWinAnsi)
    {
        QPDF& pdf = mBuilder.Pdf();
        QPDFObjectHandle widget = mBuilder.AddField(0, kOldValue, "/DA (/Helv 12 Tf 0 g)");
        QPDFObjectHandle stream = QPDFObjectHandle::newStream(&pdf, content);
        stream.replaceDict(QPDFObjectHandle::parse(
            "<< /Type /XObject /Subtype /Form /BBox [0 0 200 30] /Resources << /Font << >> >> >>"));
        if (!fontEncoding.empty()) {
            stream.getDict()
                .getKey("/Resources")
                .getKey("/Font")
                .replaceKey("/Helv", pdf.makeIndirectObject(Font(fontEncoding)));
        }
        widget.replaceKey("/AP", QPDFObjectHandle::parse("<< >>"));
        widget.getKey("/AP").replaceKey("/N", stream);
        mDrawn = quilhost::ReadDrawnValues(pdf);
        return widget;
    }

    void SetFormFont(const std::string& encoding)
    {
        QPDFObjectHandle form = mBuilder.Pdf().getRoot().getKey("/AcroForm");
        form.replaceKey("/DR", QPDFObjectHandle::parse("<< /Font << >> >>"));
        form.getKey("/DR").getKey("/Font").replaceKey("/Helv", Font(encoding));
    }

    /// Changes the value as the domains plug-in does, and saves.
    void Change(QPDFObjectHandle widget, const std::string& utf8)
    {
        widget.replaceKey("/V", QPDFObjectHandle::newUnicodeString(utf8));
        Save();
    }

    void Save() { quilhost::RedrawChangedFields(mBuilder.Pdf(), mDrawn); }

    bool AsksViewers()
    {
        QPDFObjectHandle asked =
            mBuilder.Pdf().getRoot().getKey("/AcroForm").getKey("/NeedAppearances");
        return asked.isBool() && asked.getBoolValue();
    }

    static std::string Drawing(QPDFObjectHandle widget)
    {
        if (!widget.hasKey("/AP"))
            return "";
        const std::shared_ptr<Buffer> data =
            widget.getKey("/AP").getKey("/N").getStreamData(qpdf_dl_all);
        return {reinterpret_cast<const char*>(data->getBuffer()), data->getSize()};
    }

private:
    test::PdfBuilder mBuilder;
    quilhost::DrawnValues mDrawn;
};

TEST(FieldAppearancesTest, DrawsTheNewValueWhereTheFontHoldsItAndLeavesItToViewersElsewhere)
{
    struct Case {
        const char* name;
        std::string content, fontEncoding, formFontEncoding, value;
        /// The string in the new appearance; empty when the widget is left to viewers.
        std::string drawn;
        int flags = 0;
    };
    const Case cases[] = {
        {"accents in WinAnsi", kMarked, kWinAnsi, "", "Café crème", "Caf\xE9 cr\xE8me"},
        {"accents in MacRoman", kMarked, "/Encoding /MacRomanEncoding", "", "Café", "Caf\x8E"},
        {"the form's font", kMarked, "", kWinAnsi, "Café", "Caf\xE9"},
        {"only a border", kBorder, kWinAnsi, "", "the value", "the value"},
        {"a letter outside the encoding", kMarked, kWinAnsi, "", "Ωmega", ""},
        {"a font of no named encoding", kMarked, "/FirstChar 32", "", "Café", ""},
        {"a line break", kMarked, kWinAnsi, "", "one\ntwo", ""},
        {"a field of several lines", kMarked, kWinAnsi, "", "the value", "", ff_tx_multiline},
        {"no font", kMarked, "", "", "the value", ""},
        // qpdf would draw the new text beside the old one.
        {"text outside the marked block", "BT (teh old value) Tj ET", kWinAnsi, "", "the value",
         ""},
    };
    for (const Case& item : cases) {
        Form form;
        QPDFObjectHandle widget = form.AddField(item.content, item.fontEncoding);
        widget.replaceKey("/Ff", QPDFObjectHandle::newInteger(item.flags));
        if (!item.formFontEncoding.empty())
            form.SetFormFont(item.formFontEncoding);
        form.Change(widget, item.value);

        const bool drawn = !item.drawn.empty();
        EXPECT_EQ(form.AsksViewers(), !drawn) << item.name;
        EXPECT_EQ(widget.hasKey("/AP"), drawn) << item.name;
        if (drawn) {
            const std::string drawing = Form::Drawing(widget);
            EXPECT_THAT(drawing, StartsWith(kBorder)) << item.name;
            EXPECT_THAT(drawing,
                        HasSubstr(QPDFObjectHandle::newString(item.drawn).unparse() + " Tj"))
                << item.name;
            EXPECT_THAT(drawing, Not(HasSubstr(kOldValue))) << item.name;
        }
    }
}

TEST(FieldAppearancesTest, DrawsAFieldOnlyWhenItsValueChangedSinceItWasLastDrawn)
{
    Form form;
    QPDFObjectHandle changed = form.AddField();
    QPDFObjectHandle untouched = form.AddField();

    form.Change(changed, "the new value");
    EXPECT_EQ(Form::Drawing(untouched), kMarked);
    const std::string drawnOnce = Form::Drawing(changed);
    EXPECT_THAT(drawnOnce, HasSubstr("(the new value) Tj"));

    form.Save();
    EXPECT_EQ(Form::Drawing(changed), drawnOnce);
    form.Change(changed, "another value");
    EXPECT_THAT(Form::Drawing(changed), HasSubstr("(another value) Tj"));
    EXPECT_FALSE(form.AsksViewers());
}

} // namespace
