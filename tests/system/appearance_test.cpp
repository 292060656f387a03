// What a reader sees of a corrected file: each page, rendered by poppler before the Spell Check
// dialog corrected it and after the file was saved, differs only inside what was corrected.
#include "host/core/menus.h"
#include "host/dialogs/display.h"
#include "host/documents/documents.h"
#include "host/documents/views.h"
#include "host/host.h"
#include "support/child_process.h"
#include "support/dialog_driver.h"
#include "support/documents.h"
#include "support/files.h"
#include "support/pictures.h"
#include "support/virtual_display.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <gmock/gmock.h>
#include <qpdf/QUtil.hh>

#include <algorithm>
#include <functional>
#include <map>
#include <sstream>

namespace fs = std::filesystem;

namespace {

using namespace test;

constexpr char kWrong[] = "recieve";
constexpr char kRight[] = "receive";

/// How an annotation whose text was corrected looks afterwards.
enum class Look {
    kRedrawn,         // its new text is drawn by the viewer, in its own way
    kRedrawnInBorder, // and the border that was drawn before stays
    kWritten,         // its new text is written into what its producer drew, which stays
    kFilled,          // the same, where the producer drew no text
};

/// Which part of a written text keeps its place: the start of its line, its middle or its end.
enum class Side { kStart, kMiddle, kEnd };

struct Region {
    int page = 0;
    Box box{};
    Look look = Look::kWritten;
    Side side = Side::kStart;
    /// Whether its text runs upwards, turned a quarter to the left.
    bool turned = false;
};

/// How a producer draws a field's appearance.
struct Drawing {
    std::string font = "/Helv";
    double size = 12;
    int quadding = 0;
    /// Whether the background and border are drawn inside the block that marks the text.
    bool paintInBlock = false;
    /// Whether the block that marks the text is left empty before the correction, for viewers to
    /// fill.
    bool emptyBlock = false;
    bool turned = false;
    int cells = 0;
    /// The lines that it shows; empty for the value in one line.
    std::vector<std::string> lines = {};
};

/// The distance of the lines that the producers here draw, in sizes.
constexpr double kLeading = 1.2;

/// About how wide a producer takes a text of Helvetica to be, in sizes; enough to place it.
double RoughWidth(const std::string& text, double size)
{
    return 0.55 * size * double(text.size());
}

/// The width of each letter of Courier, in sizes.
constexpr double kCourierWidth = 0.6;

/// The fonts of the subset cases: a TrueType font that has only the glyphs of a text.
constexpr char kTrueTypeFont[] = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr int kFirstCode = 32, kLastCode = 126;

/// The document that a case makes, and the annotations in it whose look changes. Made once as it
/// was before the correction, and once as it should be after, with the right words drawn by the
/// producer, where the glyphs of the corrected texts are compared.
class Form {
public:
    Form(const char* wrong, const char* right, bool corrected)
        : mWrong(wrong), mRight(right), mCorrected(corrected)
    {
        QPDFObjectHandle form = mBuilder.Pdf().getRoot().getKey("/AcroForm");
        form.replaceKey("/DA", QPDFObjectHandle::newString("/Helv 12 Tf 0 g"));
        form.replaceKey("/DR", Parse("<< /Font << /Helv " + mFonts["/Helv"].unparse() + " >> >>"));
    }

    /// A string's bytes as they were, or as they should be after the correction.
    std::string Text(const std::string& bytes) const
    {
        std::string text = QPDFObjectHandle::newString(bytes).getUTF8Value();
        for (size_t at = text.find(mWrong); mCorrected && at != std::string::npos;
             at = text.find(mWrong, at))
            text.replace(at, mWrong.size(), mRight);
        return bytes.starts_with("\xFE\xFF") ? QUtil::utf8_to_utf16(text)
                                             : QUtil::utf8_to_pdf_doc(text);
    }

    /// An appearance as form producers draw it: a grey border, and the value in a marked block,
    /// in a font whose codes are WinAnsi's. `value` is the string's bytes in the file.
    QPDFObjectHandle Appearance(const Box& box, const std::string& value,
                                const Drawing& drawing = {})
    {
        const int width = box.right - box.left;
        const int height = box.top - box.bottom;
        const auto shown = [](const std::string& text) {
            return QPDFObjectHandle::newString(
                       QUtil::utf8_to_win_ansi(QPDFObjectHandle::newString(text).getUTF8Value()))
                .unparse();
        };
        std::ostringstream content;
        const std::string border = "0.5 G 0.5 0.5 " + std::to_string(width - 1) + ' ' +
                                   std::to_string(height - 1) + " re S\n";
        if (drawing.paintInBlock) {
            content << "/Tx BMC\nq 0.9 0.9 1 rg 0 0 " << width << ' ' << height << " re f "
                    << border << "Q\n";
        } else {
            content << border << "/Tx BMC\n";
        }
        if (drawing.emptyBlock && !mCorrected)
            return Stream(content.str() + "EMC\n", width, height);
        const double size = drawing.size;
        content << "q BT " << drawing.font << ' ' << size << " Tf 0 g ";
        const std::string text = Text(value);
        if (drawing.turned) {
            content << "0 1 -1 0 " << (width + size * 0.7) / 2 << " 4 Tm " << shown(text) << " Tj";
        } else if (drawing.cells > 0) { // in Courier, whose letters are of one width
            const std::string characters = QPDFObjectHandle::newString(text).getUTF8Value();
            const double cell = double(width) / drawing.cells;
            double x = 0;
            for (size_t i = 0; i < characters.size(); ++i) {
                const double start = (double(i) + 0.5) * cell - kCourierWidth * size / 2;
                content << start - x << ' ' << (i == 0 ? (height - size * 0.7) / 2 : 0) << " Td "
                        << shown(characters.substr(i, 1)) << " Tj ";
                x = start;
            }
        } else if (!drawing.lines.empty()) {
            content << size * kLeading << " TL 2 " << height - 2 - size << " Td ";
            for (size_t i = 0; i < drawing.lines.size(); ++i)
                content << shown(Text(drawing.lines[i])) << (i == 0 ? " Tj " : " ' ");
        } else {
            const std::string utf8 = QPDFObjectHandle::newString(text).getUTF8Value();
            const double x = drawing.quadding == 1   ? (width - RoughWidth(utf8, size)) / 2
                             : drawing.quadding == 2 ? width - 2 - RoughWidth(utf8, size)
                                                     : 4;
            content << x << ' ' << (height - size * 0.7) / 2 << " Td " << shown(text) << " Tj";
        }
        content << " ET Q\nEMC\n";
        return Stream(content.str(), width, height);
    }

    /// `value` is the string's bytes in the file. A field that its producer drew has the border
    /// of its appearance; one that it did not draw has a background too, which viewers draw.
    /// `entries` are the field's own, "/Q 1".
    QPDFObjectHandle AddField(int page, const Box& box, const std::string& value, bool drawn = true,
                              const Drawing& drawing = {}, const std::string& entries = "")
    {
        const std::string look =
            drawn ? "/MK << /BC [0.5] >>" : "/MK << /BC [0.5] /BG [0.9 0.9 1] >>";
        QPDFObjectHandle field =
            mBuilder.AddField(page, "", box.Rect() + " " + look + " " + entries);
        field.replaceKey("/V", QPDFObjectHandle::newString(Text(value)));
        if (drawn)
            field.replaceKey("/AP", AppearanceDictionary(box, value, drawing));
        return field;
    }

    QPDFObjectHandle AppearanceDictionary(const Box& box, const std::string& value,
                                          const Drawing& drawing = {})
    {
        QPDFObjectHandle dictionary = QPDFObjectHandle::newDictionary();
        dictionary.replaceKey("/N", Appearance(box, value, drawing));
        return dictionary;
    }

    /// Gives the Helvetica of the form the differences that many producers give it.
    void UseDifferences()
    {
        mFonts["/Helv"].replaceKey(
            "/Encoding", Parse("<< /Type /Encoding /Differences [24 /breve /caron /circumflex "
                               "/dotaccent /hungarumlaut /ogonek /ring /tilde 39 /quotesingle 96 "
                               "/grave 128 /bullet /dagger /daggerdbl /ellipsis /emdash /endash "
                               "/florin /fraction] >>"));
    }

    /// Adds a subset of a TrueType font, with only the glyphs of `text`, as font `name`.
    void AddSubset(const std::string& name, const std::string& text)
    {
        const fs::path subset = HomeFolder() / "subset.ttf";
        const ProgramResult made =
            RunProgram({"pyftsubset", kTrueTypeFont, "--text=" + Text(text), "--notdef-outline",
                        "--output-file=" + subset.string()});
        ASSERT_EQ(made.exitCode, 0) << made.output;
        const std::string data = ReadFile(subset);
        QPDFObjectHandle file = QPDFObjectHandle::newStream(&mBuilder.Pdf(), data);
        file.getDict().replaceKey("/Length1", QPDFObjectHandle::newInteger(int(data.size())));
        QPDFObjectHandle descriptor = mBuilder.AddDictionary(
            "/Type /FontDescriptor /FontName /ABCDEF+DejaVuSans /Flags 32 /FontBBox [-1021 -463 "
            "1793 1232] /ItalicAngle 0 /Ascent 928 /Descent -236 /CapHeight 729 /StemV 80");
        descriptor.replaceKey("/FontFile2", file);
        mFonts[name] = mBuilder.AddDictionary(
            "/Type /Font /Subtype /TrueType /BaseFont /ABCDEF+DejaVuSans /Encoding "
            "/WinAnsiEncoding /FirstChar " +
            std::to_string(kFirstCode) + " /LastChar " + std::to_string(kLastCode) + " /Widths " +
            WidthsOf(subset));
        mFonts[name].replaceKey("/FontDescriptor", descriptor);
    }

    PdfBuilder& Builder() { return mBuilder; }
    bool Corrected() const { return mCorrected; }

    std::vector<Region> changed;
    bool needsAppearances = false;

private:
    QPDFObjectHandle Parse(const std::string& object)
    {
        return QPDFObjectHandle::parse(&mBuilder.Pdf(), object);
    }

    QPDFObjectHandle Stream(const std::string& content, int width, int height)
    {
        std::ostringstream entries;
        entries << "<< /Type /XObject /Subtype /Form /BBox [0 0 " << width << ' ' << height
                << "] /Resources << /Font " << Fonts() << " >> >>";
        QPDFObjectHandle stream = QPDFObjectHandle::newStream(&mBuilder.Pdf(), content);
        stream.replaceDict(Parse(entries.str()));
        return stream;
    }

    std::string Fonts()
    {
        std::string fonts = "<<";
        for (const auto& [name, font] : mFonts)
            fonts += ' ' + name + ' ' + QPDFObjectHandle(font).unparse();
        return fonts + " >>";
    }

    /// The advances of the codes of a TrueType font whose codes are Unicode's.
    static std::string WidthsOf(const fs::path& font)
    {
        FT_Library library = nullptr;
        FT_Face face = nullptr;
        std::string widths = "[";
        if (FT_Init_FreeType(&library) == 0 && FT_New_Face(library, font.c_str(), 0, &face) == 0) {
            for (int code = kFirstCode; code <= kLastCode; ++code) {
                FT_Load_Char(face, FT_ULong(code), FT_LOAD_NO_SCALE);
                widths += ' ' + std::to_string(face->glyph->advance.x * 1000 / face->units_per_EM);
            }
            FT_Done_Face(face);
        }
        FT_Done_FreeType(library);
        return widths + " ]";
    }

    std::string mWrong, mRight;
    bool mCorrected;
    PdfBuilder mBuilder{2};
    std::map<std::string, QPDFObjectHandle> mFonts{
        {"/Helv",
         mBuilder.AddDictionary(
             "/Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding")},
        {"/Cour",
         mBuilder.AddDictionary(
             "/Type /Font /Subtype /Type1 /BaseFont /Courier /Encoding /WinAnsiEncoding")}};
};

std::string Utf16(const std::u16string& units)
{
    std::string bytes = "\xFE\xFF";
    for (const char16_t unit : units) {
        bytes += char(unit >> 8);
        bytes += char(unit & 0xFF);
    }
    return bytes;
}

const Box kTop{100, 700, 400, 724};
const Box kBelow{100, 650, 400, 674};

struct Case {
    const char* name;
    std::function<void(Form&)> make;
    const char* wrong = kWrong;
    const char* right = kRight;
    /// How many of the wrong words the user ignores, once each, before changing the others.
    int ignored = 0;
};

void PrintTo(const Case& item, std::ostream* out)
{
    *out << item.name;
}

/// A field that its producer drew, with its text corrected into the same drawing.
void AddWritten(Form& form, const Box& box, const std::string& value, const Drawing& drawing = {},
                const std::string& entries = "", Region region = {})
{
    form.AddField(0, box, value, true, drawing, entries);
    region.box = box;
    form.changed.push_back(region);
}

const Case kCases[] = {
    {"FieldDrawnByItsProducer", [](Form& form) { AddWritten(form, kTop, "We recieve guests"); }},
    {"FieldWithoutAppearance",
     [](Form& form) {
         form.AddField(0, kTop, "We recieve guests", false);
         form.changed.push_back({0, kTop, Look::kRedrawnInBorder});
     }},
    {"ParentFieldWithTwoWidgets",
     [](Form& form) {
         PdfBuilder& builder = form.Builder();
         QPDFObjectHandle parent = builder.AddDictionary("/FT /Tx /T (parent) /V " +
                                                         HexString(form.Text("We recieve guests")));
         for (const auto& [page, box] : {std::pair(0, kTop), std::pair(1, kBelow)}) {
             QPDFObjectHandle widget = builder.AddWidget(page, parent, box.Rect());
             widget.replaceKey("/AP", form.AppearanceDictionary(box, "We recieve guests"));
             form.changed.push_back({page, box, Look::kWritten});
         }
     }},
    {"UntouchedFieldBesideACorrectedOne",
     [](Form& form) {
         AddWritten(form, kTop, "We recieve guests");
         form.AddField(0, kBelow, "All is well");
     }},
    // Correcting the second must not change what the first shows.
    {"TwoFieldsThatShareAnAppearance",
     [](Form& form) {
         QPDFObjectHandle first = form.AddField(0, kTop, "We recieve guests");
         QPDFObjectHandle second = form.AddField(0, kBelow, "We recieve guests");
         second.replaceKey("/AP", first.getKey("/AP"));
         form.changed.push_back({0, kBelow, Look::kWritten});
     },
     kWrong, kRight, 1},
    // The text goes in the default appearance's font and size, centred in height.
    {"EmptyMarkedBlock",
     [](Form& form) {
         AddWritten(form, kTop, "We recieve guests", {.emptyBlock = true}, "",
                    {.look = Look::kFilled});
     }},
    {"BorderAndFillInsideTheMarkedBlock",
     [](Form& form) { AddWritten(form, kTop, "We recieve guests", {.paintInBlock = true}); }},
    {"Centred",
     [](Form& form) {
         AddWritten(form, kTop, "We accomodate guests", {.quadding = 1}, "/Q 1",
                    {.side = Side::kMiddle});
     },
     "accomodate", "accommodate"},
    {"FromTheRight",
     [](Form& form) {
         AddWritten(form, kTop, "We accomodate guests", {.quadding = 2}, "/Q 2",
                    {.side = Side::kEnd});
     },
     "accomodate", "accommodate"},
    {"AutomaticSizeInATallBox",
     [](Form& form) {
         AddWritten(form, {100, 600, 400, 630}, "We recieve", {.size = 22}, "/DA (/Helv 0 Tf 0 g)");
     }},
    {"AutomaticSizeInAShortBox",
     [](Form& form) {
         AddWritten(form, {100, 600, 400, 614}, "We recieve guests", {.size = 9},
                    "/DA (/Helv 0 Tf 0 g)");
     }},
    // A line end of its own, and a line that the producer broke where the box ends.
    {"SeveralLines",
     [](Form& form) {
         AddWritten(form, {100, 600, 260, 660}, "Dear all,\rWe recieve guests and friends",
                    {.lines = {"Dear all,", "We recieve guests and", "friends"}}, "/Ff 4096");
     }},
    {"Comb",
     [](Form& form) {
         AddWritten(form, {100, 700, 340, 724}, "recieve", {.font = "/Cour", .cells = 10},
                    "/Ff 16777216 /MaxLen 10", {.side = Side::kStart});
     }},
    {"TurnedText",
     [](Form& form) {
         AddWritten(form, {100, 400, 124, 600}, "We recieve guests", {.turned = true}, "",
                    {.turned = true});
     }},
    {"FontWithDifferences",
     [](Form& form) {
         form.UseDifferences();
         AddWritten(form, kTop, "We recieve guests");
     }},
    {"SubsetThatHasTheLetters",
     [](Form& form) {
         form.AddSubset("/F1", "We recieve guests");
         AddWritten(form, kTop, "We recieve guests", {.font = "/F1"});
     }},
    // The subset has no "a": the field is left to the viewer, who draws it in the form's font.
    {"SubsetThatLacksALetter",
     [](Form& form) {
         form.AddSubset("/F1", "Plese sign");
         form.AddField(0, kTop, "Plese sign", true, {.font = "/F1"});
         form.changed.push_back({0, kTop, Look::kRedrawn});
         form.needsAppearances = true;
     },
     "Plese", "Please"},
    {"StickyNote",
     [](Form& form) {
         QPDFObjectHandle note =
             form.Builder().AddComment(0, "We recieve guests", "/Rect [100 700 120 720]");
         QPDFObjectHandle icon = QPDFObjectHandle::newStream(
             &form.Builder().Pdf(), "1 0.8 0.2 rg 0 0 20 20 re f 0 G 4 4 12 12 re S\n");
         icon.replaceDict(
             QPDFObjectHandle::parse("<< /Type /XObject /Subtype /Form /BBox [0 0 20 20] >>"));
         QPDFObjectHandle appearance = QPDFObjectHandle::newDictionary();
         appearance.replaceKey("/N", icon);
         note.replaceKey("/AP", appearance);
     }},
    {"FreeText",
     [](Form& form) {
         QPDFObjectHandle comment =
             form.Builder().AddComment(0, form.Text("We recieve guests"),
                                       "/Subtype /FreeText /DA (/Helv 12 Tf 0 g) " + kTop.Rect());
         // What the viewer draws in its place is what the file should look like afterwards.
         if (!form.Corrected())
             comment.replaceKey("/AP", form.AppearanceDictionary(kTop, "We recieve guests"));
         form.changed.push_back({0, kTop, Look::kRedrawn});
     }},
    {"AccentsInPDFDocEncoding",
     [](Form& form) { AddWritten(form, kTop, "Caf\xE9 cr\xE8me, we recieve"); }},
    {"AccentsInUTF16", [](Form& form) { AddWritten(form, kTop, Utf16(u"Zo\u00EB will recieve")); }},
    // Helvetica's encoding has no omega, so the field is left to the viewer.
    {"LetterThatTheFontLacks",
     [](Form& form) {
         QPDFObjectHandle field = form.AddField(0, kTop, Utf16(u"\u03A9 will recieve"));
         if (form.Corrected())
             field.removeKey("/AP");
         form.changed.push_back({0, kTop, Look::kRedrawn});
         form.needsAppearances = true;
     }},
};

/// Works the Spell Check dialog as a user who ignores the case's wrong word as often as it says,
/// changes it after that, and passes over the other words.
void Correct(const Case& item)
{
    const bool shown = DriveDialog(
        [] { quilhost::ChooseMenuItem("Spelling:Check Spelling"); },
        [&](DialogDriver& dialog) {
            int ignoring = item.ignored;
            dialog.Click("star");
            for (int stop = 0; stop < 10 && dialog.Text("star") != "Resta&rt"; ++stop) {
                if (dialog.SelectedText("Text") != item.wrong) {
                    dialog.Click("iAll");
                } else if (ignoring-- > 0) {
                    dialog.Click("star"); // Ignore
                } else {
                    const std::vector<std::string> rows = dialog.Rows("alst");
                    dialog.PickRow("alst", int(std::ranges::find(rows, item.right) - rows.begin()));
                    dialog.Click("chng");
                }
            }
            EXPECT_EQ(dialog.Text("star"), "Resta&rt");
            dialog.Click("1");
        });
    EXPECT_TRUE(shown);
}

class CorrectedFileTest : public testing::Test {
protected:
    CorrectedFileTest() { quilhost::RequireDisplay(); }

    /// Opens the file, corrects and saves it in a host that runs the installed plug-ins.
    static void CorrectAndSave(const fs::path& file, const Case& item = {})
    {
        quilhost::Host host;
        const QVDoc view = quilhost::OpenView(file);
        host.LoadInstalledPlugIns();
        ASSERT_TRUE(host.Start());
        Correct(item);
        quilhost::SaveDocument(view->document, file);
        quilhost::CloseAllViews();
        host.Stop();
    }

    VirtualDisplay mDisplay;
};

class AppearanceTest : public CorrectedFileTest, public testing::WithParamInterface<Case> {};

/// Where the side of a text that keeps its place stands along its line: a column, or a row for
/// a text that runs upwards.
double SideOf(const Ink& ink, const Region& region)
{
    const int start = region.turned ? ink.bottom : ink.left;
    const int end = region.turned ? ink.top : ink.right;
    return region.side == Side::kStart ? start
           : region.side == Side::kEnd ? end
                                       : (start + end) / 2.0;
}

/// How tall the text's letters stand, across its lines.
int HeightOf(const Ink& ink, const Region& region)
{
    return region.turned ? ink.Width() : ink.Height();
}

/// A written text keeps its side to within this many pixels, and its height to within a fifth.
constexpr double kSideTolerance = 2;
constexpr double kHeightTolerance = 0.2;
/// Glyphs are compared drawn finer than a page, where the ink of the same text drawn alike lies
/// within a pixel of itself once the two are laid over each other. It then differs by less than
/// kSameGlyphs; two letters that change places differ by more, a missing glyph by far more.
constexpr int kFiner = 3;
constexpr int kShift = 3;
constexpr int kReach = 1;
constexpr double kSameGlyphs = 0.01;

TEST_P(AppearanceTest, ChangesThePageOnlyWhereATextWasCorrected)
{
    const Case& item = GetParam();
    Form form(item.wrong, item.right, false);
    item.make(form);
    const fs::path file = form.Builder().Write("form.pdf");
    const std::vector<Picture> before{Render(file, 0), Render(file, 1)};
    CorrectAndSave(file, item);
    EXPECT_EQ(RunProgram({"qpdf", "--check", file}).exitCode, 0);
    EXPECT_EQ(std::ranges::count_if(TextsOf(file),
                                    [&](const std::string& text) {
                                        return text.find(item.wrong) != std::string::npos;
                                    }),
              item.ignored);
    QPDF saved;
    saved.processFile(file.c_str());
    EXPECT_EQ(saved.getRoot().getKey("/AcroForm").hasKey("/NeedAppearances"),
              form.needsAppearances);

    // The same document as its producer or a viewer would draw it with the right words.
    Form corrected(item.wrong, item.right, true);
    item.make(corrected);
    if (corrected.needsAppearances) {
        corrected.Builder()
            .Pdf()
            .getRoot()
            .getKey("/AcroForm")
            .replaceKey("/NeedAppearances", QPDFObjectHandle::newBool(true));
    }
    const fs::path reference = corrected.Builder().Write("reference.pdf");

    for (int page = 0; page < 2; ++page) {
        const Picture after = Render(file, page);
        ASSERT_EQ(after.width, before[page].width);
        std::vector<int> differing(form.changed.size(), 0);
        int outside = 0, edges = 0;
        for (int row = 0; row < after.height; ++row) {
            for (int x = 0; x < after.width; ++x) {
                const bool same = after.Pixel(x, row) == before[page].Pixel(x, row);
                bool inside = false;
                for (size_t i = 0; i < form.changed.size(); ++i) {
                    const Region& region = form.changed[i];
                    if (region.page != page || !region.box.Grown(1).Contains(x, row))
                        continue;
                    inside = true;
                    differing[i] += !same;
                    edges += !same && region.look != Look::kRedrawn && region.box.OnEdge(x, row);
                }
                outside += !same && !inside;
            }
        }
        EXPECT_EQ(outside, 0) << "pixels changed outside the corrected boxes of page " << page;
        EXPECT_EQ(edges, 0) << "pixels of a border changed on page " << page;
        for (size_t i = 0; i < form.changed.size(); ++i) {
            const Region& region = form.changed[i];
            if (region.page != page)
                continue;
            EXPECT_GT(differing[i], 0) << "box " << i << " looks as before";
            const Ink was = InkIn(before[page], region.box);
            const Ink is = InkIn(after, region.box);
            EXPECT_TRUE(was.count > 0 || region.look == Look::kFilled)
                << "box " << i << " showed no text before";
            EXPECT_EQ(BackgroundIn(after, region.box), BackgroundIn(before[page], region.box))
                << "box " << i << " lost its background";
            const double difference =
                InkDifference(RenderInside(file, page, region.box, kFiner),
                              RenderInside(reference, page, region.box, kFiner), kShift, kReach);
            EXPECT_LT(difference, kSameGlyphs) << "box " << i << " shows other glyphs";
            if (region.look == Look::kFilled) {
                const Ink meant = InkIn(Render(reference, page), region.box);
                EXPECT_NEAR(HeightOf(is, region), HeightOf(meant, region),
                            kHeightTolerance * HeightOf(meant, region))
                    << "the text of box " << i << " is not of the default appearance's size";
            }
            if (region.look != Look::kWritten)
                continue;
            EXPECT_NEAR(SideOf(is, region), SideOf(was, region), kSideTolerance)
                << "the text of box " << i << " moved";
            EXPECT_NEAR(HeightOf(is, region), HeightOf(was, region),
                        kHeightTolerance * HeightOf(was, region))
                << "the text of box " << i << " changed its size";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, AppearanceTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

TEST_F(CorrectedFileTest, ACommentKeepsItsLineEnds)
{
    PdfBuilder builder;
    builder.AddComment(0, "", "/Contents (Line one\\rWe recieve guests\\rend)");
    const fs::path file = builder.Write();
    CorrectAndSave(file);

    QPDF saved;
    saved.processFile(file.c_str());
    QPDFObjectHandle page = saved.getAllPages().at(0);
    EXPECT_EQ(page.getKey("/Annots").getArrayItem(0).getKey("/Contents").getStringValue(),
              "Line one\rWe receive guests\rend");
}

} // namespace
