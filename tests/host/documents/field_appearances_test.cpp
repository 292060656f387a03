#include "host/documents/field_appearances.h"
#include "host/documents/field_text_layout.h"

#include "support/documents.h"

#include <gmock/gmock.h>

#include <optional>
#include <sstream>

namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

constexpr char kBorder[] = "0 G 0 0 199 29 re S ";
constexpr char kOldValue[] = "teh old value";
const std::string kMarked = kBorder + std::string("/Tx BMC BT (teh old value) Tj ET EMC");
constexpr char kWinAnsi[] = "/Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding";

/// `entries` follow the font's type.
QPDFObjectHandle Font(const std::string& entries)
{
    return QPDFObjectHandle::parse("<< /Type /Font " + entries + " >>");
}

/// A form of text fields, drawn as their producer drew them, that is saved after each change.
class Form {
public:
    /// `font` holds the entries of the appearance's own font; empty for none. Without `content`,
    /// the widget has no appearance.
    QPDFObjectHandle AddField(const std::optional<std::string>& content = kMarked,
                              const std::string& font = kWinAnsi,
                              const std::string& fieldEntries = "")
    {
        QPDF& pdf = mBuilder.Pdf();
        QPDFObjectHandle widget =
            mBuilder.AddField(0, kOldValue, "/DA (/Helv 12 Tf 0 g) " + fieldEntries);
        mDrawn = quilhost::ReadDrawnValues(pdf);
        if (!content)
            return widget;
        QPDFObjectHandle stream = QPDFObjectHandle::newStream(&pdf, *content);
        stream.replaceDict(QPDFObjectHandle::parse(
            "<< /Type /XObject /Subtype /Form /BBox [0 0 200 30] /Resources << /Font << >> >> >>"));
        if (!font.empty()) {
            stream.getDict()
                .getKey("/Resources")
                .getKey("/Font")
                .replaceKey("/Helv", pdf.makeIndirectObject(Font(font)));
        }
        widget.replaceKey("/AP", QPDFObjectHandle::parse("<< >>"));
        widget.getKey("/AP").replaceKey("/N", stream);
        return widget;
    }

    void SetFormFont(const std::string& font)
    {
        QPDFObjectHandle form = mBuilder.Pdf().getRoot().getKey("/AcroForm");
        form.replaceKey("/DR", QPDFObjectHandle::parse("<< /Font << >> >>"));
        form.getKey("/DR").getKey("/Font").replaceKey("/Helv", Font(font));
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

    /// The data of the widget's appearance `key`; empty where it has none.
    static std::string Drawing(QPDFObjectHandle widget, const std::string& key = "/N")
    {
        if (!widget.hasKey("/AP") || !widget.getKey("/AP").getKey(key).isStream())
            return "";
        const std::shared_ptr<Buffer> data =
            widget.getKey("/AP").getKey(key).getStreamData(qpdf_dl_all);
        return {reinterpret_cast<const char*>(data->getBuffer()), data->getSize()};
    }

private:
    test::PdfBuilder mBuilder;
    quilhost::DrawnValues mDrawn;
};

TEST(FieldAppearancesTest, WritesTheNewValueWhereTheFontHoldsItAndLeavesItToViewersElsewhere)
{
    enum class Outcome {
        kDrawn,         // the new appearance shows `drawn`
        kLeftToViewers, // the widget loses its appearance and the form asks viewers to draw it
        kLeftAsItWas,   // the widget keeps having no appearance, and the form asks nothing
    };
    struct Case {
        const char* name;
        std::optional<std::string> content;
        std::string font, formFont, value;
        Outcome outcome;
        std::string drawn = "";
        std::string fieldEntries = "";
    };
    constexpr char kType1[] = "/Subtype /Type1 /BaseFont /Helvetica ";
    const std::string kStandard = kType1 + std::string("/Encoding /StandardEncoding");
    constexpr auto kDrawn = Outcome::kDrawn;
    constexpr auto kLeft = Outcome::kLeftToViewers;
    const Case cases[] = {
        {"accents in WinAnsi", kMarked, kWinAnsi, "", "Café crème", kDrawn, "Caf\xE9 cr\xE8me"},
        {"accents in MacRoman", kMarked, kType1 + std::string("/Encoding /MacRomanEncoding"), "",
         "Café", kDrawn, "Caf\x8E"},
        {"the form's font", kMarked, "", kWinAnsi, "Café", kDrawn, "Caf\xE9"},
        {"a TrueType font", kMarked,
         "/Subtype /TrueType /BaseFont /Sans /Encoding /WinAnsiEncoding", "", "Café", kDrawn,
         "Caf\xE9"},
        {"only a border", kBorder, kWinAnsi, "", "the value", kDrawn, "the value"},
        {"only a border and the form's font", kBorder, "", kWinAnsi, "the value", kDrawn,
         "the value"},
        {"ASCII in the standard encoding", kMarked, kStandard, "", "the value", kDrawn,
         "the value"},
        {"accents in the standard encoding", kMarked, kStandard, "", "Café", kLeft},
        {"ASCII in a standard font of no encoding", kMarked, kType1, "", "the value", kDrawn,
         "the value"},
        {"a letter outside the encoding", kMarked, kWinAnsi, "", "Ωmega", kLeft},
        // Symbol's codes for ASCII's letters show Greek ones, which a value in Latin cannot take.
        {"a symbol font of no encoding", kMarked, "/Subtype /Type1 /BaseFont /Symbol", "",
         "the value", kLeft},
        // A font's built-in encoding is unknown, but the old text shows the codes of its letters.
        {"a font's built-in encoding", kMarked, "/Subtype /Type1 /BaseFont /Ornate", "",
         "the value", kDrawn, "the value"},
        {"a letter that the old text does not show", kMarked, "/Subtype /Type1 /BaseFont /Ornate",
         "", "the lid", kLeft},
        {"differences elsewhere", kMarked,
         kType1 + std::string("/Encoding << /Differences [39 /quotesingle 96 /grave] >>"), "",
         "the value", kDrawn, "the value"},
        {"differences that move letters", kMarked,
         kType1 + std::string("/Encoding << /BaseEncoding /WinAnsiEncoding /Differences [116 /x "
                              "200 /t] >>"),
         "", "the value", kDrawn, "\xC8he value"},
        {"a glyph named by differences", kMarked,
         kType1 + std::string("/Encoding << /BaseEncoding /WinAnsiEncoding /Differences [200 "
                              "/Omega] >>"),
         "", "Ω", kDrawn, "\xC8"},
        {"a subset with the letters", kMarked,
         "/Subtype /TrueType /BaseFont /ABCDEF+Sans /Encoding /WinAnsiEncoding", "", "the value",
         kDrawn, "the value"},
        {"a subset without a letter", kMarked,
         "/Subtype /TrueType /BaseFont /ABCDEF+Sans /Encoding /WinAnsiEncoding", "", "the lid",
         kLeft},
        {"a composite font", kMarked,
         "/Subtype /Type0 /BaseFont /Helvetica /Encoding /Identity-H /DescendantFonts []", "",
         "the value", kLeft},
        {"no font", kMarked, "", "", "the value", kLeft},
        {"a line break in a field of one line", kMarked, kWinAnsi, "", "one\ntwo", kLeft},
        {"a field of several lines", kMarked, kWinAnsi, "", "the value", kDrawn, "the value",
         "/Ff 4096"},
        {"a line end in a field of several lines", kMarked, kWinAnsi, "", "one\ntwo", kDrawn, "two",
         "/Ff 4096"},
        {"a comb field", kMarked, kWinAnsi, "", "the value", kDrawn, "v",
         "/Ff 16777216 /MaxLen 12"},
        {"the comb flag without a length", kMarked, kWinAnsi, "", "the value", kDrawn, "the value",
         "/Ff 16777216"},
        {"no marked block", "BT (teh old value) Tj ET", kWinAnsi, "", "the value", kDrawn,
         "the value"},
        {"a label outside the marked block", "BT (Name:) Tj ET " + kMarked, kWinAnsi, "",
         "the value", kDrawn, "the value"},
        // Which of the two is the value cannot be told.
        {"two text objects and no marked block", "BT (teh old) Tj ET BT (value) Tj ET", kWinAnsi,
         "", "the value", kLeft},
        // A damaged stream shows no telling what; the new text is not written into it.
        {"an unterminated string", kBorder + std::string("/Tx BMC BT (teh old value"), kWinAnsi, "",
         "the value", kLeft},
        {"operands without an operator at the end", kMarked + " 1 0 0", kWinAnsi, "", "the value",
         kLeft},
        {"a quote of too few operands", "/Tx BMC BT 12 TL 1 (teh old value) \" ET EMC", kWinAnsi,
         "", "the value", kLeft},
        // Viewers draw it from the value, inside its border and background, as they did before.
        {"no appearance", std::nullopt, "", kWinAnsi, "the value", Outcome::kLeftAsItWas},
    };
    for (const Case& item : cases) {
        Form form;
        QPDFObjectHandle widget = form.AddField(item.content, item.font, item.fieldEntries);
        if (!item.formFont.empty())
            form.SetFormFont(item.formFont);
        form.Change(widget, item.value);

        EXPECT_EQ(form.AsksViewers(), item.outcome == kLeft) << item.name;
        EXPECT_EQ(widget.hasKey("/AP"), item.outcome == kDrawn) << item.name;
        if (item.outcome == kDrawn) {
            const std::string drawing = Form::Drawing(widget);
            // Everything but the old value's text stays as it was.
            const std::string& content = *item.content;
            const std::string shown = "(teh old value) Tj";
            const size_t at = content.find(shown);
            EXPECT_THAT(drawing, StartsWith(content.substr(0, at))) << item.name;
            if (at != std::string::npos) {
                EXPECT_THAT(drawing, EndsWith(content.substr(at + shown.size()))) << item.name;
            }
            EXPECT_THAT(drawing,
                        HasSubstr(QPDFObjectHandle::newString(item.drawn).unparse() + " Tj"))
                << item.name;
            EXPECT_THAT(drawing, Not(HasSubstr(kOldValue))) << item.name;
            QPDFObjectHandle resources =
                widget.getKey("/AP").getKey("/N").getDict().getKey("/Resources");
            EXPECT_TRUE(resources.getKey("/Font").getKey("/Helv").isDictionary()) << item.name;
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

TEST(FieldAppearancesTest, DrawsAFieldCorrectedAgainAsIfCorrectedOnce)
{
    // What places the text is replaced, not added to, whether the producer or an earlier
    // correction put it there.
    const std::string oneRun = "BT /Helv 12 Tf 0 g 2 10 Td (teh old value) Tj ET";
    const std::string quoted = "BT /Helv 12 Tf 0 g 14 TL 2 20 Td (teh old) Tj (value) ' ET";
    const std::pair<std::string, std::string> cases[] = {
        {oneRun, ""}, {oneRun, "/Q 2"}, {oneRun, "/Ff 4096"}, {quoted, "/Ff 4096"}};
    for (const auto& [content, entries] : cases) {
        Form form;
        QPDFObjectHandle widget =
            form.AddField(kBorder + std::string("/Tx BMC ") + content + " EMC", kWinAnsi, entries);
        form.Change(widget, "the value\nin two lines");
        const std::string once = Form::Drawing(widget);
        form.Change(widget, "another value");
        form.Change(widget, "the value\nin two lines");
        EXPECT_EQ(Form::Drawing(widget), once) << content << " " << entries;
    }
}

/// The size of the last Tf of a drawing; 0 for none.
double LastSize(const std::string& drawing)
{
    const size_t tf = drawing.rfind(" Tf");
    const size_t space = drawing.rfind(' ', tf - 1);
    return tf == std::string::npos ? 0 : std::stod(drawing.substr(space + 1, tf - space - 1));
}

TEST(FieldAppearancesTest, KeepsAnAutomaticSizeWhereTheTextFitsAndShrinksItWhereItDoesNot)
{
    // The old text is drawn at 12 points; the box is 200 points wide and 30 high.
    const std::string drawn =
        kBorder + std::string("/Tx BMC BT /Helv 12 Tf 0 g 2 10 Td (teh old value) Tj ET EMC");
    // A size of 0 in the appearance itself leaves the size to be found as for an empty block.
    const std::string drawnAtZero =
        kBorder + std::string("/Tx BMC BT /Helv 0 Tf 0 g 2 10 Td (teh old value) Tj ET EMC");
    const std::string fits = "the value";
    const std::string tooLong = "a value far too long for a box that holds twenty letters";
    const std::string lines = "a value far too long for one line of the box, which takes "
                              "several lines of it, and more lines than the box has room for";
    // About 20 sizes wide: at the height of the box it would not fit its width.
    const std::string longWord = "Pneumonoultramicroscopicsilicovolcanoconiosis";
    struct Case {
        std::string content, value, flags;
        bool smaller;
    } cases[] = {{drawn, fits, "", false},
                 {drawn, tooLong, "", true},
                 {drawn, fits, "/Ff 4096", false},
                 {drawn, lines, "/Ff 4096", true},
                 {kBorder, longWord, "", true},
                 {kBorder, longWord, "/Ff 4096", true},
                 {drawnAtZero, fits, "", false},
                 {drawnAtZero, fits, "/Ff 4096", false},
                 {drawnAtZero, longWord, "/Ff 4096", true}};
    for (const Case& item : cases) {
        Form form;
        QPDFObjectHandle widget = form.AddField(item.content, kWinAnsi, item.flags);
        widget.replaceKey("/DA", QPDFObjectHandle::newString("/Helv 0 Tf 0 g"));
        form.Change(widget, item.value);
        const std::string drawing = Form::Drawing(widget);
        const double size = LastSize(drawing);
        const std::string name = item.value + " " + item.flags + " in " + item.content;
        EXPECT_GT(size, 1) << name;
        EXPECT_EQ(size < 12, item.smaller) << name << " drawn at " << size;
        EXPECT_THAT(drawing, Not(HasSubstr("nan"))) << name;
        EXPECT_FALSE(form.AsksViewers()) << name;
    }
}

TEST(FieldAppearancesTest, KeepsAShrunkTextTwoPointsInsideABoxWithoutBorder)
{
    for (const std::string entries : {"/Q 0", "/Q 1", "/Q 2"}) {
        Form form;
        QPDFObjectHandle widget = form.AddField(
            "/Tx BMC BT /Helv 12 Tf 0 g 2 10 Td (teh old value) Tj ET EMC", kWinAnsi, entries);
        widget.replaceKey("/DA", QPDFObjectHandle::newString("/Helv 0 Tf 0 g"));
        form.Change(widget, "a value far too long for a box that holds twenty letters");
        // The text starts where its one move puts it, from the start of the text object.
        const std::string drawing = Form::Drawing(widget);
        std::istringstream tokens(drawing.substr(drawing.rfind(" Tf")));
        std::string tf;
        double x = 0;
        tokens >> tf >> x;
        EXPECT_GE(x, 2 - 0.001) << entries;
    }
}

TEST(FieldAppearancesTest, PlacesATextFromTheRightByTheWholeOfItsOldLine)
{
    // "teh " is 20.016 points wide at 12 points, so "old value" starts where it would in one run,
    // and the new text of the same letters ends where the old one ended: it starts where that
    // did, at the old text's start.
    const char* const lines[] = {
        "BT /Helv 12 Tf 2 10 Td (teh) Tj 20.016 0 Td (old value) Tj ET",
        "BT /Helv 12 Tf 2 10 Td (teh) Tj ET BT /Helv 12 Tf 22.016 10 Td (old value) Tj ET",
    };
    for (const char* line : lines) {
        Form form;
        QPDFObjectHandle widget =
            form.AddField(kBorder + std::string("/Tx BMC ") + line + " EMC", kWinAnsi, "/Q 2");
        form.Change(widget, "the old value");
        EXPECT_THAT(Form::Drawing(widget), HasSubstr("/Helv 12 Tf 2 10 Td (the old value) Tj"))
            << line;
    }
}

TEST(FieldAppearancesTest, WritesTheNewValueIntoThePressedAppearanceOrDropsIt)
{
    struct Case {
        std::string pressed;
        bool kept;
    } cases[] = {{"1 g 0 0 200 30 re f " + kMarked, true},
                 // Which of the two is the value cannot be told.
                 {"BT (teh old) Tj ET BT (value) Tj ET", false}};
    for (const Case& item : cases) {
        Form form;
        QPDFObjectHandle widget = form.AddField();
        QPDFObjectHandle down = widget.getKey("/AP").getKey("/N").copyStream();
        down.replaceStreamData(item.pressed, QPDFObjectHandle::newNull(),
                               QPDFObjectHandle::newNull());
        widget.getKey("/AP").replaceKey("/D", down);
        form.Change(widget, "the new value");

        EXPECT_THAT(Form::Drawing(widget), HasSubstr("(the new value) Tj")) << item.pressed;
        ASSERT_EQ(widget.getKey("/AP").hasKey("/D"), item.kept) << item.pressed;
        if (item.kept) {
            EXPECT_THAT(Form::Drawing(widget, "/D"), StartsWith("1 g 0 0 200 30 re f "));
            EXPECT_THAT(Form::Drawing(widget, "/D"), HasSubstr("(the new value) Tj"));
        }
        EXPECT_FALSE(form.AsksViewers()) << item.pressed;
    }
}

/// Words of varied lengths, `count` characters of them.
std::string Prose(size_t count)
{
    const std::string words[] = {"a", "value", "of", "several", "lines", "in", "Pneumonoultra"};
    std::string prose;
    for (size_t i = 0; prose.size() < count; ++i)
        prose += words[(i * 7 + i / 3) % std::size(words)] + (i % 11 == 10 ? "\n" : " ");
    return prose.substr(0, count);
}

TEST(FieldAppearancesTest, ShrinksALongValueOfSeveralLinesFromALargeSize)
{
    // Step by step from 3000 points, breaking the value anew at each, this took minutes.
    Form form;
    QPDFObjectHandle widget = form.AddField(
        kBorder + std::string("/Tx BMC BT /Helv 3000 Tf 0 g 2 10 Td (teh old value) Tj ET EMC"),
        kWinAnsi, "/Ff 4096");
    widget.replaceKey("/DA", QPDFObjectHandle::newString("/Helv 0 Tf 0 g"));
    form.Change(widget, Prose(20000));
    const double size = LastSize(Form::Drawing(widget));
    EXPECT_GT(size, 1);
    EXPECT_LT(size, 12);
}

/// The size that `LayOut` draws at.
double LaidOutSize(const std::string& operators)
{
    std::istringstream tokens(operators);
    std::string font;
    double size = 0;
    tokens >> font >> size;
    return size;
}

TEST(FieldAppearancesTest, ShrinksSeveralLinesToTheFirstStepDownThatFits)
{
    // Stepping down from a size takes that size where the text fits there, and otherwise what
    // stepping down from the next smaller one takes. The top of the text stays in one place
    // whatever the first size, so that where a size fits does not depend on where it starts.
    quilhost::FieldFont font(Font(kWinAnsi));
    const QPDFObjectHandle::Rectangle boxes[] = {{0, 0, 200, 30}, {0, 0, 120, 90}, {0, 0, 60, 300}};
    for (const QPDFObjectHandle::Rectangle& box : boxes) {
        const quilhost::LineFrame frame = quilhost::FrameOf(box, QPDFMatrix(), 2);
        for (const size_t length : {5, 40, 300}) {
            const std::u32string value = quilhost::CharactersOf(Prose(length));
            const auto sizeFrom = [&](double first) {
                quilhost::TextPlan plan;
                plan.arrangement = quilhost::Arrangement::kLines;
                plan.autoSize = true;
                plan.style.font = "/Helv";
                plan.style.size = first;
                plan.anchor = frame.left + frame.margin;
                plan.baseline = frame.top - frame.margin - first * quilhost::kCapHeight;
                const std::optional<std::string> operators =
                    quilhost::LayOut(font, value, plan, frame);
                return operators ? LaidOutSize(*operators) : -1;
            };
            double below = sizeFrom(2);
            for (double first = 2.25; first <= 60; first += 0.25) {
                const double size = sizeFrom(first);
                EXPECT_TRUE(size == first || size == below)
                    << length << " characters in a box of " << box.urx << " by " << box.ury << ": "
                    << size << " from " << first << ", " << below << " from the next";
                below = size;
            }
        }
    }
}

TEST(FieldAppearancesTest, GivesAWidgetThatSharedItsAppearanceOneOfItsOwn)
{
    Form form;
    QPDFObjectHandle changed = form.AddField();
    QPDFObjectHandle other = form.AddField(std::nullopt);
    other.replaceKey("/AP", changed.getKey("/AP"));
    const QPDFObjGen shared = changed.getKey("/AP").getKey("/N").getObjGen();

    form.Change(changed, "the new value");
    EXPECT_THAT(Form::Drawing(changed), HasSubstr("(the new value) Tj"));
    EXPECT_EQ(Form::Drawing(other), kMarked);
    EXPECT_EQ(other.getKey("/AP").getKey("/N").getObjGen(), shared);
}

} // namespace
