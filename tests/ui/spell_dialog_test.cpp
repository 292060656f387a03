/*
 * Works the spell check dialog as a user would, through its menu command and through its buffer
 * and RTF entry points. Those calls are modal, so each test hands DriveDialog a user function that
 * acts while the call is still running; what the call returns or commits is mostly checked
 * afterwards. A MemoryDomain stands in for a document's texts, as pages of strings, and keeps what
 * was changed apart from what was completed. Other tests make the host fail, raise or run out of
 * memory and check that text and host state survive.
 */
#include "ui/spell_dialog.h"

#include "common/string_ids.h"
#include "host/core/ledger.h"
#include "host/core/menus.h"
#include "host/core/plug_ins.h"
#include "host/core/provide.h"
#include "host/dialogs/dialog.h"
#include "host/documents/views.h"
#include "hostapi/active_document.h"
#include "hostapi/suites.h"
#include "spelling/speller.h"
#include "support/files.h"
#include "ui/framework/references.h"
#include "ui/spell_check/item_ids.h"
#include "ui/ui_fixture.h"

#include <quil/preferences.h>
#include <quil/window.h>
#include <quil/zdm_layout.h>

namespace {

using namespace test;
using testing::ElementsAre;
using testing::MatchesRegex;
using Pages = MemoryDomain::Pages;
using User = std::function<void(DialogDriver&)>;

constexpr char kCommand[] = "Spelling:Check Spelling";

class SpellDialogTest : public UITest {
protected:
    static void CheckDocument(const User& user)
    {
        // DriveDialog answers false when no dialog came up, so this also checks that the command
        // opened one.
        EXPECT_TRUE(DriveDialog([] { quilhost::ChooseMenuItem(kCommand); }, user));
    }

    /// Answers the text that comes back.
    static std::string CheckBuffer(const std::string& text, const User& user, QVDoc doc = nullptr)
    {
        const CQSText given(text.c_str(), CQSText::kUserInterface);
        HostBlock<char> corrected;
        // Starting from the failed value shows that the done value was written by the call.
        int16_t result = kSpellDialogFailed;
        EXPECT_TRUE(DriveDialog(
            [&] {
                corrected = SpellDialogCheckBuffer(doc, given.getString(nullptr, CQSText::kPDText),
                                                   &result, 0, nullptr);
            },
            user));
        EXPECT_EQ(result, kSpellDialogDone);
        // The corrected text comes back in the encoding it was given in, and has to be converted
        // before it is compared as UTF-8.
        return quilhost::Utf8Of(CQSText(corrected.get(), CQSText::kPDText));
    }

    static std::string Word(const DialogDriver& dialog) { return dialog.SelectedText("Text"); }

    // A suggestion that is not listed gives the number of rows, an index just past the last one.
    static int RowOf(const DialogDriver& dialog, const std::string& suggestion)
    {
        const std::vector<std::string> rows = dialog.Rows("alst");
        return int(std::ranges::find(rows, suggestion) - rows.begin());
    }

    static void ChangeTo(DialogDriver& dialog, const std::string& suggestion,
                         const char* button = "chng")
    {
        dialog.PickRow("alst", RowOf(dialog, suggestion));
        dialog.Click(button);
    }

    /// The first button's caption, then the ids of the others that are enabled.
    static std::string Buttons(const DialogDriver& dialog)
    {
        // The first button has one id but several captions: Start, Ignore, Undo Edit or Restart.
        // Its caption therefore tells which state the dialog is in.
        std::string buttons = dialog.Text("star");
        for (const std::string id : {"iAll", "chng", "cAll", "add"})
            buttons += dialog.IsEnabled(id) ? " " + id : "";
        return buttons;
    }

    // Checks what a dialog takes hold of while it runs: its id in the host's list, the active
    // document and the plug-in's resource context. Call it once the dialog has closed or failed to
    // open.
    static void ExpectNothingHeld()
    {
        EXPECT_FALSE(QVDialogIDListContains(spell_check::kLayout));
        EXPECT_EQ(GetActiveQVDoc(), quilhost::ActiveView());
        EXPECT_EQ(BWGetPluginRef()->resourceContext, BWGetPluginRef()->library);
    }
};

TEST_F(SpellDialogTest, WalksADocumentThroughEveryState)
{
    const MemoryDomain domain(
        {{"Fine.", "I recieve\r\nteh qqqqxxxxzzzzqqqq"}, {"A seperate page"}});
    CheckDocument([&](DialogDriver& dialog) {
        EXPECT_EQ(dialog.Text("stat"), "Ready to spell check comments and form fields.");
        EXPECT_EQ(Buttons(dialog), "Sta&rt");
        EXPECT_FALSE(dialog.IsEnabled("Text"));

        dialog.Click("star");
        EXPECT_EQ(dialog.Text("stat"), "Word not found: ");
        // A line break of two characters is shown as one, so positions in the shown text differ
        // from those in the domain's.
        EXPECT_EQ(dialog.Text("Text"), "I recieve\nteh qqqqxxxxzzzzqqqq");
        EXPECT_EQ(Word(dialog), "recieve");
        EXPECT_EQ(dialog.SelectedRow("alst"), 0);
        EXPECT_EQ(Buttons(dialog), "&Ignore iAll chng cAll add");

        ChangeTo(dialog, "receive");
        // A double click on a suggestion changes the word, just as picking the row and clicking
        // Change does.
        dialog.DoubleClickRow("alst", RowOf(dialog, "the"));
        EXPECT_EQ(domain.changed[0][1], "I receive\nthe qqqqxxxxzzzzqqqq");
        // The text has been changed but not completed, as one of its words is still waiting for an
        // answer.
        EXPECT_EQ(domain.completions, 0);
        EXPECT_THAT(dialog.Rows("alst"), ElementsAre("<No Suggestions>"));
        EXPECT_EQ(Buttons(dialog), "&Ignore iAll add");

        // A double click on the placeholder row must do nothing. Had it passed over the word, the
        // next click would ignore "seperate" and end the walk.
        dialog.DoubleClickRow("alst", 0);
        dialog.Click("star");
        EXPECT_EQ(domain.completed[0][1], "I receive\nthe qqqqxxxxzzzzqqqq");
        EXPECT_EQ(Word(dialog), "seperate");

        dialog.Click("star");
        EXPECT_EQ(dialog.Text("stat"), "Spell check complete.");
        EXPECT_EQ(dialog.Text("Text"), "");
        EXPECT_EQ(Buttons(dialog), "Resta&rt");
        EXPECT_FALSE(domain.record.flags & kSpellDomainStart);

        // A restart goes back to the first page. The changed words now pass, while the word
        // ignored once is found again.
        dialog.Click("star");
        EXPECT_EQ(Word(dialog), "qqqqxxxxzzzzqqqq");
        dialog.Click("1");
        EXPECT_FALSE(dialog.IsOpen());
    });
    // Only the text that was changed is completed; on the second page the word was merely ignored.
    EXPECT_EQ(domain.completions, 1);
    ExpectNothingHeld();
}

TEST_F(SpellDialogTest, SaysWhenNothingIsMisspelledAndWalksAgainOnEachRestart)
{
    MemoryDomain domain(Pages{{"All is well."}});
    CheckDocument([&](DialogDriver& dialog) {
        dialog.Click("star");
        // The second click restarts a finished walk, and the message must be the same as after the
        // first.
        dialog.Click("star");
        EXPECT_EQ(dialog.Text("stat"), "Spell check complete.  No misspellings found.");
        EXPECT_THAT(dialog.Rows("alst"), ElementsAre("<No Misspellings>"));

        // The restart asks the domain for its texts again, so it finds a word that was not there
        // before.
        domain.completed[0][0] = "Not any mroe.";
        dialog.Click("star");
        EXPECT_EQ(Word(dialog), "mroe");
    });
}

TEST_F(SpellDialogTest, IgnoreAllAndChangeAllHoldForTheDocument)
{
    const MemoryDomain domain({{"teh zork teh"}, {"zork and teh end"}});
    CheckDocument([](DialogDriver& dialog) {
        dialog.Click("star");
        // Two answers settle five words: Change All covers each "teh" and Ignore All each "zork",
        // on the second page as well.
        ChangeTo(dialog, "the", "cAll");
        dialog.Click("iAll");
        EXPECT_EQ(dialog.Text("stat"), "Spell check complete.");
    });
    EXPECT_EQ(domain.completed, (Pages{{"the zork the"}, {"zork and the end"}}));
    EXPECT_EQ(domain.changed, domain.completed);

    const User start = [](DialogDriver& dialog) { dialog.Click("star"); };
    // The buffer is checked for the same document, so both answers still hold in a new dialog, and
    // starting it is all the user does.
    EXPECT_EQ(CheckBuffer("zork teh", start, domain.document), "zork the");
}

TEST_F(SpellDialogTest, WithoutADocumentTheyHoldForTheRun)
{
    const auto user = [](DialogDriver& dialog) {
        dialog.Click("star");
        EXPECT_EQ(Word(dialog), "teh");
        ChangeTo(dialog, "the", "cAll");
        EXPECT_EQ(Word(dialog), "zork");
        dialog.Click("iAll");
        EXPECT_EQ(dialog.Text("stat"), "Spell check complete.");
    };
    // The second run must stop at "teh" and "zork" again, because answers given without a document
    // end with their run.
    for (int run = 0; run < 2; ++run)
        EXPECT_EQ(CheckBuffer("teh zork\rteh zork", user), "the zork\nthe zork");
}

TEST_F(SpellDialogTest, AddsAWordToTheChosenDictionaryAndRemembersThat)
{
    ISpeller& speller = *SpellerGet();
    const CQSText name(u"Jargon");
    ASSERT_TRUE(speller.customDictionaryCreate(name, CQSText(), true));

    CheckBuffer("zork blorple zork teh", [](DialogDriver& dialog) {
        const std::vector<std::string> rows = dialog.Rows("dPop");
        EXPECT_EQ(rows.front(), "All Languages");
        EXPECT_FALSE(dialog.IsRowEnabled("dPop", 1));
        EXPECT_EQ(rows.back(), "User: Jargon");
        EXPECT_EQ(dialog.SelectedRow("dPop"), 0);
        dialog.Click("star");
        // "zork" goes to the row selected at first, "All Languages". The dictionary is switched
        // before "blorple" is added.
        dialog.Click("add");
        dialog.PickRow("dPop", int(rows.size()) - 1);
        EXPECT_EQ(Word(dialog), "blorple");
        dialog.Click("add");
        // The second "zork" is passed over, since the word was added a moment ago.
        EXPECT_EQ(Word(dialog), "teh");
    });
    EXPECT_TRUE(speller.userDictContainsWord(speller.GetUserDict(name, kAnyDictionary),
                                             EStrNewFromUnits(u"blorple"), kAddedWords));
    // "zork" must be missing here, which shows that the first Add did not go to the dictionary
    // chosen later.
    EXPECT_FALSE(speller.userDictContainsWord(speller.GetUserDict(name, kAnyDictionary),
                                              EStrNewFromUnits(u"zork"), kAddedWords));

    // Only the language is stored, so the popup comes back with the language's own dictionary.
    CheckBuffer("text", [](DialogDriver& dialog) {
        EXPECT_EQ(dialog.Rows("dPop").at(dialog.SelectedRow("dPop")), "English (United States)");
    });
}

TEST_F(SpellDialogTest, KeepsAnEditByHandOnlyWhenChangeConfirmsIt)
{
    MemoryDomain domain(Pages{{}});
    // Alt+C and Return confirm the edit; Alt+D, Escape and Alt+U drop it.
    const struct {
        const char* key;
        const char* text;
    } cases[] = {
        {"<Alt>c", "é 😀 our wrod"}, {"Return", "é 😀 our wrod"}, {"<Alt>d", "é 😀 teh wrod"},
        {"Escape", "é 😀 teh wrod"}, {"<Alt>u", "é 😀 teh wrod"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        // Every case starts from the same text. The characters before the word differ in length
        // between UTF-8 and UTF-16, so an offset taken in the wrong unit would splice the edit
        // into the wrong place.
        domain.changed = domain.completed = {{"é 😀 teh wrod"}};
        CheckDocument([&](DialogDriver& dialog) {
            dialog.Click("star");
            // The misspelled word is selected, so typing replaces it: "teh" becomes "our".
            dialog.Type("our");
            EXPECT_EQ(Buttons(dialog), "&Undo Edit chng");

            dialog.Press(c.key);
            // Alt+D and Escape close the dialog, so only the committed text can be checked for
            // them.
            if (dialog.IsOpen()) {
                EXPECT_EQ(dialog.Text("Text"), c.text);
                EXPECT_EQ(dialog.Text("star"), "&Ignore");
            }
        });
        EXPECT_EQ(domain.completed[0][0], c.text);
        EXPECT_EQ(domain.changed, domain.completed);
    }
}

TEST_F(SpellDialogTest, UndoEditKeepsEarlierChangesAndAnEditWithoutEffectCommitsNothing)
{
    const MemoryDomain domain(Pages{{"one wrod", "teh wrod", "gone, gnoe"}});
    CheckDocument([&](DialogDriver& dialog) {
        dialog.Click("star");
        // Moving the caret leaves the text as it was, so Change has nothing to commit.
        dialog.Press("Left");
        dialog.Click("chng");
        dialog.Click("star");
        EXPECT_EQ(domain.completions, 0);

        ChangeTo(dialog, "the");
        dialog.Type("oops");
        // While an edit is open this button undoes it. "oops" goes, but the earlier change to
        // "the" stays.
        dialog.Click("star");
        EXPECT_EQ(dialog.Text("Text"), "the wrod");

        dialog.Click("star");
        // Deleting the whole text is an edit like any other, and Change commits the empty string.
        dialog.Press("<Control>a");
        dialog.Press("BackSpace");
        dialog.Click("chng");
    });
    EXPECT_EQ(domain.completed, (Pages{{"one wrod", "the wrod", ""}}));
}

TEST_F(SpellDialogTest, ChangesNothingWithoutASelectedSuggestion)
{
    const auto user = [](DialogDriver& dialog) {
        dialog.Click("star");
        const IZDMItem list = &dialog.ItemOf("alst");
        // With no row selected there is no replacement, so both buttons must leave the word and
        // the walk where they are.
        ZDMEntrySelect(ZDMListGetActiveEntry(list.GetList()), false);
        dialog.Click("chng");
        dialog.Click("cAll");
        EXPECT_EQ(Word(dialog), "teh");
    };
    EXPECT_EQ(CheckBuffer("teh end", user), "teh end");
}

TEST_F(SpellDialogTest, ChecksALongTextWholeAndSplicesAnEditBack)
{
    // Each line has 21 UTF-16 units, so one filler has 52,500 and the whole text more than
    // 105,000.
    const std::string filler = Repeated("A é 😀 door is open.\n", 2500);
    const auto user = [](DialogDriver& dialog) {
        dialog.Click("star");
        EXPECT_EQ(Word(dialog), "teh");
        EXPECT_TRUE(dialog.ShowsSelection("Text"));
        // The edit is made in the shown part but has to land in the whole text. It is five units
        // longer than "teh", so the place of "wrod" moves along with it.
        dialog.Type("the very");
        dialog.Click("chng");

        EXPECT_EQ(Word(dialog), "wrod");
        EXPECT_TRUE(dialog.ShowsSelection("Text"));
        ChangeTo(dialog, "word");
    };
    // Comparing inside EXPECT_TRUE keeps a failure from printing both long texts.
    EXPECT_TRUE(CheckBuffer(filler + "teh " + filler + "wrod", user) ==
                filler + "the very " + filler + "word");
}

TEST_F(SpellDialogTest, TellsAProcedureOfEachChangeWhateverItRaises)
{
    // The copy has one unit for the line break where the checked text has two. The offsets must
    // count it as one, so "wrod" begins at 4 and not at 5.
    std::u16string copy = u"teh\nwrod teh";
    const SpellTextChangeProc change = [](void*, QSText replacement, int32_t start, int32_t end,
                                          void* copy) -> QSBool {
        // The replacements are applied one after another, so each range must fit the copy as the
        // earlier calls left it.
        static_cast<std::u16string*>(copy)->replace(start, end - start,
                                                    quilhost::UnitsOf(replacement));
        // The procedure raises after doing its work. The dialog has to carry on and still report
        // the later changes.
        RaiseToCaller(kQSErrorGeneric);
    };

    int16_t result = kSpellDialogFailed;
    DriveDialog(
        [&] {
            result = SpellDialogCheckRTF(nullptr, nullptr, CQSText(u"teh\r\nwrod teh"), nullptr,
                                         change, &copy);
        },
        [](DialogDriver& dialog) {
            dialog.Click("star");
            ChangeTo(dialog, "the", "cAll");
            dialog.Type("big word");
            dialog.Click("chng");
        });
    EXPECT_EQ(result, kSpellDialogDone);
    EXPECT_EQ(copy, u"the\nbig word the");
}

TEST_F(SpellDialogTest, RefusesASecondDialog)
{
    CheckBuffer("text", [](DialogDriver&) {
        // These values are chosen so that a write by a refused call would show.
        bool ran = true;
        int16_t result = 7;
        EXPECT_FALSE(SpellDialog(nullptr, "text", nullptr, nullptr, &ran));
        EXPECT_FALSE(SpellDialogCheckBuffer(nullptr, "text", &result, 0, nullptr));
        EXPECT_EQ(
            SpellDialogCheckRTF(nullptr, nullptr, CQSText(u"text"), nullptr, nullptr, nullptr),
            kSpellDialogFailed);
        EXPECT_TRUE(ran);
        EXPECT_EQ(result, 7);
    });

    // Another plug-in's dialog of the same id.
    QVDialogIDListAppend(spell_check::kLayout);
    bool ran = true;
    SpellDialog(nullptr, "text", nullptr, nullptr, &ran);
    // Unlike the refusals above, this one does set the flag to false.
    EXPECT_FALSE(ran);
    EXPECT_TRUE(QVDialogIDListContains(spell_check::kLayout));
    // The refused call left the entry alone, so the test takes out what it appended; otherwise
    // later dialogs would be refused too.
    QVDialogIDListRemove(spell_check::kLayout);
}

TEST_F(SpellDialogTest, OutlivesADomainThatRaises)
{
    MemoryDomain domain(Pages{{"teh wrod"}});
    const SpellDomainProc raise = [](SpellCheckParam*) -> QSBool {
        RaiseToCaller(kQSErrorGeneric);
    };
    domain.record.changeProc = raise;
    CheckDocument([&](DialogDriver& dialog) {
        dialog.Click("star");
        ChangeTo(dialog, "the");
        dialog.Click("star");
        // The text is still completed with the change in it, although the procedure told of that
        // change raised.
        EXPECT_EQ(domain.completed[0][0], "the wrod");

        dialog.Click("star");
        // From here on, completing a text and fetching the next one raise as well, and the walk
        // must still come to its end.
        domain.record.completionProc = domain.record.getTextProc = raise;
        ChangeTo(dialog, "word");
        EXPECT_EQ(dialog.Text("stat"), "Spell check complete.");
    });
    ExpectNothingHeld();
}

TEST_F(SpellDialogTest, RestoresEverythingWhenTheDialogCannotBeBuilt)
{
    // This document is no longer in front once the next one opens, so a switch to it during the
    // call would have to be undone.
    const QVDoc behind = PdfBuilder().Open("behind.pdf");
    PdfBuilder().Open("front.pdf");
    quilhost::Provide(ZDMUITConversionRunModal, [](auto...) -> int32_t {
        throw quilhost::Error(kQSErrorGeneric, "no dialog");
    });

    // A call refused because a dialog is open leaves the result alone, as RefusesASecondDialog
    // shows. The failed value on the second attempt thus means that the first left no such mark
    // behind.
    for (int attempt = 0; attempt < 2; ++attempt) {
        int16_t result = kSpellDialogDone;
        EXPECT_FALSE(SpellDialogCheckBuffer(behind, "text", &result, 0, nullptr));
        EXPECT_EQ(result, kSpellDialogFailed);
        ExpectNothingHeld();
    }
}

TEST_F(SpellDialogTest, NeverGarblesATextWhenMemoryRunsOut)
{
    MemoryDomain domain(Pages{{"a teh b", "c wrod"}});
    CheckDocument([&](DialogDriver& dialog) {
        bool failed = true;
        // Each round lets a later allocation fail during the click on Change: the first, then the
        // second, and so on. The loop ends when the click finishes before reaching the chosen one.
        for (size_t allocation = 1; failed; ++allocation) {
            domain.changed = domain.completed = {{"a teh b", "c wrod"}};
            dialog.Click("star");
            quilhost::FailAllocation(allocation);
            dialog.Click("chng");
            // A failure still pending was never reached, so it is cleared below before it can hit
            // another step.
            failed = !quilhost::AllocationFailurePending();
            quilhost::FailAllocation(0);

            // Whatever the dialog shows now, a further change must fit the text that it goes to.
            dialog.Click("chng");
            // Ignoring whatever is left brings the walk to its end, ready for the next round to
            // restart it.
            while (dialog.Text("star") != "Resta&rt")
                dialog.Click("star");
            // Each word may be the old or the new one, depending on where memory ran out, but
            // never a mixture or in the wrong place.
            EXPECT_THAT(domain.completed[0],
                        ElementsAre(MatchesRegex("a (teh|the) b"), MatchesRegex("c (wrod|word)")))
                << allocation;
        }
    });
}

TEST_F(SpellDialogTest, EnablesAndNamesItsCommandByTheDomainThatApplies)
{
    // Without a registered domain there is nothing to check.
    EXPECT_FALSE(SpellDialogEnabled());

    const CQSText title(u"In &Notes...");
    MemoryDomain domain(Pages{{}});
    domain.record.menuTitle = title;
    EXPECT_TRUE(SpellDialogEnabled());
    // The title is looked at after SpellDialogEnabled has run with the domain in place, and must
    // be the domain's own.
    EXPECT_EQ(quilhost::FindMenuItem(kCommand)->title, "In &Notes...");

    domain.record.flags = 0;
    EXPECT_FALSE(SpellDialogEnabled());
}

TEST_F(SpellDialogTest, TurnsItsCommandOffOnceItFindsNoDictionary)
{
    // The speller is shut down first, so that its next start looks for dictionaries in the empty
    // folder set below.
    SpellerTerm();
    const std::filesystem::path empty = test::HomeFolder() / "no dictionaries";
    std::filesystem::create_directories(empty);
    setenv("DICPATH", empty.c_str(), 1);
    const MemoryDomain domain({{"wrod"}});

    // No dialog opens, hence the false answer. The command then stays off although the domain
    // still has text to check.
    EXPECT_FALSE(DriveDialog([] { quilhost::ChooseMenuItem(kCommand); }, [](DialogDriver&) {}));
    EXPECT_FALSE(SpellDialogEnabled());
    // The variable belongs to the whole process and would hide the dictionaries from later tests.
    unsetenv("DICPATH");
}

TEST_F(SpellDialogTest, ComesBackWhereItWasMovedTo)
{
    CheckBuffer("text", [&](DialogDriver& dialog) {
        mDisplay.Xdotool({"search", "--name", "Check Spelling", "windowmove", "30", "40"});
        // The move reaches the dialog some time after the command, so the test waits for the
        // stored top before it closes the dialog.
        EXPECT_TRUE(dialog.WaitUntil(
            [] { return QVAppGetPrefInt("Spelling", "SpellDialogTop", 0) == 40; }));
    });
    CheckBuffer("text", [](DialogDriver&) {
        const QSRect bounds = quilhost::Dialog::Running()->Bounds();
        EXPECT_EQ(bounds.left, 30);
        EXPECT_EQ(bounds.top, 40);
    });
}

TEST_F(SpellDialogTest, ComesBackOnTheScreenFromAPlaceOffIt)
{
    // The extremes would overflow 32 bits if a width or height were simply added to them. The last
    // place is off the screen in one direction only.
    const std::pair<int32_t, int32_t> places[] = {
        {-2000000000, 100000}, {INT32_MAX, INT32_MAX}, {INT32_MIN, 40}, {30, -5000}};
    for (const auto& [left, top] : places) {
        SCOPED_TRACE(std::to_string(left) + ", " + std::to_string(top));
        QVAppSetPrefInt("Spelling", "SpellDialogLeft", left);
        QVAppSetPrefInt("Spelling", "SpellDialogTop", top);
        CheckBuffer("text", [](DialogDriver&) {
            const QSRect bounds = quilhost::Dialog::Running()->Bounds();
            // Only the top left corner is held to the screen here, not the whole dialog.
            EXPECT_THAT(bounds.left,
                        testing::AllOf(testing::Ge(0), testing::Lt(VirtualDisplay::kWidth)));
            EXPECT_THAT(bounds.top,
                        testing::AllOf(testing::Ge(0), testing::Lt(VirtualDisplay::kHeight)));
        });
    }
}

TEST_F(SpellDialogTest, IsWorkedWithRealKeyStrokes)
{
    const MemoryDomain domain({{"I recieve zork mail"}, {"zork wrod and wrnog"}});
    CheckDocument([&](DialogDriver& dialog) {
        const auto strike = [&](const std::vector<std::string>& input,
                                const std::string& nextWord) {
            mDisplay.Xdotool(input);
            EXPECT_TRUE(dialog.WaitUntil([&] { return Word(dialog) == nextWord; })) << nextWord;
        };
        // Real keys go to the window that has the focus, so nothing is sent until the dialog is
        // active.
        ASSERT_TRUE(dialog.WaitUntil([&] { return gtk_window_is_active(dialog.Window()); }));
        strike({"key", "Return"}, "recieve");
        // The mnemonic of a button that is not there types nothing, and neither does Tab.
        mDisplay.Xdotool({"key", "alt+u", "Tab", "Tab", "Tab", "Down"});
        EXPECT_TRUE(dialog.WaitUntil([&] { return dialog.SelectedRow("alst") == 1; }));
        // Up returns to the first suggestion, "receive", and Alt+C changes the word to it.
        strike({"key", "Up", "alt+c"}, "zork");
        // Alt+N ignores every "zork", so the one that opens the second page is passed over as
        // well.
        strike({"key", "alt+n"}, "wrod");
        mDisplay.Xdotool({"type", "Words"});
        strike({"key", "Return"}, "wrnog");
        mDisplay.Xdotool({"key", "Escape"});
        EXPECT_TRUE(dialog.WaitUntil([&] { return !dialog.IsOpen(); }));
    });
    // Escape closes the dialog at "wrnog", before the walk is over. The change already confirmed
    // on that page is committed all the same.
    EXPECT_EQ(domain.completed, (Pages{{"I receive zork mail"}, {"zork Words and wrnog"}}));
}

} // namespace
