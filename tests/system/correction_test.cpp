// The main job, seen from outside: the program `quilhost`, a PDF file and a user at the keyboard.
#include "host/core/glib_string.h"
#include "host/dialogs/display.h"
#include "support/dialog_driver.h"
#include "support/documents.h"
#include "support/files.h"
#include "support/pictures.h"
#include "support/virtual_display.h"

#include <gmock/gmock.h>
#include <qpdf/QPDFFormFieldObjectHelper.hh>

namespace fs = std::filesystem;

namespace {

using namespace test;
using testing::ContainsRegex;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

/// xdotool fails while the window that it asks about is not there, which here is an answer.
std::string AskXdotool(const std::string& question)
{
    return ChildProcess({"sh", "-c", "exec xdotool " + question + " 2>/dev/null"}).ReadLine();
}

/// The bytes of the string under `key` in an annotation.
std::string StoredString(const fs::path& file, int page, int annotation, const std::string& key)
{
    QPDF pdf;
    pdf.processFile(file.c_str());
    QPDFObjectHandle annotations = QPDFObjectHandle(pdf.getAllPages().at(page)).getKey("/Annots");
    return annotations.getArrayItem(annotation).getKey(key).getStringValue();
}

/// An annotation whose text was corrected.
struct Corrected {
    Box box;
    bool field;
};

/// The annotations of a page whose text differs between two files.
std::vector<Corrected> CorrectedOnes(const fs::path& file, const fs::path& changed, int page)
{
    QPDF one, other;
    one.processFile(file.c_str());
    other.processFile(changed.c_str());
    QPDFObjectHandle annotations = QPDFObjectHandle(one.getAllPages().at(page)).getKey("/Annots");
    QPDFObjectHandle others = QPDFObjectHandle(other.getAllPages().at(page)).getKey("/Annots");
    std::vector<Corrected> corrected;
    for (int i = 0; annotations.isArray() && i < annotations.getArrayNItems(); ++i) {
        QPDFObjectHandle annotation = annotations.getArrayItem(i);
        QPDFObjectHandle changedOne = others.getArrayItem(i);
        const auto textOf = [](QPDFObjectHandle annotation) {
            return annotation.getKey("/Subtype").isNameAndEquals("/Widget")
                       ? QPDFFormFieldObjectHelper(annotation).getValueAsString()
                       : annotation.getKey("/Contents").unparse();
        };
        if (textOf(annotation) == textOf(changedOne))
            continue;
        const QPDFObjectHandle::Rectangle rect = annotation.getKey("/Rect").getArrayAsRectangle();
        corrected.push_back({{int(rect.llx), int(rect.lly), int(rect.urx), int(rect.ury)},
                             annotation.getKey("/Subtype").isNameAndEquals("/Widget")});
    }
    return corrected;
}

/// The user goes by two things that any program on the display can see: the title of the window
/// with the keyboard, and the selected text. A wait that comes to nothing throws.
class CorrectionTest : public testing::Test {
protected:
    CorrectionTest() { quilhost::RequireDisplay(); }

    void Press(std::vector<std::string> keys) const
    {
        keys.insert(keys.begin(), "key");
        mDisplay.Xdotool(keys);
    }

    void Type(const std::string& text) const { mDisplay.Xdotool({"type", text}); }

    /// In place of a window manager, which would give the first window the keyboard.
    static void Focus(const std::string& title)
    {
        Await(title, [&] {
            return AskXdotool("search --onlyvisible --name " + title +
                              " windowfocus getwindowfocus -f getwindowname");
        });
    }

    static void AwaitWindow(const std::string& title)
    {
        Await(title, [] { return AskXdotool("getwindowfocus -f getwindowname"); });
    }

    static void AwaitWord(const std::string& word)
    {
        Await(word, [] {
            const quilhost::GlibString selected(
                gtk_clipboard_wait_for_text(gtk_clipboard_get(GDK_SELECTION_PRIMARY)));
            return std::string(selected ? selected.get() : "");
        });
    }

private:
    static void Await(const std::string& wanted, const std::function<std::string()>& look)
    {
        std::string seen;
        if (!DialogDriver::WaitUntil([&] { return (seen = look()) == wanted; }))
            throw std::runtime_error("waited for \"" + wanted + "\", but saw \"" + seen + '"');
    }

    VirtualDisplay mDisplay;
};

TEST_F(CorrectionTest, CorrectsCommentsAndFieldsOfTheSampleAndSavesIt)
{
    const fs::path sample = SourceFolder() / "examples/sample.pdf";
    const fs::path file = HomeFolder() / "sample.pdf";
    WriteFile(file, ReadFile(sample));
    ChildProcess host({"sh", "-c", R"(exec "$0" "$1" 2>&1)", BuildFolder() / "bin/quilhost", file});
    Focus("sample.pdf");

    Press({"alt+e", "k", "i"}); // Edit, Check Spelling, In Comments and Form Fields
    AwaitWindow("Check Spelling");
    Press({"Return"}); // Start
    AwaitWord("recieve");
    Press({"alt+c"}); // Change
    AwaitWord("orchird");
    Type("orchard");
    Press({"Return"}); // Change
    AwaitWord("seperate");
    Press({"alt+h"}); // Change All
    AwaitWord("neccessary");
    Press({"alt+c"});

    // The last page stays as it is.
    AwaitWord("Zoë");
    Press({"alt+n"}); // Ignore All
    AwaitWord("definately");
    Type("oops");
    Press({"alt+u", "alt+i"}); // Undo Edit, Ignore
    AwaitWord("untill");
    Press({"alt+d"}); // Done

    AwaitWindow("*sample.pdf");
    Press({"ctrl+s"});
    AwaitWindow("sample.pdf");
    Press({"ctrl+q"});
    AwaitWindow("");
    const std::string messages = host.ReadToEnd();
    EXPECT_EQ(host.Wait(), 0) << messages;
    EXPECT_THAT(messages, Not(ContainsRegex("quilhost: |CRITICAL")));

    EXPECT_EQ(RunProgram({"qpdf", "--check", file}).exitCode, 0);
    EXPECT_THAT(TextsOf(file),
                ElementsAre("Who will receive the guests at the gate?",
                            "Summer party in the orchard",
                            "Keep a separate table for the children.", "Two helpers are necessary",
                            "Ask Zoë about the cake.\rWe definately need more cups.",
                            "The bakery on the corner, untill six", "Two helpers are necessary"));
    EXPECT_EQ(StoredString(file, 2, 0, "/Contents"), StoredString(sample, 2, 0, "/Contents"));
    EXPECT_EQ(StoredString(file, 2, 1, "/V"), StoredString(sample, 2, 1, "/V"));

    // No rich text and no drawn appearance keeps an old word, and the others are still drawn.
    const std::string everything = RunProgram({"qpdf", "--qdf", file, "-"}).output;
    for (const char* word : {"recieve", "orchird", "seperate", "neccessary"})
        EXPECT_THAT(everything, Not(HasSubstr(word)));
    EXPECT_THAT(everything, HasSubstr("untill six) Tj"));

    // Each page looks as before but inside the texts that were corrected, and the fields among
    // them keep their borders.
    for (int page = 0; page < 3; ++page) {
        const Picture before = Render(sample, page);
        const Picture after = Render(file, page);
        ASSERT_EQ(after.width, before.width);
        const std::vector<Corrected> corrected = CorrectedOnes(sample, file, page);
        int outside = 0, edges = 0;
        for (int row = 0; row < after.height; ++row) {
            for (int x = 0; x < after.width; ++x) {
                if (after.Pixel(x, row) == before.Pixel(x, row))
                    continue;
                outside += std::ranges::none_of(corrected, [&](const Corrected& one) {
                    return one.box.Grown(1).Contains(x, row);
                });
                edges += std::ranges::any_of(corrected, [&](const Corrected& one) {
                    return one.field && one.box.OnEdge(x, row);
                });
            }
        }
        EXPECT_EQ(outside, 0) << "pixels changed outside the corrected texts of page " << page;
        EXPECT_EQ(edges, 0) << "pixels of a border changed on page " << page;
        // A field's text starts where it started, in letters of the same height.
        for (const Corrected& one : corrected) {
            if (!one.field)
                continue;
            const Ink was = InkIn(before, one.box), is = InkIn(after, one.box);
            ASSERT_GT(is.count, 0) << "a corrected field is blank on page " << page;
            EXPECT_NEAR(is.left, was.left, 2) << "a corrected text moved on page " << page;
            EXPECT_NEAR(is.Height(), was.Height(), was.Height() / 5.0)
                << "a corrected text changed its size on page " << page;
        }
    }
}

} // namespace
