/*
 * Runs short scripts against the object `spell` and the order properties of a document, and
 * compares what comes back as text, with `error` and a number for a thrown error. Cases given to
 * one script run in order and often build on the state that earlier ones left, such as the current
 * word list or an opened dictionary. Several tests also look from the host's side, through
 * `IsCorrect` or the files written, to show that a script changed the real state and not just its
 * own view. The last tests cover dead objects, ended contexts, failing allocations and the
 * dialogs.
 */
#include "host/core/environment.h"
#include "host/core/plug_ins.h"
#include "host/core/provide.h"
#include "host/documents/views.h"
#include "host/files/paths.h"
#include "services/services_fixture.h"
#include "support/dialog_driver.h"
#include "support/documents.h"
#include "support/virtual_display.h"

namespace {

using namespace test;

using ScriptObjectTest = ServicesTest;

TEST_F(ScriptObjectTest, ListsWhatIsInstalled)
{
    // Assigning to `spell.languageOrder` neither throws nor changes anything. The order that a
    // script can set is the one on the document.
    Script().Expect({
        {"spell.available", "true"},
        {"spell.dictionaryNames.slice(0, 2)", R"x(["English (United States)","French (France)"])x"},
        {"spell.languages", R"(["en_US","fr_FR","es_ES"])"},
        {"spell.dictionaryOrder", R"x(["English (United States)"])x"},
        {"spell.languageOrder = ['fr_FR']; spell.languageOrder", R"(["en_US"])"},
        {"spell.domainNames", R"(["All comments and form fields"])"},
        {"spell.addDictionary('file', 'name')", "error 14"},
        {"spell.removeDictionary()", "error 14"},
    });
}

// With nothing installed, the properties and `ignoreAll` fail with 13 and the other methods with
// 14. Only `available` still answers, so a script can ask it first.
TEST_F(ScriptObjectTest, FailsEachMemberWithoutDictionaries)
{
    // The dictionaries have to go before the script is made and asks for them.
    std::filesystem::remove_all(mInstalled);
    Script script(PdfBuilder().Open());
    EXPECT_EQ(script("spell.available"), "false");
    for (const char* source : {"spell.dictionaryNames", "spell.dictionaryOrder", "spell.languages",
                               "spell.languageOrder", "spell.ignoredWords", "spell.ignoreAll('x')",
                               "this.spellLanguageOrder = []"})
        EXPECT_EQ(script(source), "error 13") << source;
    for (const std::string method :
         {"check", "checkText", "checkWord", "addWord", "removeWord", "userWords",
          "customDictionaryCreate", "customDictionaryDelete", "customDictionaryOpen",
          "customDictionaryClose", "customDictionaryExport"})
        EXPECT_EQ(script("spell." + method + "('x')"), "error 14") << method;
}

TEST_F(ScriptObjectTest, ChecksAWord)
{
    // The suggestions for `hasd` are sorted as their order is not what is tested. The last case
    // calls `checkWord` detached from `spell` and with a foreign receiver, which must make no
    // difference.
    Script().Expect({
        {"spell.checkWord('house')", "null"},
        {"spell.checkWord('')", "null"},
        {"spell.checkWord('hasd').sort()", R"(["hand","hard"])"},
        // Too long to be looked at, so no suggestion of the word before may come back.
        {"spell.checkWord('a'.repeat(49))", R"([""])"},
        {"spell.checkWord('zzzzzz')", R"([""])"},
        {"spell.checkWord('casa', ['es_ES', 'fr_FR'])", "null"},
        {"spell.checkWord('cœr', ['es_ES', 'fr_FR'])", R"(["cœur"])"},
        {"spell.checkWord('house', null)", "null"},
        {"var check = spell.checkWord; [check('house'), check.call([], 'house')]", "[null,null]"},
    });
}

// A script follows the document it was made for, even when another was opened later and has no
// order of its own. The order set by the script must also reach `IsCorrect`, which is asked before
// and after for the same word.
TEST_F(ScriptObjectTest, ChecksInTheOrderOfItsDocument)
{
    QVDoc doc = PdfBuilder().Open();
    PdfBuilder().Open("in-front.pdf");
    Script script(doc);
    EXPECT_FALSE(IsCorrect("maison", {}, doc));
    script.Expect({
        {"[this.spellDictionaryOrder, this.spellLanguageOrder]", "[null,null]"},
        {"spell.checkWord('maison') != null", "true"},
        {"this.spellLanguageOrder = ['fr_FR']; this.spellDictionaryOrder",
         R"x(["French (France)"])x"},
        {"spell.checkWord('maison')", "null"},
        {"spell.checkWord('maison', []) != null", "true"},
    });
    EXPECT_TRUE(IsCorrect("maison", {}, doc));

    // A list that fails at an unknown name still leaves the names before it in force: after
    // `['es_ES', 'bad', 'fr_FR']` throws, the order is `["es_ES"]`. A plain string counts as a
    // list of one. A number does not throw but clears the order, whereas a number inside an array
    // gives error 7.
    script.Expect({
        {"this.spellLanguageOrder = ['es_ES', 'bad', 'fr_FR']", "error 7"},
        {"this.spellLanguageOrder", R"(["es_ES"])"},
        {"this.spellDictionaryOrder = [5]", "error 7"},
        {"this.spellDictionaryOrder = 'French (France)'; this.spellLanguageOrder", R"(["fr_FR"])"},
        {"this.spellDictionaryOrder = 5; this.spellLanguageOrder", "null"},
        {"this.spellLanguageOrder = 'bad'; this.spellLanguageOrder", "null"},
    });
}

TEST_F(ScriptObjectTest, IgnoresWordsInADocumentAndKeepsThemWhole)
{
    // These cases run before any document is open, so there is nowhere to keep an ignored word and
    // nothing to check.
    Script().Expect({
        {"spell.ignoredWords", "null"},
        {"spell.ignoreAll('zork')", "error 6"},
        {"spell.check()", "error 14"},
        {"spell.checkText('zork')", "error 14"},
    });

    PdfBuilder().Open();
    // The words are compared inside the script by joining both lists, as a lone surrogate would
    // not survive being turned into text for the comparison out here. For the same reason only the
    // first three are printed.
    Script().Expect({
        {"var words = ['café', 'Dvořák', '𝒳y', 'þÿa', 'a\\ud800']; words[2].length", "3"},
        {"words.every(function (word) { return spell.ignoreAll(word) })", "true"},
        {"[spell.ignoreAll('café'), spell.ignoreAll('')]", "[false,false]"},
        {"spell.ignoredWords.join() === words.join()", "true"},
        {"spell.ignoredWords.slice(0, 3)", R"(["café","Dvořák","𝒳y"])"},
    });
}

// A lone surrogate has no valid form in UTF-8, so such a word is refused for the word list.
// Ignoring it is allowed, and the second `ignoreAll` gives false because the first was remembered.
TEST_F(ScriptObjectTest, NeverStoresAWordWithALoneSurrogate)
{
    PdfBuilder().Open();
    Script().Expect({
        {"[spell.addWord('zo\\ud800rk'), spell.addWord('\\udc00'), spell.userWords()]",
         "[false,false,null]"},
        {"spell.checkWord('hand\\udc00').sort()", R"(["hand","hard"])"},
        {"[spell.checkWord('a'.repeat(1e6)), spell.checkWord('\\ud800'.repeat(1e5))]",
         R"([[""],[""]])"},
        {"[spell.ignoreAll('\\ud800'), spell.ignoreAll('\\ud800')]", "[true,false]"},
    });
    // Looks at the file itself, since a refusal reported to the script would not show that nothing
    // was written.
    EXPECT_EQ(ReadFile(mUserFolder / "en_US.clam"), "");
}

// Calling `userWords` with the name of a dictionary also makes that one current, and this decides
// which list later calls without a name use and which dictionary an empty array stands for. After
// `French (France)`, `maison` is right and `house` is wrong. A language code such as `fr_FR` or an
// unknown name changes nothing. Removing `hand`, a word nobody added, puts it in the list of
// removed words, which `userWords` gives when its second argument is false.
TEST_F(ScriptObjectTest, KeepsWordListsAndMakesTheNamedOneCurrent)
{
    Script().Expect({
        {"spell.userWords()", "null"},
        {"[spell.addWord('zork'), spell.addWord('Dvořák', 'All Languages')]", "[true,true]"},
        {"[spell.addWord(''), spell.addWord('x', 'bad'), spell.removeWord('hand', 'bad')]",
         "[false,false,false]"},
        {"spell.removeWord('hand')", "true"},
        {"[spell.userWords('bad'), spell.userWords('fr_FR'), spell.userWords()]",
         R"([null,null,["zork"]])"},
        {"[spell.userWords('French (France)'), spell.userWords()]", "[null,null]"},
        {"[spell.checkWord('maison', []), spell.checkWord('house', []) != null]", "[null,true]"},
        {"spell.userWords('English (United States)', false)", R"(["hand"])"},
        {"[spell.checkWord('house', []), spell.checkWord('zork', []), spell.userWords()]",
         R"([null,null,["zork"]])"},
        {"[spell.userWords('All Languages'), spell.userWords()]", R"([["Dvořák"],["Dvořák"]])"},
    });
}

TEST_F(ScriptObjectTest, AsksForPrivilegeWhereAMemberNeedsIt)
{
    // The file is a valid word list, so that opening it can fail only for want of privilege.
    WriteFile(HomeFolder() / "given.clam", "Zeltrix word list 1\nlanguage en_US\n+zork\n");
    // Shows that the same call succeeds with privilege, and leaves a word in the list for the
    // refused `removeWord` to leave alone.
    EXPECT_EQ(Script()("spell.addWord('zork')"), "true");
    // The second argument makes the script run without privilege. Closing still gives false and
    // not error 11: it needs none, and `Given` was never opened.
    Script script(nullptr, false);
    script("var home = '" + HomeFolder().string() + "'");
    script.Expect({
        {"spell.addWord('zork')", "error 11"},
        {"spell.removeWord('zork')", "error 11"},
        {"spell.removeWord('hand')", "error 11"},
        {"spell.customDictionaryCreate('Mine')", "error 11"},
        {"spell.customDictionaryOpen(home + '/given.clam', 'Given')", "error 11"},
        {"spell.customDictionaryDelete('Given')", "error 11"},
        {"spell.customDictionaryExport('Given')", "error 11"},
        {"spell.customDictionaryClose('Given')", "false"},
        // Reading needs no privilege, and shows that nothing changed.
        {"[spell.userWords(), spell.userWords('', false)]", R"([["zork"],null])"},
    });
}

TEST_F(ScriptObjectTest, OpensTheCustomDictionaryThatItExported)
{
    Script script;
    script("var home = '" + HomeFolder().string() + "'");
    // Creating with an unknown language fails without throwing, so a script has to look at the
    // result.
    script.Expect({
        {"spell.customDictionaryCreate('Mine', 'xx')", "false"},
        {"spell.customDictionaryCreate('Mine', 'fr_FR', false)", "true"},
        {"spell.addWord('zork', 'Mine')", "true"},
        // There is no display to choose a folder on.
        {"spell.customDictionaryExport('Mine')", "false"},
    });

    // Stands in for the host's folder dialog and answers with the home folder, which lets the
    // export run without a display. Each call hands out a newly made path name that the callback
    // does not release.
    quilhost::Provide(QVAppChooseFolder, [](auto, QSFileSys* fileSys, QSPathName* path) {
        *fileSys = quilhost::DefaultFileSys();
        *path = quilhost::NewPathName(HomeFolder());
        return true;
    });
    EXPECT_EQ(script("spell.customDictionaryExport('Mine')"), "true");
    EXPECT_THAT(ReadFile(HomeFolder() / "Mine.clam"), testing::HasSubstr("+zork"));
    // Exporting also takes the dictionary out of use, so `Mine` has no words and cannot be closed.
    // Opening accepts the path without its extension. Deleting removes the file as well, which is
    // why the same path fails to open afterwards.
    script.Expect({
        {"[spell.userWords('Mine'), spell.customDictionaryClose('Mine')]", "[null,false]"},
        {"spell.customDictionaryOpen(home + '/Mine', 'Again')", "true"},
        {"spell.userWords('Again')", R"(["zork"])"},
        {"spell.customDictionaryDelete('Again')", "true"},
        {"spell.customDictionaryOpen(home + '/Mine.clam', 'Again')", "false"},
    });
}

TEST_F(ScriptObjectTest, RefusesNamesAndPathsThatAScriptMayNotUse)
{
    // The three files hold the same valid text, so a refusal can come only from the name or the
    // path.
    for (const char* file : {"good.clam", "other.txt", "bare"})
        WriteFile(HomeFolder() / file, "Zeltrix word list 1\nlanguage en_US\n");
    Script script;
    script("var home = '" + HomeFolder().string() + "'");
    // A path with `..` in it is refused even where it leads to the good file. An empty name gives
    // error 2 when creating, deleting or exporting, but plain false when opening or closing. The
    // last case opens the good file under the name `x`, which shows that the earlier refusals left
    // neither the file nor the name taken.
    script.Expect({
        {"spell.customDictionaryCreate('../../x')", "false"},
        {"spell.customDictionaryCreate('x.txt')", "false"},
        {"spell.customDictionaryOpen(home + '/good.clam', '../../x')", "false"},
        {"spell.customDictionaryOpen(home + '/installed/../good.clam', 'x')", "false"},
        {"spell.customDictionaryOpen(home + '/other.txt', 'x')", "false"},
        {"spell.customDictionaryOpen(home + '/bare', 'x')", "false"},
        {"spell.customDictionaryOpen(home + '/good.clam', '')", "false"},
        {"spell.customDictionaryOpen('', 'x')", "false"},
        {"spell.customDictionaryClose('')", "false"},
        {"spell.customDictionaryCreate('')", "error 2"},
        {"spell.customDictionaryDelete('')", "error 2"},
        {"spell.customDictionaryExport('')", "error 2"},
        {"spell.customDictionaryOpen(home + '/good.clam', 'x')", "true"},
    });
}

TEST_F(ScriptObjectTest, ThrowsAtUnfitArguments)
{
    // A document is open, so `checkText` gets as far as its argument and gives error 2. `huge` has
    // two million units, above the limit of 1,048,576, and is used by later cases, as is `bad`.
    // `new Array(4e9)` is a legal array of holes and must fail at the first one without room being
    // made for its length. The getter of `loop` calls `checkWord` with `loop` again and so
    // recurses without end; this has to finish as error 6 and not as a crash.
    Script(PdfBuilder().Open())
        .Expect({
            {"spell.checkWord()", "error 1"},
            {"spell.checkWord(5)", "error 2"},
            {"spell.checkWord(Symbol())", "error 2"},
            {"spell.checkWord('x', 'en_US')", "error 2"},
            {"spell.checkWord('x', {length: 1})", "error 2"},
            {"spell.checkWord('x', ['en_US', {}])", "error 2"},
            {"spell.checkWord('x', new Array(4e9))", "error 2"},
            {"spell.userWords('', 'yes')", "error 2"},
            {"spell.addWord('zork\\0y')", "error 2"},
            {"var huge = 'é'.repeat(2e6); spell.checkText(huge)", "error 2"},
            {"spell.checkWord('x', [huge])", "error 2"},
            {"this.spellLanguageOrder = huge", "error 7"},
            {"spell.check('x'.repeat(4e4).split(''))", "error 6"},
            {"var bad = Object.defineProperty(['en_US'], 1, {get: function () { throw 'no' }}); "
             "spell.checkWord('x', bad)",
             "error 6"},
            {"this.spellLanguageOrder = bad", "error 6"},
            {"var loop = Object.defineProperty([], 0, "
             "{get: function () { return spell.checkWord('x', loop) }}); loop[0]",
             "error 6"},
            {"try { spell.checkWord(5) } catch (e) { e instanceof Error && e.message }",
             R"("Spell.checkWord: bad argument cWord")"},
        });
}

TEST_F(ScriptObjectTest, ThrowsAtADeadObject)
{
    QVDoc doc = PdfBuilder().Open();
    Script script(doc);
    PdfBuilder().Open("other.pdf");
    // Closes the script's own document while another stays open. The order properties must then
    // fail and not turn to the other document, while `spell`, which does not depend on it, goes on
    // answering.
    quilhost::CloseView(doc);
    script.Expect({
        {"this.spellDictionaryOrder", "error 13"},
        {"this.spellLanguageOrder = ['fr_FR']", "error 13"},
        {"spell.checkWord('house')", "null"},
    });

    const auto kill = [](KVContext, KVObject made) { KVObjectSetPrivate(made, "Dead", made); };
    // The hook acts when a `Spell` object is made, so it has to be in place before the next
    // script. It gives the object private data under another class name, after which the members
    // listed below no longer accept it as their own. It is taken out again at once so that later
    // scripts get a normal object.
    KVRegisterObjectHook(kill, "Spell", nullptr);
    Script dead;
    KVUnregisterObjectHook(kill, nullptr);
    for (const std::string member :
         {"available", "dictionaryNames", "dictionaryOrder", "domainNames", "languages",
          "languageOrder", "ignoredWords", "ignoreAll('x')"})
        EXPECT_EQ(dead("spell." + member), "error 13") << member;
}

// Ending one context must not pull down what the other still uses. The order belongs to the
// document and not to the script that set it, so a third script made afterwards reads it too.
TEST_F(ScriptObjectTest, GoesOnInOneContextWhenAnotherHasEnded)
{
    QVDoc doc = PdfBuilder().Open();
    Script first(doc);
    Script second(doc);
    EXPECT_EQ(first("this.spellLanguageOrder = 'fr_FR'"), R"("fr_FR")");
    first.End();
    EXPECT_EQ(second("spell.checkWord('maison')"), "null");
    EXPECT_EQ(Script(doc)("this.spellLanguageOrder"), R"(["fr_FR"])");
}

TEST_F(ScriptObjectTest, ThrowsAndLeavesNothingWhenMemoryRunsOut)
{
    QVDoc doc = PdfBuilder().Open();
    // Leaves an added and an ignored word behind, so that `userWords` and `ignoredWords` have
    // strings to build, and allocations to fail, in the loop.
    Script{doc}("spell.addWord('zork'), spell.ignoreAll('hous')");
    // Each turn makes the allocation with number `n` fail, one later than the turn before. Once a
    // failure is still pending after a turn, the whole run needed fewer than `n` allocations, so
    // each point of failure has been tried and the loop ends.
    for (size_t n = 1; !quilhost::AllocationFailurePending(); ++n) {
        quilhost::FailAllocation(n);
        Script script(doc);
        // Three outcomes are allowed: the script finishes, it throws error 6, or `spell` is
        // missing because the failure struck while the script was being set up.
        EXPECT_THAT(
            script("this.spellLanguageOrder = ['fr_FR'], this.spellDictionaryOrder, "
                   "spell.checkWord('hasd', ['en_US']), spell.userWords(), spell.languages, "
                   "spell.domainNames, spell.ignoredWords, 'done'"),
            testing::AnyOf(R"("done")", "error 6", testing::HasSubstr("'spell' undefined")))
            << n;
        // Ends the context within the turn, so that its end also runs under the failing
        // allocation.
        script.End();
    }
}

// With a document open the calls are available, so they report false and null where they would
// otherwise throw error 14.
TEST_F(ScriptObjectTest, FailsTheDialogsCleanlyWithoutADisplay)
{
    Script(PdfBuilder().Open())
        .Expect({{"spell.check()", "false"}, {"spell.checkText('hous')", "null"}});
}

class ScriptDialogTest : public EarlyServicesTest {
protected:
    VirtualDisplay mDisplay;
};

TEST_F(ScriptDialogTest, CorrectsATextAndADocument)
{
    // The plug-ins are loaded and initialised here, in the body, by which time the display held by
    // the fixture already exists. The extra plug-in has to be loaded before they are registered
    // and initialised.
    quilhost::LoadPlugIn(quilhost::PlugInFolder() / "Domains.so");
    ASSERT_TRUE(quilhost::ImportAndRegister() && quilhost::InitialisePlugIns());
    PdfBuilder pdf;
    pdf.AddComment(0, "the hous");
    QVDoc doc = pdf.Open();
    Script script(doc);

    // Runs the script while the dialog is being driven, as the call returns only when the dialog
    // is done. One double click takes the first suggestion, so a source fits here only if it has
    // at most one wrong word.
    const auto corrected = [&](const char* source) {
        std::string value;
        DriveDialog([&] { value = script(source); },
                    [](DialogDriver& dialog) {
                        dialog.Click("star");
                        dialog.DoubleClickRow("alst", 0);
                    });
        return value;
    };
    EXPECT_EQ(corrected("spell.checkText('')"), "null");
    EXPECT_EQ(corrected("spell.checkText('cœur maisn', ['fr_FR'])"), R"("cœur maison")");
    EXPECT_EQ(corrected("spell.check()"), "true");
    // The corrected word must have reached the comment in the document, which the `true` from
    // `check` alone does not show.
    EXPECT_THAT(TextsOf(doc), testing::ElementsAre("the house"));
}

} // namespace
