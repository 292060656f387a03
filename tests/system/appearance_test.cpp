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
#include "support/virtual_display.h"

#include <gmock/gmock.h>
#include <qpdf/QUtil.hh>

#include <algorithm>
#include <functional>
#include <map>
#include <sstream>

namespace fs = std::filesystem;

namespace {

using namespace test;

/// The page's height in points, which at this resolution are pixels.
constexpr int kPageHeight = 842;
constexpr int kResolution = 72;

constexpr char kWrong[] = "recieve";
constexpr char kRight[] = "receive";

/// A rectangle of the page in PDF's order, left, bottom, right, top.
struct Box {
    int left, bottom, right, top;

    std::string Rect() const
    {
        std::ostringstream rect;
        rect << "/Rect [" << left << ' ' << bottom << ' ' << right << ' ' << top << ']';
        return rect.str();
    }
    bool Contains(int x, int row) const
    {
        const int y = kPageHeight - 1 - row;
        return x >= left && x < right && y >= bottom && y < top;
    }
    /// Whether the pixel lies in the outermost ring of pixels inside the box, where a border is.
    bool OnEdge(int x, int row) const
    {
        const int y = kPageHeight - 1 - row;
        return Contains(x, row) && (x == left || x == right - 1 || y == bottom || y == top - 1);
    }
    /// Negative margins shrink it.
    Box Grown(int margin) const
    {
        return {left - margin, bottom - margin, right + margin, top + margin};
    }
};

/// A page as poppler draws it, from the portable pixmap that pdftoppm writes.
struct Picture {
    int width = 0;
    int height = 0;
    std::string rgb;

    std::string_view Pixel(int x, int row) const
    {
        return std::string_view(rgb).substr((size_t(row) * size_t(width) + size_t(x)) * 3, 3);
    }
};

/// Channels below this are the ink of text; borders and backgrounds here are lighter.
constexpr unsigned char kInkLevel = 100;

/// What the inside of a box shows, away from the ring where a border is.
struct Inside {
    int ink = 0;
    std::string background; // the commonest colour
};

Inside LookInside(const Picture& picture, const Box& box)
{
    constexpr int kBorderRing = 2;
    const Box inner = box.Grown(-kBorderRing);
    Inside inside;
    std::map<std::string_view, int> colours;
    for (int row = 0; row < picture.height; ++row) {
        for (int x = 0; x < picture.width; ++x) {
            if (!inner.Contains(x, row))
                continue;
            const std::string_view pixel = picture.Pixel(x, row);
            ++colours[pixel];
            inside.ink += std::ranges::all_of(pixel, [](char channel) {
                return static_cast<unsigned char>(channel) < kInkLevel;
            });
        }
    }
    if (!colours.empty())
        inside.background = std::ranges::max_element(colours, {}, [](const auto& colour) {
                                return colour.second;
                            })->first;
    return inside;
}

Picture Render(const fs::path& file, int page)
{
    const fs::path prefix = HomeFolder() / ("page" + std::to_string(page));
    const std::string number = std::to_string(page + 1);
    const ProgramResult run = RunProgram({"pdftoppm", "-r", std::to_string(kResolution), "-f",
                                          number, "-l", number, "-singlefile", file, prefix});
    if (run.exitCode != 0)
        throw std::runtime_error("pdftoppm failed: " + run.output);

    std::istringstream pixmap(ReadFile(prefix.string() + ".ppm"));
    std::string magic;
    int depth = 0;
    Picture picture;
    pixmap >> magic >> picture.width >> picture.height >> depth;
    pixmap.get();
    picture.rgb.assign(std::istreambuf_iterator<char>(pixmap), {});
    if (magic != "P6" || depth != 255 || picture.height != kPageHeight ||
        picture.rgb.size() != size_t(picture.width) * size_t(picture.height) * 3)
        throw std::runtime_error("pdftoppm wrote no page of the expected kind");
    return picture;
}

/// How an annotation whose text was corrected looks afterwards.
enum class Look {
    kRedrawn,         // its new text is drawn, maybe in the viewer's own way
    kRedrawnInBorder, // and the border that was drawn before stays
};

struct Region {
    int page;
    Box box;
    Look look;
};

/// The document that a case makes, and the annotations in it whose look changes.
class Form {
public:
    /// Its fields draw with a Helvetica of the Latin letters.
    Form()
    {
        QPDFObjectHandle form = mBuilder.Pdf().getRoot().getKey("/AcroForm");
        form.replaceKey("/DA", QPDFObjectHandle::newString("/Helv 12 Tf 0 g"));
        form.replaceKey("/DR", Parse("<< /Font " + Fonts() + " >>"));
    }

    /// An appearance as form producers draw it: a grey border, and the value in a marked block.
    /// `value` is the string's bytes in the file.
    QPDFObjectHandle Appearance(const Box& box, const std::string& value)
    {
        const int width = box.right - box.left;
        const int height = box.top - box.bottom;
        const std::string drawn =
            QUtil::utf8_to_win_ansi(QPDFObjectHandle::newString(value).getUTF8Value());
        std::ostringstream content, entries;
        content << "0.5 G 0.5 0.5 " << width - 1 << ' ' << height - 1 << " re S\n"
                << "/Tx BMC\nBT /Helv 12 Tf 4 8 Td " << QPDFObjectHandle::newString(drawn).unparse()
                << " Tj ET\nEMC\n";
        entries << "<< /Type /XObject /Subtype /Form /BBox [0 0 " << width << ' ' << height
                << "] /Resources << /Font " << Fonts() << " >> >>";
        QPDFObjectHandle stream = QPDFObjectHandle::newStream(&mBuilder.Pdf(), content.str());
        stream.replaceDict(Parse(entries.str()));
        return stream;
    }

    /// `value` is the string's bytes in the file. A field that its producer drew has the border
    /// of its appearance; one that it did not draw has a background too, which viewers draw.
    void AddField(int page, const Box& box, const std::string& value, bool drawn = true)
    {
        const std::string look =
            drawn ? "/MK << /BC [0.5] >>" : "/MK << /BC [0.5] /BG [0.9 0.9 1] >>";
        QPDFObjectHandle field = mBuilder.AddField(page, "", box.Rect() + " " + look);
        field.replaceKey("/V", QPDFObjectHandle::newString(value));
        if (drawn)
            field.replaceKey("/AP", AppearanceDictionary(box, value));
    }

    QPDFObjectHandle AppearanceDictionary(const Box& box, const std::string& value)
    {
        QPDFObjectHandle dictionary = QPDFObjectHandle::newDictionary();
        dictionary.replaceKey("/N", Appearance(box, value));
        return dictionary;
    }

    PdfBuilder& Builder() { return mBuilder; }

    std::vector<Region> changed;
    bool needsAppearances = false;

private:
    QPDFObjectHandle Parse(const std::string& object)
    {
        return QPDFObjectHandle::parse(&mBuilder.Pdf(), object);
    }

    std::string Fonts() { return "<< /Helv " + mFont.unparse() + " >>"; }

    PdfBuilder mBuilder{2};
    QPDFObjectHandle mFont = mBuilder.AddDictionary(
        "/Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding");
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
};

void PrintTo(const Case& item, std::ostream* out)
{
    *out << item.name;
}

const Case kCases[] = {
    {"FieldDrawnByItsProducer",
     [](Form& form) {
         form.AddField(0, kTop, "We recieve guests");
         form.changed.push_back({0, kTop, Look::kRedrawnInBorder});
     }},
    {"FieldWithoutAppearance",
     [](Form& form) {
         form.AddField(0, kTop, "We recieve guests", false);
         form.changed.push_back({0, kTop, Look::kRedrawnInBorder});
     }},
    {"ParentFieldWithTwoWidgets",
     [](Form& form) {
         PdfBuilder& builder = form.Builder();
         QPDFObjectHandle parent =
             builder.AddDictionary("/FT /Tx /T (parent) /V (We recieve guests)");
         for (const auto& [page, box] : {std::pair(0, kTop), std::pair(1, kBelow)}) {
             QPDFObjectHandle widget = builder.AddWidget(page, parent, box.Rect());
             widget.replaceKey("/AP", form.AppearanceDictionary(box, "We recieve guests"));
             form.changed.push_back({page, box, Look::kRedrawnInBorder});
         }
     }},
    {"UntouchedFieldBesideACorrectedOne",
     [](Form& form) {
         form.AddField(0, kTop, "We recieve guests");
         form.AddField(0, kBelow, "All is well");
         form.changed.push_back({0, kTop, Look::kRedrawnInBorder});
     }},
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
         QPDFObjectHandle comment = form.Builder().AddComment(
             0, "We recieve guests", "/Subtype /FreeText /DA (/Helv 12 Tf 0 g) " + kTop.Rect());
         QPDFObjectHandle appearance = form.AppearanceDictionary(kTop, "We recieve guests");
         comment.replaceKey("/AP", appearance);
         form.changed.push_back({0, kTop, Look::kRedrawn});
     }},
    {"AccentsInPDFDocEncoding",
     [](Form& form) {
         form.AddField(0, kTop, "Caf\xE9 cr\xE8me, we recieve");
         form.changed.push_back({0, kTop, Look::kRedrawnInBorder});
     }},
    {"AccentsInUTF16",
     [](Form& form) {
         form.AddField(0, kTop, Utf16(u"Zo\u00EB will recieve"));
         form.changed.push_back({0, kTop, Look::kRedrawnInBorder});
     }},
    // Helvetica's encoding has no omega, so the field is left to the viewer.
    {"LetterThatTheFontLacks",
     [](Form& form) {
         form.AddField(0, kTop, Utf16(u"\u03A9 will recieve"));
         form.changed.push_back({0, kTop, Look::kRedrawn});
         form.needsAppearances = true;
     }},
};

/// Works the Spell Check dialog as a user who corrects the one misspelled word and passes over
/// the others.
void Correct()
{
    const bool shown = DriveDialog(
        [] { quilhost::ChooseMenuItem("Spelling:Check Spelling"); },
        [](DialogDriver& dialog) {
            dialog.Click("star");
            for (int stop = 0; stop < 10 && dialog.Text("star") != "Resta&rt"; ++stop) {
                if (dialog.SelectedText("Text") != kWrong) {
                    dialog.Click("iAll");
                    continue;
                }
                const std::vector<std::string> rows = dialog.Rows("alst");
                dialog.PickRow("alst", int(std::ranges::find(rows, kRight) - rows.begin()));
                dialog.Click("chng");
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
    static void CorrectAndSave(const fs::path& file)
    {
        quilhost::Host host;
        const QVDoc view = quilhost::OpenView(file);
        host.LoadInstalledPlugIns();
        ASSERT_TRUE(host.Start());
        Correct();
        quilhost::SaveDocument(view->document, file);
        quilhost::CloseAllViews();
        host.Stop();
    }

    VirtualDisplay mDisplay;
};

class AppearanceTest : public CorrectedFileTest, public testing::WithParamInterface<Case> {};

TEST_P(AppearanceTest, ChangesThePageOnlyWhereATextWasCorrected)
{
    Form form;
    GetParam().make(form);
    const fs::path file = form.Builder().Write("form.pdf");
    const std::vector<Picture> before{Render(file, 0), Render(file, 1)};
    CorrectAndSave(file);
    EXPECT_EQ(RunProgram({"qpdf", "--check", file}).exitCode, 0);
    for (const std::string& text : TextsOf(file))
        EXPECT_THAT(text, testing::Not(testing::HasSubstr(kWrong)));
    QPDF saved;
    saved.processFile(file.c_str());
    EXPECT_EQ(saved.getRoot().getKey("/AcroForm").hasKey("/NeedAppearances"),
              form.needsAppearances);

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
                    edges +=
                        !same && region.look == Look::kRedrawnInBorder && region.box.OnEdge(x, row);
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
            // The new text is about as long as the old, so it takes about as much ink.
            const Inside was = LookInside(before[page], region.box);
            const Inside is = LookInside(after, region.box);
            EXPECT_GT(was.ink, 0) << "box " << i << " showed no text before";
            EXPECT_GE(is.ink, was.ink / 2) << "the new text is not drawn in box " << i;
            EXPECT_EQ(is.background, was.background) << "box " << i << " lost its background";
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
