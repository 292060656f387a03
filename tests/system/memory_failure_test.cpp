// A whole life of the plug-in in the host, lived again and again with one of the host's allocations
// failing each time. Each life runs in a child process of its own, since a process has one host,
// and the failures are spread over the allocations that a life without failure makes.
#include "host/core/ledger.h"
#include "host/core/menus.h"
#include "host/core/tables.h"
#include "host/desktop/alerts.h"
#include "host/dialogs/display.h"
#include "host/documents/views.h"
#include "host/host.h"
#include "host/script/scripts.h"
#include "host/text/pd_text.h"
#include "host/window/preferences_window.h"
#include "hostapi/call.h"
#include "support/dialog_driver.h"
#include "support/dictionaries.h"
#include "support/documents.h"
#include "support/files.h"
#include "support/virtual_display.h"

#include <quil/spell.h>

#include <gmock/gmock.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <set>
#include <sstream>

#include <sys/wait.h>
#include <unistd.h>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

HFT TableOf(SpellTable)
{
    static const HFT table = FindHostTable(AtomFromString(SpellTableName), SpellTableVersion);
    return table;
}

namespace fs = std::filesystem;

namespace {

using namespace test;
using testing::AnyOf;
using testing::IsSubsetOf;

/// Failing allocations spread evenly over a life, from its first allocation to its last.
constexpr size_t kFailurePoints = 128;
/// A life that takes longer than this has hung.
constexpr unsigned kPatienceSeconds = 120;

const fs::path kDocument = HomeFolder() / "life.pdf";
const fs::path kUserFolder = HomeFolder() / ".zeltrix/Linguistics/UserDictionaries";
const fs::path kEnglishList = kUserFolder / "en_US.clam";
const fs::path kNeutralList = kUserFolder / "lang_neutral.clam";

/// What the life adds to the user's word lists, and what they held before.
const std::set<std::string> kKeptWords{"+gloop", "-hard"};
const std::set<std::string> kAddedWords{"+zorkle", "+quorble", "+flumph"};

/// Each text of the document before the life, and after its Spell Check dialog.
const std::vector<std::string> kTexts{"the hous is big", "a wrod"};
const std::vector<std::string> kCorrected{"the house is big", "a word"};

std::string PDText(const std::string& text)
{
    return quilhost::PDTextFromUtf8(text) + '\0';
}

bool IsCorrect(const std::string& word)
{
    return SpellCheckWord(nullptr, PDText(word).c_str(), nullptr, 0, nullptr, nullptr);
}

/// Receives a list from a selector, and frees it.
struct List {
    List() = default;
    List(const List&) = delete;
    ~List()
    {
        for (int32_t i = 0; i < count; ++i)
            QSMemFree(items[i]);
        QSMemFree(items);
    }

    std::vector<std::string> Read() const
    {
        std::vector<std::string> strings;
        for (int32_t i = 0; i < count; ++i)
            strings.push_back(quilhost::Utf8FromPDText(quilhost::PDTextAt(items[i])));
        return strings;
    }

    char** items = nullptr;
    int32_t count = 0;
};

/// The lines of a word list below its heading; throws for a file that is not a whole word list.
std::set<std::string> WordsOf(const fs::path& file, const std::string& language)
{
    std::istringstream lines(ReadFile(file));
    std::string line;
    if (!std::getline(lines, line) || line != "Zeltrix word list 1" || !std::getline(lines, line) ||
        line != "language " + language)
        throw std::runtime_error(file.filename().string() + " has lost its heading");
    std::set<std::string> words;
    while (std::getline(lines, line))
        words.insert(line);
    if (!ReadFile(file).ends_with('\n'))
        throw std::runtime_error(file.filename().string() + " ends inside a line");
    return words;
}

/// Asks the script object, in a context of its own, for the value of `source` as JSON.
std::string RunScript(QVDoc document, const std::string& source)
{
    std::ostringstream console;
    const KVContext context = quilhost::OpenContext({document, true, &console});
    try {
        quilhost::RunScript(context, "console.log(JSON.stringify(" + source + "))", "life.js");
    } catch (...) {
        quilhost::CloseContext(context);
        throw;
    }
    quilhost::CloseContext(context);
    return console.str();
}

/// A step of the life. It answers whether it did all that it should; it may throw.
struct Step {
    const char* name;
    std::function<bool()> run;
    /// Whether it can be tried again, and the life go on without it.
    bool repeatable = true;
};

/// Works the Spell Check dialog as a user who takes the first suggestion for each word, and
/// answers whether the document then holds only the corrected texts.
bool CorrectDocument(QVDoc document)
{
    bool finished = false;
    const bool shown =
        DriveDialog([] { quilhost::ChooseMenuItem("Spelling:Check Spelling"); },
                    [&](DialogDriver& dialog) {
                        try {
                            dialog.Click("star");
                            for (int stop = 0; stop < 4 && dialog.IsEnabled("chng"); ++stop) {
                                if (dialog.Rows("alst").empty())
                                    break;
                                dialog.PickRow("alst", 0);
                                dialog.Click("chng");
                            }
                            finished = dialog.Text("star") == "Resta&rt";
                            dialog.Click("1");
                        } catch (const std::exception&) {
                            // An item that the dialog lacks now; the close box ends it.
                        }
                    });
    return shown && finished && TextsOf(document) == kCorrected;
}

/// Adds a word to the list of all languages in the Edit Dictionary dialog.
bool AddInEditDialog(const std::string& word)
{
    bool listed = false;
    const bool shown = DriveDialog([] { quilhost::ChooseMenuItem("Spelling:Edit Dictionary"); },
                                   [&](DialogDriver& dialog) {
                                       try {
                                           dialog.Type(word);
                                           // A key stroke that met the failure is seen
                                           // lost, and typed again.
                                           if (dialog.Text("text") != word) {
                                               dialog.Press("<Control>a");
                                               dialog.Type(word);
                                           }
                                           dialog.Click("1");
                                           listed = std::ranges::count(dialog.Rows("wlst"), word);
                                       } catch (const std::exception&) {
                                       }
                                   });
    return shown && listed;
}

/// Opens the Preferences window from the menu, and has the user put French first on the "Spelling"
/// page and press OK, or else Cancel. Answers whether the page was shown and the user got through.
bool PutFrenchFirst(bool save)
{
    bool done = false;
    const bool shown = DrivePreferences([&](quilhost::PreferencesWindow& window) {
        try {
            DialogDriver page(*window.ShownPage());
            const std::vector<std::string> rows = page.Rows("main");
            const auto french = std::ranges::find_if(
                rows, [](const std::string& row) { return row.ends_with("French (France)"); });
            if (french != rows.end()) {
                page.PickRow("main", int(french - rows.begin()));
                if (page.IsEnabled("sbut"))
                    page.Click("sbut");
                while (page.IsEnabled("ubut"))
                    page.Click("ubut");
                done = page.Rows("main").front() == "<X> French (France)";
            }
            if (save)
                window.PressOK();
        } catch (const std::exception&) {
            done = false;
        }
    });
    return shown && done;
}

/// Lives one life in this process, with the n-th allocation failing (none for 0), and answers the
/// name of the step in which it failed, and whether that gave up. Failures of the test are recorded
/// as usual.
std::string LiveALife(size_t failing)
{
    quilhost::AnswerAlertsWith([](const quilhost::Alert&) { return 1; });
    quilhost::FailAllocation(failing);
    quilhost::Host host;
    QVDoc document = nullptr;

    const std::vector<Step> steps{
        {"opening the document",
         [&] { return (document = quilhost::OpenView(kDocument)) != nullptr; }},
        {"loading the plug-ins",
         [&] {
             host.LoadInstalledPlugIns();
             return host.Start() && ImportRequiredTables(quilhost::gSlotsOf<CoreTable>.Table());
         },
         false},
        {"checking words",
         [] {
             return IsCorrect("house") && !IsCorrect("hous") && IsCorrect("gloop") &&
                    !IsCorrect("hard");
         }},
        // A second try finds the word added already, which the answer says.
        {"adding a word",
         [] {
             SpellAddWord("zorkle");
             return IsCorrect("zorkle");
         }},
        {"listing the user's words",
         [] {
             List words;
             return SpellUserWords(true, &words.items, &words.count) &&
                    std::ranges::count(words.Read(), "zorkle") == 1;
         }},
        {"listing the dictionaries",
         [] {
             List names;
             return SpellDictionaryNames(&names.items, &names.count) &&
                    std::ranges::count(names.Read(), "English (United States)") == 1;
         }},
        {"ordering the document's languages",
         [&] {
             const char* english = "en_US";
             List order;
             return SpellSetDocLanguageOrder(document, &english, 1) &&
                    SpellGetDocLanguageOrder(document, &order.items, &order.count) &&
                    order.Read() == std::vector<std::string>{"en_US"};
         }},
        {"ignoring a word in the document",
         [&] {
             // The check passes over the ignored word, and stops at the next.
             SpellIgnoreAll(document, PDText("blorp").c_str());
             uint32_t start = 0;
             uint32_t end = 0;
             return !SpellCheckText(document, PDText("blorp hous").c_str(), &start, &end, nullptr,
                                    0) &&
                    start == 6 && end == 10;
         }},
        {"running a script",
         [&] {
             return RunScript(document,
                              "[spell.addWord('quorble'), spell.checkWord('quorble'), "
                              "spell.checkWord('hous', ['en_US'])[0], "
                              "this.spellLanguageOrder]") == "[true,null,\"house\",[\"en_US\"]]\n";
         }},
        {"correcting the document", [&] { return CorrectDocument(document); }},
        {"editing the dictionary", [] { return AddInEditDialog("flumph") && IsCorrect("flumph"); }},
        {"cancelling the preferences",
         [&] {
             return PutFrenchFirst(false) &&
                    RunScript(nullptr, "spell.languageOrder") == "[\"en_US\"]\n";
         }},
        {"saving the preferences",
         [&] {
             return PutFrenchFirst(true) &&
                    RunScript(nullptr, "spell.languageOrder") == "[\"fr_FR\",\"en_US\"]\n";
         }},
        {"saving the document",
         [&] {
             quilhost::SaveDocument(document->document, kDocument);
             return true;
         }},
    };

    std::string failedIn;
    for (const Step& step : steps) {
        const bool pending = quilhost::AllocationFailurePending();
        bool worked = false;
        try {
            worked = step.run();
        } catch (const std::exception&) {
        }
        const bool failedHere = pending && !quilhost::AllocationFailurePending();
        if (failedHere)
            failedIn = step.name + std::string(worked ? "" : ", which gave up");
        EXPECT_EQ(quilhost::Outstanding(quilhost::Resource::kFrame), 0) << "after " << step.name;

        // The step that met the failure may have given up; then the next try must work.
        if (!worked && failedHere && step.repeatable) {
            try {
                worked = step.run();
            } catch (const std::exception& error) {
                ADD_FAILURE() << step.name << " again: " << error.what();
            }
        }
        if (!worked && !(failedHere && !step.repeatable)) {
            ADD_FAILURE() << step.name << " did not work";
        }
        if (!worked)
            break;
    }

    host.Stop();
    EXPECT_THAT(quilhost::Leftovers(), testing::IsEmpty());
    return failedIn;
}

/// What a child process tells about its life.
struct Life {
    int status = 0;
    size_t allocations = 0;
    std::string failedIn;
};

/// The test's failures so far; a child inherits those of its parent.
int FailureCount()
{
    const testing::TestResult& result =
        *testing::UnitTest::GetInstance()->current_test_info()->result();
    int failures = 0;
    for (int part = 0; part < result.total_part_count(); ++part)
        failures += result.GetTestPartResult(part).failed();
    return failures;
}

/// Lives a life in a child process.
Life LiveInAChild(size_t failing)
{
    int channel[2];
    if (pipe(channel) != 0)
        throw std::runtime_error("no pipe");
    std::fflush(stdout);
    const int failuresBefore = FailureCount();
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        alarm(kPatienceSeconds);
        const std::string failedIn = LiveALife(failing);
        const std::string report =
            std::to_string(quilhost::AllocationCount()) + ' ' + failedIn + '\n';
        (void)!write(channel[1], report.data(), report.size());
        bool failed = FailureCount() > failuresBefore;
#ifdef __SANITIZE_ADDRESS__
        failed = __lsan_do_recoverable_leak_check() != 0 || failed;
#endif
        std::fflush(stdout);
        std::fflush(stderr);
        _exit(failed ? EXIT_FAILURE : EXIT_SUCCESS);
    }
    close(channel[1]);
    std::string report;
    char buffer[256];
    for (ssize_t size; (size = read(channel[0], buffer, sizeof buffer)) > 0;)
        report.append(buffer, size_t(size));
    close(channel[0]);

    Life life;
    int status = 0;
    waitpid(child, &status, 0);
    life.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    std::istringstream fields(report);
    fields >> life.allocations;
    std::getline(fields >> std::ws, life.failedIn);
    return life;
}

class MemoryFailureTest : public testing::Test {
protected:
    MemoryFailureTest()
    {
        InstallDictionary(mInstalled, "en_US", "a\nbig\nhand\nhard\nhouse\nis\nthe\nword\n");
        InstallDictionary(mInstalled, "fr_FR", "maison\nradio\n");
        setenv("DICPATH", mInstalled.c_str(), 1);

        PdfBuilder pdf;
        pdf.AddComment(0, kTexts[0]);
        pdf.AddField(0, kTexts[1]);
        pdf.Write(kDocument.filename());
        mDocument = ReadFile(kDocument);
    }

    /// Puts the files back as they were before any life.
    void Restore() const
    {
        fs::remove_all(HomeFolder() / ".zeltrix");
        WriteFile(kEnglishList, "Zeltrix word list 1\nlanguage en_US\n-hard\n");
        WriteFile(kNeutralList, "Zeltrix word list 1\nlanguage lang_neutral\n+gloop\n");
        WriteFile(kDocument, mDocument);
    }

    /// The words of both lists: each is still a whole list, with what it held and some of what the
    /// life added.
    static void ExpectWholeWordLists(size_t failing)
    {
        std::set<std::string> words;
        try {
            words = WordsOf(kEnglishList, "en_US");
            words.merge(WordsOf(kNeutralList, "lang_neutral"));
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what() << ", failing allocation " << failing;
        }
        std::set<std::string> allowed = kKeptWords;
        allowed.insert(kAddedWords.begin(), kAddedWords.end());
        EXPECT_THAT(kKeptWords, IsSubsetOf(words)) << failing;
        EXPECT_THAT(words, IsSubsetOf(allowed)) << failing;
    }

    /// Each text of the saved document is either the old or the corrected one, whole.
    static void ExpectWholeDocument(size_t failing)
    {
        EXPECT_EQ(RunProgram({"qpdf", "--check", kDocument}).exitCode, 0) << failing;
        const std::vector<std::string> texts = TextsOf(kDocument);
        ASSERT_EQ(texts.size(), kTexts.size()) << failing;
        for (size_t i = 0; i < texts.size(); ++i)
            EXPECT_THAT(texts[i], AnyOf(kTexts[i], kCorrected[i])) << failing;
    }

    const fs::path mInstalled = HomeFolder() / "installed";
    std::string mDocument;
    VirtualDisplay mDisplay;
};

TEST_F(MemoryFailureTest, LivesAWholeLifeWhenMemoryRunsOut)
{
    Restore();
    const Life whole = LiveInAChild(0);
    ASSERT_EQ(whole.status, 0) << "the life fails without any failing allocation";
    EXPECT_EQ(TextsOf(kDocument), kCorrected);
    EXPECT_EQ(WordsOf(kEnglishList, "en_US"),
              (std::set<std::string>{"-hard", "+zorkle", "+quorble"}));
    EXPECT_EQ(WordsOf(kNeutralList, "lang_neutral"), (std::set<std::string>{"+gloop", "+flumph"}));
    ASSERT_GT(whole.allocations, kFailurePoints);

    std::map<std::string, int> failuresByStep;
    for (size_t point = 0; point < kFailurePoints; ++point) {
        const size_t failing = 1 + point * (whole.allocations - 1) / (kFailurePoints - 1);
        Restore();
        const Life life = LiveInAChild(failing);
        EXPECT_EQ(life.status, 0) << "failing allocation " << failing << " of " << whole.allocations
                                  << ", in " << life.failedIn;
        ExpectWholeWordLists(failing);
        ExpectWholeDocument(failing);
        ++failuresByStep[life.failedIn.empty() ? "(none)" : life.failedIn];
    }
    for (const auto& [step, count] : failuresByStep)
        std::cout << count << " failing allocations in " << step << '\n';
}

} // namespace
