/*
 * Drives the Spelling page of the preferences window as a user would, then reads the outcome back
 * from the stored preferences, the "Spell" table, the script object `spell` and the reopened page.
 * The fixture installs a tiny English and a tiny German dictionary, so whether "house" or "Haus"
 * is accepted tells which languages take part in a check. A test opens the window with
 * OpenPreferences, changes rows through the DialogDriver and saves with PressOK, or writes the
 * order itself with StoreOrder. Stored preferences, the speller's current language and the order
 * the table works from are shared state that can disagree, which is why RemakePage and
 * SpellerHFTReset appear between steps. The last test repeats the main path with two runs of the
 * real program.
 */
#include "ui/spell_prefs.h"

#include "common/preference_section.h"
#include "common/values/cabinet.h"
#include "common/values/common_prefs.h"
#include "host/core/events.h"
#include "host/core/ledger.h"
#include "host/dialogs/color_well.h"
#include "host/dialogs/display.h"
#include "host/script/scripts.h"
#include "host/text/pd_text.h"
#include "host/text/texts.h"
#include "host/values/preferences.h"
#include "host/window/preferences_window.h"
#include "hostapi/atoms.h"
#include "services/speller_hft.h"
#include "spelling/dictionary_flags.h"
#include "spelling/speller.h"
#include "support/documents.h"
#include "support/files.h"
#include "support/other_process.h"
#include "ui/spell_prefs/panel.h"
#include "ui/ui_fixture.h"

#include <quil/application.h>
#include <quil/preferences.h>
#include <quil/spell.h>

#include <sys/resource.h>
#include <unistd.h>

#include <array>
#include <fstream>
#include <map>
#include <sstream>

HFT TableOf(SpellTable)
{
    // Looked up at the first call and kept for the rest of the process, so the host must offer the
    // table before anything here calls through it.
    static const HFT table = FindHostTable(AtomFromString(SpellTableName), SpellTableVersion);
    return table;
}

namespace {

using namespace test;
using quilhost::PreferencesWindow;
using testing::ElementsAre;
using testing::IsEmpty;
using User = std::function<void(PreferencesWindow&, DialogDriver&)>;

// The names as the page lists them; LanguageOf turns the same strings into language numbers.
constexpr char kEnglish[] = "English (United States)";
constexpr char kGerman[] = "German (Germany)";
// The colour the preferences yield while none has been stored. Components are fixed-point numbers,
// kQSFixedOne being full strength.
constexpr PDColorValueRec kRed{kPDColorRGB, {kQSFixedOne, 0, 0, 0}};
constexpr PDColorValueRec kBlue{kPDColorRGB, {0, 0, kQSFixedOne, 0}};

// A row reads as a four-character mark followed by the name, so the name starts at index 4.
std::string Checked(const char* name)
{
    return std::string("<X> ") + name;
}

std::string Unchecked(const char* name)
{
    return std::string("< > ") + name;
}

/// The space and the three components that RGB uses.
std::array<int32_t, 4> Components(const PDColorValueRec& color)
{
    return {color.space, color.value[0], color.value[1], color.value[2]};
}

/// Opens the window from the menu and hands it to `use` with its first page. Answers whether it
/// showed a page.
bool OpenPreferences(const User& use)
{
    // The driver refers to the page shown at that moment and lives as long as the callback, so
    // `use` must not keep it.
    return DrivePreferences([&](PreferencesWindow& window) {
        DialogDriver page(*window.ShownPage());
        use(window, page);
    });
}

// Goes through the button itself, so its click handler runs as it does for a user, and expects the
// window to be closed once things have settled. For tests that expect the save to go through.
void PressOK(PreferencesWindow& window)
{
    gtk_button_clicked(GTK_BUTTON(window.OKButton()));
    DialogDriver::Settle();
    EXPECT_FALSE(window.IsOpen());
}

/// What a script logs of `expression`, as JSON.
std::string ScriptAnswer(const std::string& expression)
{
    // Declared before the context, which writes to it, and read after the context is closed.
    std::ostringstream console;
    KVContext context = quilhost::OpenContext({nullptr, true, &console});
    quilhost::RunScript(context, "console.log(JSON.stringify(" + expression + "))", "answer.js");
    quilhost::CloseContext(context);
    const std::string line = console.str();
    // Drops the newline that ends the logged line, so "null\n" becomes "null". With nothing logged
    // the length wraps round, substr caps it, and the answer is empty.
    return line.substr(0, line.size() - 1);
}

/// What a script reads as the user's order.
std::string LanguageOrder()
{
    // Compact JSON with locale names, such as ["de_DE","en_US"], the language that checks first in
    // front.
    return ScriptAnswer("spell.languageOrder");
}

/// What a script's `spell.checkWord` says of a word, without naming a dictionary.
std::string ScriptChecks(const std::string& word)
{
    // The answer is null for an accepted word and an array for a refused one. The word goes
    // between single quotes as it is, so it must hold neither a quote nor a backslash.
    return ScriptAnswer("spell.checkWord('" + word + "')");
}

/// Leaves this process room for `more` bytes beyond the address space it has.
void LimitAddressSpace(size_t more)
{
    // The first figure in statm is the size of the whole address space, counted in pages.
    size_t pages = 0;
    std::ifstream("/proc/self/statm") >> pages;
    // For example, 50000 pages of 4096 bytes are 204800000 bytes; with 268435456 more the limit
    // becomes 473235456.
    const rlim_t room = pages * size_t(sysconf(_SC_PAGESIZE)) + more;
    // Soft and hard limit are both lowered, and an ordinary process cannot raise the hard one
    // again. Callers therefore do this in a process of its own.
    const rlimit limit{room, room};
    ASSERT_EQ(setrlimit(RLIMIT_AS, &limit), 0);
}

/// What the "Spell" table says of a word, without naming a dictionary.
bool Accepts(const std::string& word, QVDoc doc = nullptr)
{
    // With the zero that c_str() adds, the text ends in two zero bytes, which closes a text of
    // two-byte units as well as one of single bytes.
    const std::string text = quilhost::PDTextFromUtf8(word) + '\0';
    return SpellCheckWord(doc, text.c_str(), nullptr, 0, nullptr, nullptr);
}

// Asks the speller for the number behind a displayed name, so the dictionary has to be installed
// at the time. On failure the test is marked as failed and the answer is 0.
uint16_t LanguageOf(const char* name)
{
    uint16_t language = 0;
    EXPECT_TRUE(SpellerGet()->GetLanguageID(CQSText(name, CQSText::kUserInterface), &language,
                                            kAnyDictionary));
    return language;
}

// Reads the preference directly, past the page and the speller. The list is empty when no order
// has been stored, which the tests use to tell "nothing saved" from an order with one language.
std::vector<int32_t> StoredOrder()
{
    std::vector<int32_t> languages;
    if (const OwnedCab cabinet{QVAppGetPrefCab(kPreferenceSection, "DictionaryOrderID")}) {
        CAgg order;
        QSCab2CAgg(order, cabinet.get());
        for (CAgg& element : order.toVector())
            languages.push_back(element.toQSInt32());
    }
    return languages;
}

// Writes what a save would write, but neither changes the speller's current language nor tells the
// table. Follow it with SpellerHFTReset or RemakePage where the next check has to use the new
// order.
void StoreOrder(const std::vector<int32_t>& languages)
{
    CAgg order;
    for (const int32_t language : languages)
        order.toVector().emplace_back(language);
    QVAppSetPrefCab(kPreferenceSection, "DictionaryOrderID", CAgg2QSCab(order));
}

/// A page made anew, which has only the host's preferences to go by.
void RemakePage()
{
    // The old page has to go before a new one is made. The reset then makes the next check read
    // the stored order instead of going on with the one it had, much as after a restart.
    termSpellPrefs();
    initSpellPrefs();
    SpellerHFTReset();
}

// Gives the tests two dictionaries in a folder of their own. A test may add files to the folder or
// remove it before it opens the window.
class SpellPrefsTest : public UITest {
protected:
    SpellPrefsTest()
    {
        // The affix file has no rules, so no other forms are derived from the listed words. The
        // first line of a .dic file is its word count.
        WriteFile(mInstalled / "en_US.aff", "SET UTF-8\n");
        WriteFile(mInstalled / "en_US.dic", "2\nhouse\nthe\n");
        WriteFile(mInstalled / "de_DE.aff", "SET UTF-8\n");
        WriteFile(mInstalled / "de_DE.dic", "2\nHaus\ndas\n");
        // Set in the constructor, hence before SetUp and the test body, so that the speller finds
        // this folder when it looks for dictionaries.
        setenv("DICPATH", mInstalled.c_str(), 1);
    }

    // Takes away the function a test may have set to answer colour choices, so that it does not
    // answer in the next test.
    ~SpellPrefsTest() override { quilhost::AnswerColorChoicesWith(nullptr); }

    static PDColorValueRec WellColor(const DialogDriver& page)
    {
        return quilhost::ColorWellOf(page.ItemOf("ucol"))->Color();
    }

    // Joins the captions of the enabled buttons in the fixed order up, down, check, uncheck.
    // "&DownU&nCheck" thus means that Down and UnCheck can be clicked and the other two cannot.
    static std::string EnabledButtons(const DialogDriver& page)
    {
        std::string captions;
        for (const char* id : {"ubut", "dbut", "sbut", "unbt"})
            captions += page.IsEnabled(id) ? page.Text(id) : "";
        return captions;
    }

    // Initialised before the constructor body runs, which already writes into it.
    const std::filesystem::path mInstalled = HomeFolder() / "installed";
};

TEST_F(SpellPrefsTest, GermanCheckedAndMovedUpLeadsTheCheckAtOnceAndAfterARestart)
{
    // Before anything is stored, English alone takes part, though both dictionaries are installed.
    EXPECT_FALSE(Accepts("Haus"));
    EXPECT_EQ(LanguageOrder(), R"(["en_US"])");

    EXPECT_TRUE(OpenPreferences([](PreferencesWindow& window, DialogDriver& page) {
        EXPECT_THAT(window.PageNames(), ElementsAre("Spelling"));
        EXPECT_THAT(page.Rows("main"), ElementsAre(Checked(kEnglish), Unchecked(kGerman)));
        EXPECT_EQ(page.SelectedRow("main"), 0);
        // The first row cannot go up, and a checked row offers UnCheck instead of Check.
        EXPECT_EQ(EnabledButtons(page), "&DownU&nCheck");

        // The first click lands on the check mark and toggles the row without selecting it; the
        // second selects it, which the Up button needs.
        page.PickRow("main", 1, 10);
        page.PickRow("main", 1);
        EXPECT_EQ(EnabledButtons(page), "&UpU&nCheck");
        page.Click("ubut");
        EXPECT_THAT(page.Rows("main"), ElementsAre(Checked(kGerman), Checked(kEnglish)));
        // The selection goes with the moved row, so it is on row 0 now and Up is disabled again.
        EXPECT_EQ(page.SelectedRow("main"), 0);
        EXPECT_EQ(EnabledButtons(page), "&DownU&nCheck");
        PressOK(window);
    }));

    // Asked of the speller, since the stored order holds language numbers, not names.
    const std::vector<int32_t> germanFirst{LanguageOf(kGerman), LanguageOf(kEnglish)};
    // Compares the places that have to agree after a save: the preference, the script's view, an
    // actual check and the speller's current language.
    const auto expectGermanFirst = [&] {
        EXPECT_EQ(StoredOrder(), germanFirst);
        EXPECT_EQ(LanguageOrder(), R"(["de_DE","en_US"])");
        EXPECT_TRUE(Accepts("Haus"));
        EXPECT_EQ(SpellerGet()->GetLanguageID(), LanguageOf(kGerman));
    };
    expectGermanFirst();
    // The first language of the order is stored a second time, by itself, as the default.
    EXPECT_EQ(QVAppGetPrefInt(kPreferenceSection, "DictionaryDefaultID", 0), germanFirst[0]);

    // The same expectations once more, now that the page has nothing but the preferences to start
    // from.
    RemakePage();
    expectGermanFirst();
    EXPECT_TRUE(OpenPreferences([](PreferencesWindow&, DialogDriver& page) {
        EXPECT_THAT(page.Rows("main"), ElementsAre(Checked(kGerman), Checked(kEnglish)));
    }));
    // Looking at the page without pressing OK leaves the order as it was.
    EXPECT_EQ(StoredOrder(), germanFirst);
}

TEST_F(SpellPrefsTest, TheUnderlineAndItsColourComeBackAndCancelStoresNothing)
{
    // Stands in for the user in the colour dialog: whatever colour is offered, the answer is blue.
    quilhost::AnswerColorChoicesWith([](const PDColorValueRec&) { return kBlue; });
    // The colour comes first, because clearing the box disables the well and it would take no
    // click afterwards.
    const auto change = [](DialogDriver& page) {
        page.Click("ucol");
        EXPECT_EQ(Components(WellColor(page)), Components(kBlue));
        page.Click("box1");
        // Only Save stores it, but the well follows at once.
        EXPECT_FALSE(page.IsEnabled("ucol"));
        EXPECT_FALSE(page.IsEnabled("txt1"));
        page.Click("dbut");
    };

    EXPECT_TRUE(OpenPreferences([&](PreferencesWindow& window, DialogDriver& page) {
        change(page);
        window.PressCancel();
    }));
    const auto expectStored = [](bool underline, const PDColorValueRec& color) {
        CCommonPrefs preferences;
        // Starts as the opposite of what is expected, so a Get that writes nothing fails the test
        // instead of passing by chance.
        QSBool storedUnderline = !underline;
        PDColorValueRec storedColor{};
        preferences.Get(kPIPrefSpellUnderline, &storedUnderline);
        preferences.Get(kPIPrefSpellColor, &storedColor);
        EXPECT_EQ(storedUnderline, underline);
        EXPECT_EQ(Components(storedColor), Components(color));
    };
    // After Cancel the values are those of an untouched profile: underlined, in red, and with no
    // order.
    expectStored(true, kRed);
    EXPECT_THAT(StoredOrder(), IsEmpty());

    EXPECT_TRUE(OpenPreferences([&](PreferencesWindow& window, DialogDriver& page) {
        EXPECT_TRUE(page.IsChecked("box1"));
        EXPECT_EQ(Components(WellColor(page)), Components(kRed));
        EXPECT_THAT(page.Rows("main"), ElementsAre(Checked(kEnglish), Unchecked(kGerman)));
        change(page);
        PressOK(window);
    }));
    expectStored(false, kBlue);
    // Reads the same setting by section and key. The default given is true, so false can only come
    // from what was stored.
    EXPECT_FALSE(QVAppGetPrefBool("PICommonPrefs", "SpellingUnderline", true));

    RemakePage();
    EXPECT_TRUE(OpenPreferences([](PreferencesWindow&, DialogDriver& page) {
        EXPECT_FALSE(page.IsChecked("box1"));
        EXPECT_FALSE(page.IsEnabled("ucol"));
        EXPECT_EQ(Components(WellColor(page)), Components(kBlue));
        // English was moved below German before the save, yet it is first again: the order stores
        // checked languages, and the unchecked ones are listed after them.
        EXPECT_THAT(page.Rows("main"), ElementsAre(Checked(kEnglish), Unchecked(kGerman)));
    }));
}

TEST_F(SpellPrefsTest, UpAndDownMoveOnlyASelectedRowAndNotPastEitherEnd)
{
    // Added before the window opens, so the page has the rows English, French and German, and with
    // them a middle row that can move either way.
    WriteFile(mInstalled / "fr_FR.aff", "SET UTF-8\n");
    WriteFile(mInstalled / "fr_FR.dic", "1\nmaison\n");
    const struct {
        int selected;
        const char* button;
        /// The languages' first letters, top to bottom, afterwards.
        const char* rows;
    } cases[] = {
        {-1, "ubut", "EFG"}, {-1, "dbut", "EFG"}, {0, "ubut", "EFG"},
        {2, "dbut", "EFG"},  {1, "ubut", "FEG"},  {1, "dbut", "EGF"},
    };
    EXPECT_TRUE(OpenPreferences([&](PreferencesWindow&, DialogDriver& page) {
        const IZDMList list = IZDMItem(&page.ItemOf("main")).GetList();
        for (const auto& [selected, button, rows] : cases) {
            const std::vector<std::string> before = page.Rows("main");
            // The window opens with a row selected, so the case without a selection has to clear
            // it first.
            if (selected < 0)
                ZDMEntrySelect(ZDMListIndexSelectedEntry(list, 0), false);
            else
                page.PickRow("main", selected);
            // As the button would, also where it is disabled and takes no click.
            page.ItemOf(button).Notify(kZDMNotifyUserChanged);

            std::string firstLetters;
            // Index 4 is the first letter after the mark, so "< > French" gives F, and the three
            // rows together read EFG.
            for (const std::string& row : page.Rows("main"))
                firstLetters += row.at(4);
            EXPECT_EQ(firstLetters, rows) << selected << button;
            // A row that moved is still selected, so the opposite button takes it back: FEG after
            // Up returns to EFG after Down. The next case then starts from the same order.
            if (firstLetters != "EFG")
                page.ItemOf(button == std::string("ubut") ? "dbut" : "ubut")
                    .Notify(kZDMNotifyUserChanged);
        }
    }));
}

TEST_F(SpellPrefsTest, ARowIsToggledLeftOfItsNameOrByTheSpaceKey)
{
    EXPECT_TRUE(OpenPreferences([](PreferencesWindow&, DialogDriver& page) {
        // The border lies at x = 20: from there on a click selects the row, and at 19 it toggles
        // the row.
        page.PickRow("main", 1, 20);
        EXPECT_EQ(page.SelectedRow("main"), 1);
        EXPECT_EQ(page.Rows("main").at(1), Unchecked(kGerman));
        EXPECT_EQ(EnabledButtons(page), "&Up&Check");

        page.PickRow("main", 1, 19);
        EXPECT_EQ(page.Rows("main").at(1), Checked(kGerman));
        EXPECT_EQ(EnabledButtons(page), "&UpU&nCheck");
        // A click on the mark toggles the row under it, not the selected one, and leaves the
        // selection on German.
        page.PickRow("main", 0, 19);
        EXPECT_EQ(page.SelectedRow("main"), 1);
        EXPECT_EQ(page.Rows("main").at(0), Unchecked(kEnglish));

        // The space key and the buttons act on the selected row, which is still German.
        page.Press("space");
        EXPECT_EQ(page.Rows("main").at(1), Unchecked(kGerman));
        page.Click("sbut");
        EXPECT_EQ(page.Rows("main").at(1), Checked(kGerman));
    }));
}

TEST_F(SpellPrefsTest, ALanguageCheckedOrUncheckedCountsFromTheNextCheck)
{
    // A document without an order of its own is checked with the user's, where English stays first.
    QVDoc doc = PdfBuilder().Open();
    // German is checked or unchecked in place below English, so the current language stays the
    // same and the new order has to reach the check without help from a change of language.
    const auto saveWithGerman = [](const char* button, const std::string& row) {
        return OpenPreferences([&](PreferencesWindow& window, DialogDriver& page) {
            page.PickRow("main", 1);
            page.Click(button);
            EXPECT_THAT(page.Rows("main"), ElementsAre(Checked(kEnglish), row));
            PressOK(window);
        });
    };
    // Checked twice, so that whatever the first check leaves behind for later ones is in place
    // when the save changes the order.
    EXPECT_FALSE(Accepts("Haus", doc));
    EXPECT_FALSE(Accepts("Haus", doc));
    ASSERT_TRUE(saveWithGerman("sbut", Checked(kGerman)));
    EXPECT_TRUE(Accepts("Haus", doc));
    EXPECT_TRUE(Accepts("house", doc));
    ASSERT_TRUE(saveWithGerman("unbt", Unchecked(kGerman)));
    EXPECT_FALSE(Accepts("Haus", doc));
    // Adding and removing a second language has not touched the current one.
    EXPECT_EQ(SpellerGet()->GetLanguageID(), LanguageOf(kEnglish));
}

TEST_F(SpellPrefsTest, AStoredOrderCountsFromTheCheckAfterTheTableIsReset)
{
    // A save less its change of the current language, which the table would learn of by itself.
    QVDoc doc = PdfBuilder().Open();
    EXPECT_FALSE(Accepts("Haus", doc));
    EXPECT_TRUE(Accepts("house", doc));
    // Leaves English out altogether, so after the reset the two words swap their answers.
    StoreOrder({LanguageOf(kGerman)});
    SpellerHFTReset();
    EXPECT_TRUE(Accepts("Haus", doc));
    EXPECT_FALSE(Accepts("house", doc));
}

// A stored order holds a key for each of its places; one damaged key is passed over, and the rest
// of the order still counts, at every check and without asking for gigabytes.
TEST_F(SpellPrefsTest, ADamagedKeyInTheStoredOrderIsPassedOver)
{
    // The numbers are read as places in a list. If 50000000 set its size, 50000001 places of eight
    // bytes would take about 400 MB, more than the 256 MiB allowed below.
    QVDoc doc = PdfBuilder().Open();
    for (const char* damaged : {"2000000000", "50000000"}) {
        SCOPED_TRACE(damaged);
        OwnedCab order(QSCabNew());
        QSCabPutInt(order.get(), "0", LanguageOf(kGerman));
        // English stands under the damaged key, so "house" being refused shows that the key was
        // passed over and not taken for a later place.
        QSCabPutInt(order.get(), damaged, LanguageOf(kEnglish));
        // The preferences take the cabinet over; release() keeps OwnedCab from destroying it as
        // well.
        QVAppSetPrefCab(kPreferenceSection, "DictionaryOrderID", order.release());
        SpellerHFTReset();
        // The limit cannot be lifted again, so it is set in a process that ends with the block,
        // and the next key starts without one.
        InAnotherProcess([&] {
            LimitAddressSpace(size_t{256} << 20);
            // Repeated because a later check may take another way than the first, for instance
            // with an order it already has.
            for (int time = 0; time < 3; ++time) {
                EXPECT_TRUE(Accepts("Haus", doc));
                EXPECT_FALSE(Accepts("house", doc));
                EXPECT_EQ(ScriptChecks("Haus"), "null");
                EXPECT_THAT(ScriptChecks("house"), testing::StartsWith("["));
            }
        });
    }
}

TEST_F(SpellPrefsTest, WithEveryRowUncheckedSaveKeepsTheCurrentLanguageAlone)
{
    // 99 stands for a language with no dictionary installed, and the page shows no row for it.
    StoreOrder({LanguageOf(kGerman), 99});
    // StoreOrder does not change the current language, which this test needs to be German.
    ASSERT_TRUE(SpellerGet()->SetLanguageID(LanguageOf(kGerman)));
    RemakePage();
    EXPECT_TRUE(OpenPreferences([](PreferencesWindow& window, DialogDriver& page) {
        EXPECT_THAT(page.Rows("main"), ElementsAre(Checked(kGerman), Unchecked(kEnglish)));
        // German goes below English before it is unchecked. The save therefore has to choose the
        // current language, not the top row, for the order stored below to come out as German.
        page.Click("dbut");
        page.Click("unbt");
        EXPECT_THAT(page.Rows("main"), ElementsAre(Unchecked(kEnglish), Unchecked(kGerman)));
        PressOK(window);
    }));
    EXPECT_EQ(StoredOrder(), std::vector<int32_t>{LanguageOf(kGerman)});
    EXPECT_TRUE(OpenPreferences([](PreferencesWindow&, DialogDriver& page) {
        EXPECT_THAT(page.Rows("main"), ElementsAre(Checked(kGerman), Unchecked(kEnglish)));
    }));
}

TEST_F(SpellPrefsTest, ALanguageStoredTwiceKeepsItsFirstPlace)
{
    const std::vector<int32_t> germanFirst{LanguageOf(kGerman), LanguageOf(kEnglish)};
    // The order is German, English, German. The page lists German once, at its first place, and
    // saving writes the order back without the repeat.
    StoreOrder({germanFirst[0], germanFirst[1], germanFirst[0]});
    EXPECT_TRUE(OpenPreferences([](PreferencesWindow& window, DialogDriver& page) {
        EXPECT_THAT(page.Rows("main"), ElementsAre(Checked(kGerman), Checked(kEnglish)));
        PressOK(window);
    }));
    EXPECT_EQ(StoredOrder(), germanFirst);
}

TEST_F(SpellPrefsTest, WithoutDictionariesThePageIsEmptyAndStoresNoOrder)
{
    // Removed before the window opens, so the page finds no languages. Its other settings still
    // have to work, hence the click on the underline box and the save.
    std::filesystem::remove_all(mInstalled);
    EXPECT_TRUE(OpenPreferences([](PreferencesWindow& window, DialogDriver& page) {
        EXPECT_THAT(page.Rows("main"), IsEmpty());
        EXPECT_EQ(EnabledButtons(page), "");
        page.Click("box1");
        PressOK(window);
    }));
    EXPECT_THAT(StoredOrder(), IsEmpty());
    EXPECT_FALSE(QVAppGetPrefBool("PICommonPrefs", "SpellingUnderline", true));
}

TEST_F(SpellPrefsTest, TheStoredOrderIsHandedOnWithoutLanguagesThatLackADictionary)
{
    struct Call {
        std::string name;
        uint16_t language;
        bool checked;
        // Lets ElementsAre compare whole calls.
        bool operator==(const Call&) const = default;
    };
    std::vector<Call> calls;
    // Captures nothing, so it can be passed as a plain function; the list comes in through `data`.
    // Returning false asks for the next language, true ends the enumeration.
    const auto collect = [](const CQSText& name, uint16_t language, bool checked, void* data) {
        static_cast<std::vector<Call>*>(data)->push_back(
            {quilhost::Utf8Of(name), language, checked});
        return false;
    };
    const auto stop = [](const CQSText& name, uint16_t language, bool checked, void* data) {
        static_cast<std::vector<Call>*>(data)->push_back(
            {quilhost::Utf8Of(name), language, checked});
        return true;
    };
    // Both numbers are asked for before the speller is taken down further on.
    const uint16_t german = LanguageOf(kGerman);
    const uint16_t english = LanguageOf(kEnglish);

    // With no order stored there is nothing to hand on, and the answer is false, as for an
    // enumeration that ran to its end.
    EXPECT_FALSE(EnumUserDictionaryOrder(collect, &calls));
    EXPECT_THAT(calls, IsEmpty());

    StoreOrder({german, 99, english});
    EXPECT_FALSE(EnumUserDictionaryOrder(collect, &calls));
    EXPECT_THAT(calls, ElementsAre(Call{kGerman, german, true}, Call{kEnglish, english, true}));

    calls.clear();
    // The answer is true because the callback stopped it, after German and before English.
    EXPECT_TRUE(EnumUserDictionaryOrder(stop, &calls));
    EXPECT_THAT(calls, ElementsAre(Call{kGerman, german, true}));

    // A speller made anew is asked, not the one that has gone.
    SpellerTerm();
    calls.clear();
    EXPECT_FALSE(EnumUserDictionaryOrder(collect, &calls));
    EXPECT_EQ(calls.size(), 2U);

    termSpellPrefs();
    calls.clear();
    // Without the page the answer is true as well, but there are no calls, so callers cannot take
    // true to mean that a language was handed over.
    EXPECT_TRUE(EnumUserDictionaryOrder(collect, &calls));
    EXPECT_THAT(calls, IsEmpty());
    // Made again, since the tests that follow in this process count on the page.
    initSpellPrefs();
}

TEST_F(SpellPrefsTest, APageThatRunsOutOfMemoryKeepsTheFailureToItself)
{
    bool failed = true;
    // Round n lets the n-th allocation fail. If opening the window takes 40 allocations, rounds 1
    // to 40 hit one, and in round 41 the failure is still pending, which ends the loop.
    for (size_t allocation = 1; failed; ++allocation) {
        quilhost::FailAllocation(allocation);
        EXPECT_TRUE(OpenPreferences([&](PreferencesWindow& window, DialogDriver&) {
            failed = !quilhost::AllocationFailurePending();
            // Disarmed before OK is pressed, so that this test covers the opening of the page;
            // saving has the next test to itself.
            quilhost::FailAllocation(0);
            PressOK(window);
        }));
        // Disarmed here too, in case the callback was not reached.
        quilhost::FailAllocation(0);
    }
    // The rounds pressed OK on pages that may have been partly loaded, and still the rows are
    // those of an untouched profile.
    EXPECT_TRUE(OpenPreferences([](PreferencesWindow&, DialogDriver& page) {
        EXPECT_THAT(page.Rows("main"), ElementsAre(Checked(kEnglish), Unchecked(kGerman)));
    }));
}

TEST_F(SpellPrefsTest, ASaveThatRunsOutOfMemoryKeepsTheOldOrderAndLanguageOrStoresBoth)
{
    const std::vector<int32_t> englishOnly{LanguageOf(kEnglish)};
    const std::vector<int32_t> germanFirst{LanguageOf(kGerman), LanguageOf(kEnglish)};
    bool failed = true;
    for (size_t allocation = 1; failed; ++allocation) {
        // A round may have stored the new order, so order and current language are both put back
        // before the next one.
        StoreOrder(englishOnly);
        ASSERT_TRUE(SpellerGet()->SetLanguageID(LanguageOf(kEnglish)));
        EXPECT_TRUE(OpenPreferences([&](PreferencesWindow& window, DialogDriver& page) {
            page.PickRow("main", 1);
            page.Click("sbut");
            page.Click("ubut");
            // Armed after the rows have been changed, so the failures fall into the save alone.
            // The helper PressOK would go on to settle and check with the failure still armed.
            quilhost::FailAllocation(allocation);
            window.PressOK();
            failed = !quilhost::AllocationFailurePending();
            quilhost::FailAllocation(0);
        }));
        // The language that checks first is the first of the stored order.
        const std::vector<int32_t> stored = StoredOrder();
        EXPECT_THAT(stored, testing::AnyOf(englishOnly, germanFirst)) << allocation;
        // Order and language must change together: a new order with the old language, or the
        // reverse, would fail here.
        EXPECT_EQ(SpellerGet()->GetLanguageID(), stored.at(0)) << allocation;
    }
}

TEST_F(SpellPrefsTest, ThePageCanBeTakenDownTwiceAndAfterTheSuitesHaveGone)
{
    quilhost::RequireDisplay();
    // The test calls the record's procedures itself, in place of the preferences window, to choose
    // when the page is loaded and disposed of.
    const QVPrefsPanelRec& record = sCZDMSpellPrefs->GetRecord();
    // Both windows are declared before the panels inside them and are therefore destroyed after
    // them.
    const quilhost::GtkOwned<GtkWidget, gtk_widget_destroy> window(
        gtk_window_new(GTK_WINDOW_TOPLEVEL));
    const quilhost::GtkOwned<GtkWidget, gtk_widget_destroy> other(
        gtk_window_new(GTK_WINDOW_TOPLEVEL));
    const auto load = [&](quilhost::Panel& panel) {
        // Loading fills in the right and bottom edges. Measured from 10 and 20, the page has to be
        // more than 300 wide and high.
        QVRect bounds{10, 20, 0, 0};
        quilhost::TryPlugIn(record.loadProc, &panel, &bounds, record.clientData);
        EXPECT_GT(bounds.right, 10 + 300);
        EXPECT_GT(bounds.bottom, 20 + 300);
        EXPECT_EQ(DialogDriver(panel).Rows("main").size(), 2U);
    };
    {
        quilhost::Panel panel(GTK_CONTAINER(window.get()));
        // A page that was never loaded has nothing to dispose of.
        quilhost::TryPlugIn(record.disposeProc, record.clientData);
        load(panel);
        quilhost::TryPlugIn(record.disposeProc, record.clientData);
        // The second call finds the page already disposed of and must do nothing.
        quilhost::TryPlugIn(record.disposeProc, record.clientData);
    }
    // This page is still loaded when the host announces its end, so taking the page down has to
    // cope with a panel that is open.
    quilhost::Panel panel(GTK_CONTAINER(other.get()));
    load(panel);
    quilhost::Broadcast(kQVAppWillTerminate);
    termSpellPrefs();
}

/// Where a click lands in the middle of a widget, or at `x`, `y` within it, in the coordinates of
/// its window, as xdotool takes them.
std::string PlaceIn(GtkWindow* window, GtkWidget* widget, int x = -1, int y = -1)
{
    GtkAllocation area{};
    gtk_widget_get_allocation(widget, &area);
    int windowX = 0;
    int windowY = 0;
    // Either coordinate may be left out by itself. In a widget of 80 by 30 the middle is 40, 15,
    // which is then moved by the widget's place in the window.
    gtk_widget_translate_coordinates(widget, GTK_WIDGET(window), x < 0 ? area.width / 2 : x,
                                     y < 0 ? area.height / 2 : y, &windowX, &windowY);
    return std::to_string(windowX) + ' ' + std::to_string(windowY);
}

TEST_F(SpellPrefsTest, ChoicesMadeInTheProgramWithKeysAndClicksOutlastIt)
{
    std::map<std::string, std::string> places;
    // Measured in this process and used on the window of the other one, which relies on both
    // laying the page out alike.
    EXPECT_TRUE(OpenPreferences([&](PreferencesWindow& window, DialogDriver& page) {
        // On the first row's name, right of its check mark.
        places["main"] = PlaceIn(window.Window(), page.ItemOf("main").Widget(), 60, 12);
        places["box1"] = PlaceIn(window.Window(), page.ItemOf("box1").Widget());
        places["OK"] = PlaceIn(window.Window(), window.OKButton());
    }));

    // Each step is appended after a semicolon, and with set -e a step that fails ends the script
    // with an error, which the exit code below reports.
    std::string script = "set -e";
    // Polls until a window with that title is visible, then gives it the focus. It also sets
    // $window, so it has to come before the clicks, whose places are relative to that window.
    const auto turnTo = [&](const std::string& title) {
        script += "; until window=$(xdotool search --onlyvisible --name '" + title +
                  "' 2>/dev/null | tail -1); [ -n \"$window\" ]; do sleep 0.1; done" +
                  "; xdotool windowfocus --sync $window" + "; sleep 0.3";
    };
    const auto strike = [&](const std::string& keys) {
        script += "; xdotool key --delay 50 " + keys;
    };
    const auto click = [&](const std::string& place) {
        script += "; xdotool mousemove --window $window " + places.at(place) + " click 1 sleep 0.2";
    };
    turnTo("^quilhost$");
    strike("alt+e p");
    turnTo("^Preferences$");
    // German, the second row, checked and moved to the top; then underlining off.
    click("main");
    // The click selected English by its name. Down goes to German, space checks it, and alt+u is
    // the shortcut of the Up button.
    strike("Down space alt+u");
    click("box1");
    click("OK");
    turnTo("^quilhost$");
    strike("ctrl+q");

    const std::filesystem::path program = BuildFolder() / "bin/quilhost";
    // exec puts the program in the shell's place, so Wait reports the program's own exit code.
    // Errors go into the same stream, so the empty output expected below covers both.
    ChildProcess window({"sh", "-c", R"(exec "$0" 2>&1)", program});
    // The program is already running by now, and the script waits for its window by itself.
    ASSERT_EQ(RunProgram({"sh", "-c", script}).exitCode, 0);
    EXPECT_EQ(window.ReadToEnd(), "");
    EXPECT_EQ(window.Wait(), 0);

    // The next run of the program reads what the first one stored.
    const std::filesystem::path check = HomeFolder() / "check.js";
    WriteFile(check, "console.log(JSON.stringify([spell.languageOrder, spell.checkWord('Haus')]))");
    ChildProcess reader({"sh", "-c", R"(exec "$0" --script "$1" 2>&1)", program, check});
    // German leads the order, and null means that "Haus" was accepted.
    EXPECT_EQ(reader.ReadToEnd(), "[[\"de_DE\",\"en_US\"],null]\n");
    EXPECT_EQ(reader.Wait(), 0);
    EXPECT_THAT(ReadFile(quilhost::PreferenceFile("PICommonPrefs")),
                testing::HasSubstr("'SpellingUnderline': <false>"));
}

} // namespace
