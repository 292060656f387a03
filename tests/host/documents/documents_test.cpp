/*
 * Opens, changes, saves and closes PDF files in the test's home folder, and looks at the result
 * both through the host's calls and on disk. The fixture's builder makes three pages with the
 * comment "old" on the second; Correct turns that into "new", so the text in a file tells which
 * state was written. A save goes through a temporary file in the same folder, which the tests of
 * failed and killed saves look for afterwards. The umask and the file size limit hold for the
 * whole process, so tests set them back or change them in a child process.
 */
#include "host/core/frames.h"
#include "host/documents/views.h"
#include "hostapi/call.h"
#include "hostapi/owned.h"
#include "support/child_process.h"
#include "support/documents.h"
#include "support/files.h"
#include "support/fixtures.h"

#include <quil/application.h>

#include <qpdf/QPDFWriter.hh>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstring>

namespace {

namespace fs = std::filesystem;
using namespace quilhost;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using testing::UnorderedElementsAre;

/// The files in a folder, without its folders.
std::vector<fs::path> FilesIn(const fs::path& folder)
{
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (!entry.is_directory())
            files.push_back(entry.path());
    }
    return files;
}

class DocumentsTest : public test::LibraryTest {
protected:
    DocumentsTest() { mBuilder.AddComment(1, "old"); }

    static void Correct(PDDocRec& document)
    {
        CosDictPut(document.pages[1].annotations[0], AtomFromString("Contents"),
                   CosNewString(&document.store, false, "new", 3));
    }

    fs::path WriteEncrypted(const char* userPassword)
    {
        const fs::path file = test::HomeFolder() / "encrypted.pdf";
        QPDFWriter writer(mBuilder.Pdf(), file.c_str());
        // An empty user password lets the file open without asking, while "secret" makes opening
        // fail. qpdf_r3p_none forbids printing, a restriction that can be looked for again in a
        // saved file.
        writer.setR6EncryptionParameters(userPassword, "owner", true, false, true, true, true, true,
                                         qpdf_r3p_none, true);
        writer.write();
        return file;
    }

    test::PdfBuilder mBuilder{3};
};

TEST_F(DocumentsTest, FindsPagesAndAnnotationsFromTheirObjects)
{
    QPDFObjectHandle twice = mBuilder.AddField(1, "value");
    // The third page lists the second page's widget again, and a number that is no annotation.
    // Neither counts there: the widget stays with the page that had it first, so the third page
    // has 0 annotations.
    QPDFObjectHandle annots = QPDFObjectHandle(mBuilder.Pdf().getAllPages()[2]).getKey("/Annots");
    annots.appendItem(twice);
    annots.appendItem(QPDFObjectHandle::newInteger(5));
    const PDDoc doc = QVDocGetPDDoc(mBuilder.Open());
    const Owned<PDPage, PDPageRelease> page(PDDocAcquirePage(doc, 1));
    const Owned<PDPage, PDPageRelease> last(PDDocAcquirePage(doc, 2));

    const PDAnnot widget = PDPageGetAnnot(page.get(), 1);
    EXPECT_STREQ(AtomGetString(PDAnnotGetSubtype(widget)), "Widget");
    EXPECT_EQ(PDAnnotGetPageNumber(widget), 1);
    EXPECT_EQ(PDPageGetNumAnnots(last.get()), 0);
    EXPECT_EQ(PDPageNumFromCosObj(PDPageGetCosObj(last.get())), 2);
    EXPECT_EQ(PDPageNumFromCosObj(widget.object), -1);
    EXPECT_EQ(PDDocFromCosDoc(CosObjGetDoc(widget.object)), doc);
    EXPECT_THROW(PDDocAcquirePage(doc, 3), HostError);

    // The two pages are released only when the test ends, after their document has closed, so
    // PDPageRelease has to accept pages whose document is gone.
    CloseAllViews();
    EXPECT_THROW(PDPageGetNumber(page.get()), HostError);
}

TEST_F(DocumentsTest, KeepsTheActiveDocumentAndThePageShown)
{
    const QVDoc back = mBuilder.Open("back.pdf");
    const QVDoc front = mBuilder.Open("front.pdf");
    const QVPageView pageView = QVDocGetPageView(back);
    QVPageViewGoTo(pageView, 2);
    // Pages count from 0, so 3 is one past the last; the refused move leaves page 2 shown.
    EXPECT_THROW(QVPageViewGoTo(pageView, 3), HostError);
    EXPECT_EQ(QVPageViewGetPageNum(pageView), 2);

    EXPECT_EQ(QVAppGetActiveDoc(), front);
    QVDocShowForDialog(back, true);
    EXPECT_EQ(QVAppGetActiveDoc(), back);

    CloseView(back);
    EXPECT_EQ(QVAppGetActiveDoc(), front);
    EXPECT_EQ(QVDocGetPDDoc(back), nullptr);
    EXPECT_THROW(QVPageViewGetPageNum(pageView), HostError);
}

TEST_F(DocumentsTest, NotifiesWhileTheDocumentCanStillBeRead)
{
    // The handlers become plain function pointers and cannot capture, so what they hear goes into
    // a static.
    static std::vector<std::string> heard;
    const auto listen = [](int32_t type, auto handler) {
        // The cast drops the handler's signature, so the compiler cannot check that its parameters
        // are those that the notification passes.
        QVAppRegisterNotification(type, 0, reinterpret_cast<QSProc>(+handler), nullptr);
    };
    listen(kPDDocWillSaveEx, [](PDDoc doc, void*, void*) {
        // This reads the file, not the document: "old" shows that the notification comes before
        // the save replaces the file, although the document already holds "new".
        heard.push_back("save " + test::TextsOf(doc->path).at(0));
    });
    listen(kPDDocWillClose, [](PDDoc doc, void*) {
        heard.push_back("close " + std::to_string(PDDocGetNumPages(doc)));
    });
    listen(kQVDocDidClose, [](QVDoc, void*) { heard.push_back(ActiveView() ? "open" : "closed"); });
    listen(kQVAppWillTerminate, [](void*) { heard.push_back("terminate"); });

    PDDocRec& document = mBuilder.Open()->document;
    Correct(document);
    SaveDocument(document, document.path);
    mHost.Stop();

    EXPECT_THAT(heard, ElementsAre("save old", "close 3", "closed", "terminate"));
}

TEST_F(DocumentsTest, NamesTheCauseWhenAFileDoesNotOpen)
{
    const std::string good = test::ReadFile(mBuilder.Write());
    const auto written = [](const char* name, const std::string& bytes) {
        test::WriteFile(test::HomeFolder() / name, bytes);
        return test::HomeFolder() / name;
    };
    const std::pair<fs::path, const char*> cases[] = {
        {test::HomeFolder() / "missing.pdf", "No such file"},
        {test::HomeFolder(), "not a file"},
        {written("empty.pdf", ""), "damaged"},
        {written("cut.pdf", good.substr(0, good.size() / 2)), "damaged"},
        {WriteEncrypted("secret"), "password"},
        {test::PdfBuilder(0).Write("blank.pdf"), "no pages"},
    };
    for (const auto& [file, cause] : cases) {
        EXPECT_THAT([&] { OpenView(file); },
                    ThrowsMessage<Error>(testing::AllOf(HasSubstr(file.string()), HasSubstr(cause),
                                                        testing::Not(HasSubstr("\n")))));
    }
    EXPECT_EQ(ActiveView(), nullptr);
}

TEST_F(DocumentsTest, AFileSavedUnderANewNameGetsWhatTheUmaskLeaves)
{
    PDDocRec& document = mBuilder.Open()->document;
    const fs::path copy = test::HomeFolder() / "copy.pdf";
    // Of 0666, the usual mode for a new file, a umask of 022 leaves 0644. The former umask goes
    // back afterwards because it applies to the whole process.
    const mode_t former = umask(022);
    SaveDocument(document, copy);
    umask(former);
    EXPECT_EQ(fs::status(copy).permissions(), fs::perms(0644));
}

TEST_F(DocumentsTest, SavingKeepsPermissionsEncryptionAndLinks)
{
    const fs::path file = WriteEncrypted("");
    const fs::path link = test::HomeFolder() / "link.pdf";
    // A umask of 022 would turn 0662 into 0640, so under it these permissions survive only if the
    // save sets them itself.
    const auto permissions = fs::perms(0662);
    fs::permissions(file, permissions);
    fs::create_symlink(file, link);

    PDDocRec& document = OpenView(link)->document;
    Correct(document);
    EXPECT_TRUE(HasUnsavedChanges(document));
    SaveDocument(document, link);
    // The second save starts from the file that the first one put in place, and has to keep the
    // same things once more.
    SaveDocument(document, link);

    EXPECT_FALSE(HasUnsavedChanges(document));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(fs::status(file).permissions(), permissions);
    QPDF saved;
    saved.processFile(file.c_str(), "owner");
    EXPECT_TRUE(saved.isEncrypted());
    EXPECT_FALSE(saved.allowPrintLowRes());
    EXPECT_THAT(test::TextsOf(saved), ElementsAre("new"));
}

TEST_F(DocumentsTest, FailedSaveLeavesTheOriginalAsItWas)
{
    PDDocRec& document = mBuilder.Open()->document;
    const std::string original = test::ReadFile(document.path);
    Correct(document);

    // As on a disk that fills up half-way through the file.
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit is lowered, since a process may raise that again up to the hard one,
    // whereas a lowered hard limit takes privileges to raise.
    const rlimit small{original.size() / 2, usual.rlim_max};
    // By default this signal would kill the test; with it ignored, the write fails with EFBIG,
    // whose text is "File too large".
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    // It is the temporary file that could not be written, and the message says so.
    EXPECT_THAT(
        [&] { SaveDocument(document, document.path); },
        ThrowsMessage<Error>(testing::ContainsRegex("test\\.pdf\\.[0-9a-f]{16}\\.quilhost-save: "
                                                    "File too large")));
    setrlimit(RLIMIT_FSIZE, &usual);
    EXPECT_THAT([&] { SaveDocument(document, test::HomeFolder() / "missing/copy.pdf"); },
                ThrowsMessage<Error>(HasSubstr("No such file")));

    EXPECT_TRUE(HasUnsavedChanges(document));
    EXPECT_EQ(test::ReadFile(document.path), original);
    for (const fs::directory_entry& entry : fs::directory_iterator(test::HomeFolder()))
        EXPECT_TRUE(entry.path() == document.path || entry.is_directory()) << entry.path();
}

TEST_F(DocumentsTest, OpensRepairableFilesAndSavesThemSound)
{
    const std::string good = test::ReadFile(mBuilder.Write());
    const size_t offset = good.rfind("startxref\n") + std::strlen("startxref\n");
    // The first case points startxref at byte 7, where no table is. The second replaces "(old)" by
    // "(o)>>", also five bytes, so the offsets of the other objects stay right and only this
    // object ends too early.
    const std::pair<std::string, const char*> cases[] = {
        {std::string(good).replace(offset, good.find('\n', offset) - offset, "7"),
         "xref not found"},
        {std::string(good).replace(good.find("(old)"), 5, "(o)>>"), "expected endobj"},
    };
    for (const auto& [bytes, repair] : cases) {
        const fs::path file = test::HomeFolder() / "repairable.pdf";
        test::WriteFile(file, bytes);

        PDDocRec& document = OpenView(file)->document;
        // The window says already that the file was damaged and repaired.
        EXPECT_THAT(document.repairs,
                    testing::AllOf(HasSubstr(repair), testing::Not(HasSubstr("\n")),
                                   testing::Not(HasSubstr("file is damaged")),
                                   testing::Not(HasSubstr("Attempting"))));
        Correct(document);
        SaveDocument(document, file);
        CloseView(ActiveView());

        EXPECT_EQ(document.repairs, "");
        // `qpdf --check` ends with 3 where it has warnings, so 0 means that the saved file needs
        // no repair any more.
        const auto [exitCode, report] = test::RunProgram({"qpdf", "--check", file});
        EXPECT_EQ(exitCode, 0) << report;
        EXPECT_THAT(test::TextsOf(file), ElementsAre("new"));
    }
}

TEST_F(DocumentsTest, TheNextSaveRemovesWhatAKilledSaveLeft)
{
    PDDocRec& document = mBuilder.Open()->document;
    // Named as another program's temporary file would be.
    const fs::path unrelated = test::HomeFolder() / "test.pdf.Ab12Cd";
    test::WriteFile(unrelated, "not ours");
    Correct(document);

    // As when the user kills a save: the process ends half-way through the file.
    const rlimit small{test::ReadFile(document.path).size() / 2, RLIM_INFINITY};
    // Limit and signal handling change only in the child process that EXPECT_EXIT makes, so this
    // one can still write. SIG_DFL is set because the test of the failed save leaves the signal
    // ignored. A save that got through would reach _Exit(0) and fail the check.
    EXPECT_EXIT(
        {
            std::signal(SIGXFSZ, SIG_DFL);
            setrlimit(RLIMIT_FSIZE, &small);
            SaveDocument(document, document.path);
            std::_Exit(0);
        },
        testing::KilledBySignal(SIGXFSZ), "");
    // These are the document, the unrelated file and what the killed save left. Without the last,
    // the checks below would prove nothing, so the test stops here.
    ASSERT_EQ(FilesIn(test::HomeFolder()).size(), 3);

    SaveDocument(document, document.path);
    EXPECT_THAT(FilesIn(test::HomeFolder()), UnorderedElementsAre(document.path, unrelated));
    EXPECT_EQ(test::ReadFile(unrelated), "not ours");
    EXPECT_THAT(test::TextsOf(document.path), ElementsAre("new"));
}

TEST_F(DocumentsTest, SavesASignedDocumentOnlyUnderAnotherName)
{
    mBuilder.AddField(0, "", "/FT /Sig /V << /ByteRange [0 1 2 3] /Contents <00> >>");
    PDDocRec& document = mBuilder.Open("signed.pdf")->document;
    // The extra "." names the same file by another path, so comparing the paths as text would not
    // be enough to refuse the save.
    const fs::path original = test::HomeFolder() / "." / "signed.pdf";
    const auto refused = ThrowsMessage<Error>(HasSubstr("signature"));

    EXPECT_THAT([&] { SaveDocument(document, original); }, refused);
    SaveDocument(document, test::HomeFolder() / "copy.pdf");
    EXPECT_EQ(document.path.filename(), "copy.pdf");
    // The document's path is the copy by now, which may be saved over, but the signed original is
    // still refused.
    EXPECT_NO_THROW(SaveDocument(document, document.path));
    EXPECT_THAT([&] { SaveDocument(document, original); }, refused);
}

} // namespace
