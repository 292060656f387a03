/*
 * Drives the dialog for custom word lists through its menu command, as a user would, and checks
 * the outcome in its controls, in the stored list files and in the words at which a spell check
 * stops. The fixture first installs a three-word English dictionary and points DICPATH at it.
 * Tests then prepare lists with Store, act inside Edit or EditEnglish, and compare the result
 * through Stored or StopsIn. The last test instead runs the built program as a child process,
 * steers it with xdotool, and lets this process check the words that the program left behind.
 */
#include "ui/edit_dialog.h"

#include "host/core/menus.h"
#include "host/desktop/alerts.h"
#include "host/dialogs/dialog.h"
#include "spelling/speller.h"
#include "support/files.h"
#include "ui/ui_fixture.h"

#include <quil/preferences.h>

#include <cstdlib>
#include <map>

namespace {

using namespace test;
using testing::ElementsAre;
using testing::IsEmpty;
using User = std::function<void(DialogDriver&)>;

constexpr char kCommand[] = "Spelling:Edit Dictionary";

/// Rows of the two popups, with English as the only language.
constexpr int kAllLanguages = 0;
constexpr int kEnglish = 2;
// Used by a test only after it has created a custom dictionary of its own.
constexpr int kCustom = 3;

class EditDialogTest : public UITest {
protected:
    EditDialogTest()
    {
        WriteFile(mInstalled / "en_US.aff", "SET UTF-8\n");
        // The first line gives the number of words that follow, so keep it in step. The tests
        // count on "the" and "color" being known and on "zork", "teh" and "unknown" not being so.
        WriteFile(mInstalled / "en_US.dic", "3\ncolor\nthe\nword\n");
        // The 1 replaces a value already in the environment; with 0 the tests would run against
        // whatever folder that value names.
        setenv("DICPATH", mInstalled.c_str(), 1);
    }

    // DriveDialog opens the dialog by the first function and hands it to `user`. It returns false
    // if no dialog opens, which fails the test here.
    static void Edit(const User& user)
    {
        EXPECT_TRUE(DriveDialog([] { quilhost::ChooseMenuItem(kCommand); }, user));
    }

    static void EditEnglish(WordType list, const User& user)
    {
        Edit([&](DialogDriver& dialog) {
            // The dictionary comes before the list, because the row of excluded words is disabled
            // while all languages are chosen.
            dialog.PickRow("dPop", kEnglish);
            // The values of WordType double as row numbers of this popup.
            dialog.PickRow("lPop", list);
            user(dialog);
        });
    }

    /// Types over the selected entry and clicks a button.
    static void Enter(DialogDriver& dialog, const std::string& word, const char* button)
    {
        dialog.Type(word);
        dialog.Click(button);
    }

    // Joins the captions of the enabled buttons in the fixed order Add, Delete, Change.
    // "&Add&Change" thus says that Delete is disabled, and an empty string that all three are.
    static std::string EnabledButtons(const DialogDriver& dialog)
    {
        std::string captions;
        for (const char* id : {"1", "remv", "chng"})
            captions += dialog.IsEnabled(id) ? dialog.Text(id) : "";
        return captions;
    }

    /// The words at which the Spell Check dialog stops.
    static std::vector<std::string> StopsIn(const std::string& text)
    {
        // Nothing below mentions the domain, but it needs a name: a temporary would be gone before
        // the check starts.
        const MemoryDomain domain(MemoryDomain::Pages{{text}});
        std::vector<std::string> stops;
        const auto ignoreEach = [&](DialogDriver& dialog) {
            // The same button starts the check and passes over the word where it stopped. An
            // enabled "iAll" marks a stop; once it is disabled, the check has run out of words.
            for (dialog.Click("star"); dialog.IsEnabled("iAll"); dialog.Click("star"))
                stops.push_back(dialog.SelectedText("Text"));
        };
        EXPECT_TRUE(
            DriveDialog([] { quilhost::ChooseMenuItem("Spelling:Check Spelling"); }, ignoreEach));
        return stops;
    }

    /// `words` are lines of "+added" and "-excluded".
    static void Store(const std::string& language, const std::string& words)
    {
        WriteFile(FileOf(language), Heading(language) + words);
    }

    // Cuts the heading off by its length, 35 bytes for "en_US", without comparing its text. Empty
    // contents are returned as they are, since substr throws when it starts beyond the end.
    static std::string Stored(const std::string& language)
    {
        const std::string bytes = ReadFile(FileOf(language));
        return bytes.empty() ? bytes : bytes.substr(Heading(language).size());
    }

    // One file for each language; "lang_neutral" holds the words that count for all of them.
    static std::filesystem::path FileOf(const std::string& language)
    {
        return HomeFolder() / ".zeltrix/Linguistics/UserDictionaries" / (language + ".clam");
    }

    // Initialized before the constructor's body runs, which already writes into this folder.
    const std::filesystem::path mInstalled = HomeFolder() / "installed";

private:
    // Store writes these two lines and Stored relies on their length, so both follow a change of
    // the format made here.
    static std::string Heading(const std::string& language)
    {
        return "Zeltrix word list 1\nlanguage " + language + "\n";
    }
};

TEST_F(EditDialogTest, EachEditChangesAtOnceWhereTheCheckStops)
{
    const std::string text = "the zork color Zoë";
    EXPECT_THAT(StopsIn(text), ElementsAre("zork", "Zoë"));

    // Return adds the word as the Add button would, and the dialog stays open for the next one.
    Edit([](DialogDriver& dialog) {
        dialog.Type("zork");
        dialog.Press("Return");
        EXPECT_TRUE(dialog.IsOpen());
    });
    EXPECT_THAT(StopsIn(text), ElementsAre("Zoë"));

    // Changing the entry takes "zork" out as it puts "Zoë" in, so the next check stops at "zork"
    // again.
    Edit([](DialogDriver& dialog) {
        dialog.PickRow("wlst", 0);
        Enter(dialog, "Zoë", "chng");
        EXPECT_THAT(dialog.Rows("wlst"), ElementsAre("Zoë"));
        EXPECT_EQ(dialog.SelectedRow("wlst"), 0);
    });
    EXPECT_THAT(StopsIn(text), ElementsAre("zork"));

    // No row is picked here: typing a listed word is enough to delete it.
    Edit([](DialogDriver& dialog) {
        Enter(dialog, "Zoë", "remv");
        EXPECT_THAT(dialog.Rows("wlst"), IsEmpty());
    });
    EditEnglish(kExcludedWords, [](DialogDriver& dialog) { Enter(dialog, "color", "1"); });
    // The stops come in the order of the text, not of the edits. "color" is one of them although
    // the installed dictionary has it.
    EXPECT_THAT(StopsIn(text), ElementsAre("zork", "color", "Zoë"));

    EditEnglish(kExcludedWords, [](DialogDriver& dialog) { Enter(dialog, "color", "remv"); });
    EXPECT_THAT(StopsIn(text), ElementsAre("zork", "Zoë"));
}

TEST_F(EditDialogTest, EnablesTheButtonsByTheEntryAndTheChosenRow)
{
    Store("lang_neutral", "+alpha\n+beta\n");
    Edit([](DialogDriver& dialog) {
        EXPECT_FALSE(dialog.IsShown("cncl"));
        EXPECT_EQ(EnabledButtons(dialog), "");
        // The start of a listed word is still a new word, so it can be added but not deleted.
        dialog.Type("bet");
        EXPECT_EQ(EnabledButtons(dialog), "&Add");
        // Completes "beta", which is listed: adding it again is not offered, and without a chosen
        // row there is nothing to change.
        dialog.Type("a");
        EXPECT_EQ(EnabledButtons(dialog), "Dele&te");
        dialog.Press("Return");
        EXPECT_TRUE(dialog.IsOpen());

        dialog.PickRow("wlst", 0);
        EXPECT_EQ(dialog.SelectedText("text"), "alpha");
        EXPECT_EQ(EnabledButtons(dialog), "Dele&te");
        // Picking the row selected its word, so typing replaces it. The field takes 48 characters
        // and drops the 49th.
        dialog.Type(std::string(49, 'x'));
        EXPECT_EQ(dialog.Text("text"), std::string(48, 'x'));
        EXPECT_EQ(EnabledButtons(dialog), "&Add&Change");
    });
    EXPECT_EQ(Stored("lang_neutral"), "+alpha\n+beta\n");
}

TEST_F(EditDialogTest, ChangeAndDeleteTouchNoOtherWordAndNoOtherList)
{
    // Each case works on the first row of an English list. Changing "alpha" into the listed
    // "shared" leaves one "shared". "the" is known already and "unknown" is not a word that could
    // be excluded, so those two lists stay as they were.
    const struct {
        WordType list;
        const char* before;
        /// What the first row is changed into; null to delete it.
        const char* typed;
        const char* after;
    } cases[] = {
        // Words that are accepted, or refused, without their entry too.
        {kAddedWords, "+shared\n", nullptr, ""},
        {kAddedWords, "+Zork\n+zork\n", nullptr, "+zork\n"},
        {kExcludedWords, "-unknown\n", nullptr, ""},
        // Only the case changes.
        {kAddedWords, "+Zork\n", "zork", "+zork\n"},
        {kAddedWords, "+émile\n", "Émile", "+Émile\n"},
        {kExcludedWords, "-Color\n", "color", "-color\n"},
        {kExcludedWords, "-color\n", "Color", "-Color\n"},
        // The new word is listed already, or is not taken.
        {kAddedWords, "+alpha\n+shared\n", "shared", "+shared\n"},
        {kAddedWords, "+teh\n", "the", "+teh\n"},
        {kExcludedWords, "-color\n", "unknown", "-color\n"},
    };
    Store("lang_neutral", "+shared\n");
    for (const auto& [list, before, typed, after] : cases) {
        // Ends the speller of the previous case before its file is replaced, so that the dialog
        // works from what Store writes.
        SpellerTerm();
        Store("en_US", before);
        // The initializer is needed because C++17 does not let a lambda capture a structured
        // binding by its plain name.
        EditEnglish(list, [typed = typed](DialogDriver& dialog) {
            dialog.PickRow("wlst", 0);
            // For a deletion nothing is typed, so the entry keeps the word of the picked row.
            Enter(dialog, typed ? typed : "", typed ? "chng" : "remv");
        });
        EXPECT_EQ(Stored("en_US"), after) << before;
    }
    EXPECT_EQ(Stored("lang_neutral"), "+shared\n");
}

TEST_F(EditDialogTest, KeepsTheListWhenAWordIsRefusedOrCannotBeStored)
{
    std::vector<std::string> alerts;
    quilhost::AnswerAlertsWith([&](const quilhost::Alert& alert) {
        alerts.push_back(alert.message);
        return 1;
    });
    Store("lang_neutral", "+zork\n");
    Edit([](DialogDriver& dialog) {
        dialog.PickRow("wlst", 0);
        Enter(dialog, "単語", "1");
        // Tries the same refused word again, which brings the second alert.
        dialog.Click("chng");

        // From here on the file can be read but not written, so neither the change nor the
        // deletion may alter the rows.
        std::filesystem::permissions(FileOf("lang_neutral"), std::filesystem::perms::owner_read);
        Enter(dialog, "zorg", "chng");
        Enter(dialog, "zork", "remv");
        EXPECT_THAT(dialog.Rows("wlst"), ElementsAre("zork"));
    });
    // The handler refers to the local `alerts`, so it has to go before the test returns.
    quilhost::AnswerAlertsWith(nullptr);
    // Exactly the two refused words raise an alert; the two edits that could not be stored add
    // none.
    EXPECT_EQ(alerts, std::vector<std::string>(2, "Words must contain only roman characters."));
    EXPECT_EQ(Stored("lang_neutral"), "+zork\n");
}

TEST_F(EditDialogTest, OffersExcludedWordsOnlyForALanguage)
{
    Store("en_US", "+zork\n-color\n");
    ASSERT_TRUE(SpellerGet()->customDictionaryCreate(CQSText(u"Terms"), CQSText(), true));
    Edit([](DialogDriver& dialog) {
        EXPECT_FALSE(dialog.IsRowEnabled("lPop", kExcludedWords));
        dialog.PickRow("dPop", kEnglish);
        EXPECT_THAT(dialog.Rows("wlst"), ElementsAre("zork"));

        dialog.PickRow("lPop", kExcludedWords);
        EXPECT_THAT(dialog.Rows("wlst"), ElementsAre("color"));
        // While excluded words are shown, the rows that stand for no language are disabled. That
        // is why the test goes back to added words before it picks the custom dictionary.
        for (const int row : {kAllLanguages, kEnglish, kCustom})
            EXPECT_EQ(dialog.IsRowEnabled("dPop", row), row == kEnglish) << row;

        dialog.PickRow("lPop", kAddedWords);
        dialog.PickRow("dPop", kCustom);
        EXPECT_THAT(dialog.Rows("wlst"), IsEmpty());
        EXPECT_FALSE(dialog.IsRowEnabled("lPop", kExcludedWords));
    });
}

TEST_F(EditDialogTest, ComesBackWithItsDictionaryAndItsPlace)
{
    EditEnglish(kExcludedWords, [&](DialogDriver& dialog) {
        mDisplay.Xdotool({"search", "--name", "Edit Custom Dictionary", "windowmove", "30", "40"});
        // The move reaches the dialog some time after xdotool returns, so wait until the new top
        // has been saved.
        EXPECT_TRUE(
            dialog.WaitUntil([] { return QVAppGetPrefInt("Spelling", "EditDialogTop", 0) == 40; }));
        dialog.Press("Escape");
        EXPECT_FALSE(dialog.IsOpen());
    });
    Edit([](DialogDriver& dialog) {
        EXPECT_EQ(dialog.SelectedRow("dPop"), kEnglish);
        // The dictionary is remembered but the list is not: the dialog was closed on the excluded
        // words.
        EXPECT_EQ(dialog.SelectedRow("lPop"), kAddedWords);
        EXPECT_EQ(quilhost::Dialog::Running()->Bounds().left, 30);
    });
}

TEST_F(EditDialogTest, StartsWithACallersWord)
{
    // A word passed in by a caller is not cut like a typed one: all 49 characters appear, but Add
    // is disabled.
    for (const size_t length : {48, 49}) {
        const CEStr word = EStrNewFromUnits(std::u16string(length, u'x'));
        const auto user = [&](DialogDriver& dialog) {
            EXPECT_EQ(dialog.SelectedText("text"), std::string(length, 'x'));
            EXPECT_EQ(dialog.IsEnabled("1"), length == 48);
        };
        EXPECT_TRUE(DriveDialog([&] { EditDialogAdd(word); }, user));
    }
}

TEST_F(EditDialogTest, DoesNotOpenWithoutDictionaries)
{
    std::filesystem::remove_all(mInstalled);
    EXPECT_FALSE(DriveDialog([] { quilhost::ChooseMenuItem(kCommand); }, [](DialogDriver&) {}));
    EXPECT_FALSE(quilhost::FindMenuItem(kCommand)->enabled());
}

TEST_F(EditDialogTest, EditsMadeInTheProgramWithKeysAndClicksOutlastIt)
{
    // The controls of the other process cannot be asked for their places, so they are taken from
    // the same dialog opened here.
    std::map<std::string, QSRect> places;
    Edit([&](DialogDriver& dialog) {
        for (const char* id : {"wlst", "remv", "chng", "done"})
            places[id] = dialog.Bounds(id);
    });
    // Makes this process let go of its speller before the program edits the lists, so that StopsIn
    // later starts afresh.
    SpellerTerm();

    std::string script = "set -e";
    // Polls until a window with that title is visible, then focuses it. `title` is a regular
    // expression, and the script variable `window` that it sets is what click aims at, so a click
    // must follow a turnTo.
    const auto turnTo = [&](const std::string& title) {
        script += "; until window=$(xdotool search --onlyvisible --name '" + title +
                  "' 2>/dev/null); do sleep 0.1; done; xdotool windowfocus --sync $window" +
                  "; sleep 0.3";
    };
    const auto strike = [&](const std::string& keys) {
        script += "; xdotool key --delay 50 " + keys;
    };
    // Near the top left, where a list has its first row.
    const auto click = [&](const std::string& id) {
        script += "; xdotool mousemove --window $window " + std::to_string(places[id].left + 12) +
                  ' ' + std::to_string(places[id].top + 12) + " click 1 sleep 0.2";
    };
    turnTo("^quilhost$");
    strike("alt+e k e");
    turnTo("^Edit Custom Dictionary$");
    // Adds aaa, bbb and ccc. The first row is then deleted, which is aaa, and the new first row,
    // bbb, is changed into ddd. That leaves ccc and ddd.
    strike("a a a Return b b b Return c c c Return");
    click("wlst");
    click("remv");
    click("wlst");
    strike("d d d");
    click("chng");
    // To English in the first popup, and to its excluded words in the second.
    strike("shift+Tab shift+Tab Down Tab Down Tab c o l o r alt+a");
    click("done");
    turnTo("^quilhost$");
    // The program has to quit by itself, as ReadToEnd below waits for the end of its output.
    strike("ctrl+q");

    // The path arrives as $0, and exec puts the program in the shell's place, so Wait reports the
    // program's own exit code. Errors are joined to the output, so a single warning fails the
    // test.
    ChildProcess program({"sh", "-c", R"(exec "$0" 2>&1)", BuildFolder() / "bin/quilhost"});
    ASSERT_EQ(RunProgram({"sh", "-c", script}).exitCode, 0);
    EXPECT_EQ(program.ReadToEnd(), "");
    EXPECT_EQ(program.Wait(), 0);

    EXPECT_THAT(StopsIn("aaa bbb ccc ddd the color"), ElementsAre("aaa", "bbb", "color"));
}

} // namespace
