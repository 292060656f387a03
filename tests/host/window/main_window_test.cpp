#include "host/core/menus.h"
#include "host/documents/views.h"
#include "host/window/main_window.h"
#include "host/window/page_texts.h"
#include "support/documents.h"
#include "support/files.h"
#include "support/fixtures.h"
#include "support/virtual_display.h"

#include <sanitizer/lsan_interface.h>

namespace {

using namespace quilhost;
using testing::ElementsAre;
namespace fs = std::filesystem;

constexpr guint kLookMilliseconds = 200;

/// Key strokes for the window whose title matches a pattern, once there is one, and then text.
struct Step {
    std::string title;
    std::string keys;
    std::string text = {};
};

class MainWindowTest : public test::HostTest {
protected:
    MainWindowTest() { mBuilder.AddComment(0, "old"); }

    /// Opens the document and changes its comment.
    PDDocRec& OpenChanged()
    {
        PDDocRec& document = mBuilder.Open()->document;
        ObjectOf(document.pages[0].annotations[0])
            .replaceKey("/Contents", QPDFObjectHandle::newString("new"));
        document.store.NoteChange();
        return document;
    }

    /// Runs the window while a user takes these steps, of which the last must make it quit.
    static void RunWith(std::initializer_list<Step> steps)
    {
        std::string script = "set -e";
        for (const Step& step : steps) {
            // A dialog that is going may still be found, or vanish during the search.
            script += "; until xdotool search --onlyvisible --name '" + step.title +
                      "' windowfocus --sync 2>/dev/null; do sleep 0.1; done; sleep 0.3; xdotool " +
                      "key --delay 100 " + step.keys + "; sleep 0.3";
            if (!step.text.empty())
                script += "; xdotool type --delay 50 '" + step.text + "'; xdotool key Return";
        }
        MainWindow window;
        test::ChildProcess user({"sh", "-c", script});
        window.Run();
        EXPECT_EQ(user.Wait(), 0);
    }

    test::VirtualDisplay mDisplay;
    test::PdfBuilder mBuilder{3};
};

TEST_F(MainWindowTest, AsksBeforeItDropsUnsavedChanges)
{
    PDDocRec& document = OpenChanged();
    RunWith({{"^.test.pdf$", "ctrl+q"},
             {"Unsaved Changes", "alt+c"},
             {"^.test.pdf$", "Next Next Next Prior ctrl+q"},
             {"Unsaved Changes", "alt+d"}});

    EXPECT_EQ(ActiveView()->pageView.page, 1);
    EXPECT_THAT(test::TextsOf(document.path), ElementsAre("old"));
}

TEST_F(MainWindowTest, SavesAndShowsThatInItsTitle)
{
    PDDocRec& document = OpenChanged();
    RunWith({{"^.test.pdf$", "ctrl+s"}, {"^test.pdf$", "ctrl+q"}});

    EXPECT_THAT(test::TextsOf(document.path), ElementsAre("new"));
}

TEST_F(MainWindowTest, OffersToSaveASignedDocumentUnderAnotherName)
{
    mBuilder.AddField(0, "", "/FT /Sig /V << /ByteRange [0 1 2 3] /Contents <00> >>");
    OpenChanged();
#ifdef __SANITIZE_ADDRESS__
    const __lsan::ScopedDisabler becauseGtksFileChooserLeaks;
#endif
    RunWith({{"test.pdf$", "ctrl+q"},
             {"Unsaved Changes", "Return"},
             {"Signed Document", "Return"},
             {"Save As", "c o p y Return"}});

    EXPECT_EQ(test::TextsOf(test::HomeFolder() / "test.pdf").at(0), "old");
    EXPECT_EQ(test::TextsOf(test::HomeFolder() / "copy.pdf").at(0), "new");
}

TEST_F(MainWindowTest, OpensATypedPathAsTypedAndOffersAFilterForPdfFiles)
{
    mBuilder.Open();
    // In a folder of their own: what is typed is then no name that the list's search can find,
    // where the text goes when the location entry is hidden.
    fs::create_directories(test::HomeFolder() / "sub");
    mBuilder.Write("sub/second.pdf");
    const fs::path third = mBuilder.Write("sub/third.pdf");
    // What the chooser offers, seen while it is open.
    std::vector<std::string> filters;
    const guint look = g_timeout_add(
        kLookMilliseconds,
        [](void* seen) -> gboolean {
            for (GList* window = gtk_window_list_toplevels(); window; window = window->next) {
                if (!GTK_IS_FILE_CHOOSER(window->data) ||
                    !gtk_widget_get_visible(GTK_WIDGET(window->data)))
                    continue;
                auto& names = *static_cast<std::vector<std::string>*>(seen);
                names.clear();
                GSList* list = gtk_file_chooser_list_filters(GTK_FILE_CHOOSER(window->data));
                for (GSList* filter = list; filter; filter = filter->next)
                    names.emplace_back(gtk_file_filter_get_name(GTK_FILE_FILTER(filter->data)));
                g_slist_free(list);
            }
            return G_SOURCE_CONTINUE;
        },
        &filters);
#ifdef __SANITIZE_ADDRESS__
    const __lsan::ScopedDisabler becauseGtksFileChooserLeaks;
#endif
    // As after an earlier run: the chooser remembers that its entry was shown, and Ctrl+L then
    // hid it.
    fs::create_directories(test::HomeFolder() / ".config/gtk-2.0");
    test::WriteFile(test::HomeFolder() / ".config/gtk-2.0/gtkfilechooser.ini",
                    "[Filechooser Settings]\nLocationMode=filename-entry\n");
    RunWith({{"^test.pdf$", "ctrl+o"},
             {"^Open$", "ctrl+l", "sub/second.pdf"},
             {"^second.pdf$", "ctrl+o"},
             {"^Open$", "ctrl+l", "third.pdf"},
             {"^third.pdf$", "ctrl+q"}});
    g_source_remove(look);

    EXPECT_EQ(ActiveView()->document.path, third);
    EXPECT_THAT(filters, ElementsAre("PDF files", "All files"));
}

TEST_F(MainWindowTest, ReadsTitlesAndEnabledStatesWhenAMenuOpens)
{
    int runs = 0;
    const QVMenuItem item = AppendMenuItem(FindMenu("Edit"), {"&Before", "Test"});
    item->execute = [&] { ++runs; };
    item->enabled = [&] {
        item->title = "This && &Now";
        return runs == 0;
    };
    RunWith(
        {{"quilhost", "alt+e n"}, {"quilhost", "alt+e n Escape"}, {"quilhost", "ctrl+s ctrl+q"}});

    EXPECT_EQ(runs, 1);
}

using PageTextsTest = test::HostTest;

TEST_F(PageTextsTest, ListsCommentsAndFieldsButNoPasswords)
{
    test::PdfBuilder builder;
    builder.AddComment(0, "Zoë");
    builder.AddComment(0, "link", "/Subtype /Link");
    builder.AddField(0, "secret", "/Ff 8192");
    QPDFObjectHandle looped = builder.AddField(0, "value", "/T (Name)");
    looped.replaceKey("/Parent", looped);

    EXPECT_THAT(TextsOfPage(builder.Open()->document.pages[0]),
                ElementsAre(PageText{"Comment", "Zoë"}, PageText{"Field Name", "value"}));
}

} // namespace
