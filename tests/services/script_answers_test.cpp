// What scripts get from the host's script interface and the object `spell` for odd calls: strings
// of every kind, arrays with holes, getters and traps, wrong types and thrown errors. The answers
// were taken from a build that converted each value the long way, so a quicker path that gives any
// script something else fails here.
#include "services/services_fixture.h"
#include "support/documents.h"

#include <algorithm>

namespace {

using namespace test;

/// Helpers for the cases: `run` gives what a call returns or throws, `reads` what it read.
constexpr const char* kHelpers = R"(
var reads = [];
function run(call) {
    try { return call() } catch (e) {
        return ['threw', e instanceof Error ? e.message : String(e), e && e.code];
    }
}
function spy(values) {
    var array = [];
    values.forEach(function (value, index) {
        Object.defineProperty(array, index, {enumerable: true, get: function () {
            reads.push(index); return value }});
    });
    return array;
}
function logged(call) { reads = []; var answer = run(call); return [answer, reads] }
var words = ['house', 'House', 'HOUSE', 'hous', '', 'café', 'Dvořák', '𝒳', '𝒳y', 'a\ud800',
    '\udc00', 'maison', 'cœr', 'niñ', 'ha-nd', "it's", ' house', 'house ', '\0', 'x\0y', '\t',
    'house\n', 'þÿa', '\u00fe\u00ffhouse', '\u0080', '\u00a0', '\u007f', '\u0018', 'a'.repeat(48),
    'a'.repeat(49), '\ud83d\ude00', 'é'.repeat(3)];
var names = [[], ['en_US'], ['fr_FR'], ['es_ES', 'fr_FR'], ['English (United States)'],
    ['French (France)'], ['bad'], ['bad', 'fr_FR'], [''], ['fr_FR', 'fr_FR'], ['fr\u00e9'],
    ['\ud800'], ['fr_FR\0'], ['FR_fr'], ['fr'], ['x'.repeat(300)]];
)";

// `source` is run as a script and `answer` is the exact text expected back. For `checkWord`,
// `null` means that the word is right, a list holds suggestions, and `[""]` means that the word is
// wrong with nothing to suggest.
struct Case {
    const char* source;
    const char* answer;
};

class ScriptAnswersTest : public ServicesTest {
protected:
    // The cases share one script, so a variable set in one is still there in the next, and a case
    // that alters something shared, such as a prototype, has to undo it. Errors caught by `run`
    // come back as an array of `threw`, message and code, which lets one source collect many
    // outcomes without the first error hiding the rest.
    void Expect(Script& script, std::initializer_list<Case> cases)
    {
        std::string helpers = kHelpers;
        // Joins the helpers into one line. Only real line breaks are replaced: `'house\n'` in the
        // raw string is a backslash and an `n`, which the script engine turns into a line break
        // later. The helpers therefore need their semicolons written out, and a `//` comment among
        // them would swallow everything after it.
        std::ranges::replace(helpers, '\n', ' ');
        script(helpers);
        // The source goes into the failure message, as many answers look alike and would not show
        // which case went wrong.
        for (const auto& [source, answer] : cases)
            EXPECT_EQ(script(source), answer) << source;
    }
};

// The answers follow the order of `words`, so a word added to the helpers needs an entry at the
// same place in both word lists here. A NUL is refused as a bad argument wherever it stands in the
// word, while a lone surrogate is merely a wrong word. Spaces and a line break around `house`
// count as part of it, which makes it wrong with `house` as the suggestion. For `ha-nd` the
// suggestions cover the whole word and its parts: `hand`, `hand-nd` and `ha-hand`.
TEST_F(ScriptAnswersTest, ChecksStringsOfEveryKind)
{
    Script script;
    // In the last case each list in `names` is tried with `maison` and `house`, so `[null,[""]]`
    // means that French answered and `[[""],null]` that English did. An unknown name is skipped:
    // `['bad', 'fr_FR']` answers as French, and `['bad']` alone like an empty list. `fr` finds
    // French but `FR_fr` does not, so case matters. A NUL in a name throws, unlike a name that is
    // merely unknown.
    Expect(
        script,
        {
            {"words.map(function (w) { return run(function () { "
             "return spell.checkWord(w) }) })",
             R"x([null,null,null,["house"],null,[""],[""],[""],[""],[""],[""],[""],[""],[""],["hand","hand-nd","ha-hand"],[""],["house"],["house"],["threw","Spell.checkWord: bad argument cWord",2],["threw","Spell.checkWord: bad argument cWord",2],[""],["house"],[""],["house"],[""],[""],[""],[""],[""],[""],[""],[""]])x"},
            {"words.map(function (w) { return run(function () { "
             "return spell.checkWord(w, ['fr_FR', 'es_ES']) }) })",
             R"x([[""],[""],[""],[""],null,["casa"],[""],[""],[""],[""],[""],null,["cœur"],["niño"],["ha-niño"],[""],[""],[""],["threw","Spell.checkWord: bad argument cWord",2],["threw","Spell.checkWord: bad argument cWord",2],[""],[""],[""],[""],[""],[""],[""],[""],[""],[""],[""],[""]])x"},
            {"names.map(function (n) { return run(function () { "
             "return [spell.checkWord('maison', n), spell.checkWord('house', n)] }) })",
             R"x([[[""],null],[[""],null],[null,[""]],[null,[""]],[[""],null],[null,[""]],[[""],null],[null,[""]],[[""],null],[null,[""]],[[""],null],[[""],null],["threw","Spell.checkWord: bad argument aDictionary",2],[[""],null],[null,[""]],[[""],null]])x"},
        });
}

// The limit is 0x100000 UTF-16 units, not characters or bytes. `é` takes two bytes in UTF-8, yet
// 0x100000 of them still pass. A character outside the basic plane takes two units, so 0x80000 of
// them make exactly 0x100000 and pass, while 0x80001 make 0x100002 and throw.
TEST_F(ScriptAnswersTest, TakesStringsUpToTheLongestThatTheHostLends)
{
    Script script;
    // In the second case the long name is unknown and therefore skipped, so `en_US` finds `house`
    // right and gives `null`. One unit more and the whole call throws, even though `en_US` comes
    // first in the list and would have been enough.
    Expect(script, {
                       {"var edge = 0x100000; [edge - 1, edge, edge + 1].map(function (n) { "
                        "return run(function () { return spell.checkWord('e'.repeat(n)) }) })",
                        R"x([[""],[""],["threw","Spell.checkWord: bad argument cWord",2]])x"},
                       {"[0x100000, 0x100001].map(function (n) { return run(function () { "
                        "return spell.checkWord('house', ['en_US', 'é'.repeat(n)]) }) })",
                        R"x([null,["threw","Spell.checkWord: bad argument aDictionary",2]])x"},
                       {"[0x7FFFF, 0x80000, 0x80001].map(function (n) { return run(function () "
                        "{ return spell.checkWord('\\ud835\\udcb3'.repeat(n)) }) })",
                        R"x([[""],[""],["threw","Spell.checkWord: bad argument cWord",2]])x"},
                   });
}

// An absent, undefined or null word counts as missing, with code 1, but `0` and `NaN` are bad
// arguments with code 2, so the test is not one for falsy values. Nothing is converted: `new
// String('house')` is refused as a word, and things that only resemble an array, such as
// `arguments`, a typed array or an object with a `length`, are refused as names. For the optional
// names, undefined and null both mean that none were given, and further arguments are ignored.
TEST_F(ScriptAnswersTest, ParsesOddArguments)
{
    Script script;
    // The receiver plays no part in `checkWord`, so any `this` gives the same answer. `bAdded`
    // must be a real boolean, as `0` is refused, while null counts as not given. No document is
    // open here, and `checkText` then fails with code 14 before it looks at its arguments, which
    // is why the call without any does not report a missing one.
    Expect(
        script, {
                    {"[[], [undefined], [null], [null, ['fr_FR']], ['house', undefined], ['house', "
                     "null], "
                     "['maison', ['fr_FR'], 'extra', {}], [5], [true], [{}], [[]], [new "
                     "String('house')], "
                     "[Symbol()], ['house', 'en_US'], ['house', 5], ['house', {}], ['house', "
                     "function () {}], ['house', {length: 1, 0: 'en_US'}], ['house', new "
                     "Uint8Array(2)], ['house', (function () { return arguments })('en_US')], "
                     "['house', Object.create(Array.prototype)], "
                     "[0, []], [NaN], ['house', true], ['house', Symbol()]].map(function (a) { "
                     "return run(function () { return spell.checkWord.apply(spell, a) }) })",
                     R"x([["threw","Spell.checkWord: missing argument cWord",1],["threw","Spell.checkWord: missing argument cWord",1],["threw","Spell.checkWord: missing argument cWord",1],["threw","Spell.checkWord: missing argument cWord",1],null,null,null,["threw","Spell.checkWord: bad argument cWord",2],["threw","Spell.checkWord: bad argument cWord",2],["threw","Spell.checkWord: bad argument cWord",2],["threw","Spell.checkWord: bad argument cWord",2],["threw","Spell.checkWord: bad argument cWord",2],["threw","Spell.checkWord: bad argument cWord",2],["threw","Spell.checkWord: bad argument aDictionary",2],["threw","Spell.checkWord: bad argument aDictionary",2],["threw","Spell.checkWord: bad argument aDictionary",2],["threw","Spell.checkWord: bad argument aDictionary",2],["threw","Spell.checkWord: bad argument aDictionary",2],["threw","Spell.checkWord: bad argument aDictionary",2],["threw","Spell.checkWord: bad argument aDictionary",2],["threw","Spell.checkWord: bad argument aDictionary",2],["threw","Spell.checkWord: bad argument cWord",2],["threw","Spell.checkWord: bad argument cWord",2],["threw","Spell.checkWord: bad argument aDictionary",2],["threw","Spell.checkWord: bad argument aDictionary",2]])x"},
                    {"[undefined, null, 5, 'x', {}, [], spell].map(function (self) { "
                     "return run(function () { return spell.checkWord.call(self, 'maison', "
                     "['fr_FR']) "
                     "}) })",
                     R"x([null,null,null,null,null,null,null])x"},
                    {"run(function () { return new spell.checkWord('house') })", R"x({})x"},
                    {"[['', 'yes'], [5], [undefined, false], ['bad'], ['fr_FR', 0], [null, null], "
                     "[{}]].map(function (a) { return run(function () { "
                     "return spell.userWords.apply(spell, a) }) })",
                     R"x([["threw","Spell.userWords: bad argument bAdded",2],["threw","Spell.userWords: bad argument cName",2],null,null,["threw","Spell.userWords: bad argument bAdded",2],null,["threw","Spell.userWords: bad argument cName",2]])x"},
                    {"[['zork', null], ['x\\0'], [], [5], ['zork', 5], ['zork', ''], ['café', "
                     "'bad']].map(function (a) { return run(function () { "
                     "return spell.addWord.apply(spell, a) }) })",
                     R"x([true,["threw","Spell.addWord: bad argument cWord",2],["threw","Spell.addWord: missing argument cWord",1],["threw","Spell.addWord: bad argument cWord",2],["threw","Spell.addWord: bad argument cName",2],true,false])x"},
                    {"[[], ['x'], [['x']]].map(function (a) { return run(function () { "
                     "return spell.checkText.apply(spell, a) }) })",
                     R"x([["threw","Spell.checkText: not available",14],["threw","Spell.checkText: not available",14],["threw","Spell.checkText: not available",14]])x"},
                });
}

// A script can change its array between calls or even during one, so these cases pin down when it
// is read. The word is settled first: an empty or unfit word leaves the names unread, which `spy`
// shows by an empty list. Then each index is read once, in rising order, up to the first value
// that is not a string. With 5 in second place the reads are `[0,1]`, and the third getter never
// runs.
TEST_F(ScriptAnswersTest, ReadsTheArrayOfNamesAsItIsAtEachCall)
{
    Script script;
    // The length is taken once, before the elements. The getter in `grow` adds `fr_FR` at index 2
    // when the length was already read as 2, so French is not asked and `maison` stays wrong. In
    // `shrink` the length was read as 3 and the getter cuts the array to 1, so index 1 then gives
    // undefined and the call throws. A hole without an inherited value fails in the same way.
    Expect(
        script,
        {
            {"[['en_US', , 'fr_FR'], new Array(3), [5], ['en_US', 5], [null], [undefined], "
             "['fr_FR', {}], [new String('fr_FR')], ['fr_FR', ['en_US']], ['en_US', "
             "Symbol()], Object.freeze(['fr_FR'])].map(function (n) { "
             "return run(function () { return spell.checkWord('maison', n) }) })",
             R"x([["threw","Spell.checkWord: bad argument aDictionary",2],["threw","Spell.checkWord: bad argument aDictionary",2],["threw","Spell.checkWord: bad argument aDictionary",2],["threw","Spell.checkWord: bad argument aDictionary",2],["threw","Spell.checkWord: bad argument aDictionary",2],["threw","Spell.checkWord: bad argument aDictionary",2],["threw","Spell.checkWord: bad argument aDictionary",2],["threw","Spell.checkWord: bad argument aDictionary",2],["threw","Spell.checkWord: bad argument aDictionary",2],["threw","Spell.checkWord: bad argument aDictionary",2],null])x"},
            {"var a = []; a.length = 3; a[2] = 'fr_FR'; a.extra = 'x'; "
             "run(function () { return spell.checkWord('maison', a) })",
             R"x(["threw","Spell.checkWord: bad argument aDictionary",2])x"},
            {"var s = ['en_US']; var before = spell.checkWord('maison', s); s.push('fr_FR'); "
             "var after = spell.checkWord('maison', s); s.length = 0; "
             "[before, after, spell.checkWord('maison', s), spell.checkWord('house', s)]",
             R"x([[""],null,[""],null])x"},
            {"logged(function () { return spell.checkWord('maison', spy(['en_US', 'fr_FR', "
             "'es_ES'])) })",
             R"x([null,[0,1,2]])x"},
            {"logged(function () { return spell.checkWord('maison', spy(['en_US', 5, "
             "'fr_FR'])) })",
             R"x([["threw","Spell.checkWord: bad argument aDictionary",2],[0,1]])x"},
            {"logged(function () { return spell.checkWord('', spy(['en_US'])) })",
             R"x([null,[]])x"},
            {"logged(function () { return spell.checkWord(5, spy(['en_US'])) })",
             R"x([["threw","Spell.checkWord: bad argument cWord",2],[]])x"},
            {"var grow = ['en_US']; Object.defineProperty(grow, 1, {get: function () { "
             "grow.push('fr_FR'); return 'es_ES' }}); "
             "[run(function () { return spell.checkWord('maison', grow) }), grow.length]",
             R"x([[""],3])x"},
            {"var shrink = ['es_ES', 'x', 'fr_FR']; Object.defineProperty(shrink, 0, "
             "{configurable: true, get: function () { shrink.length = 1; return 'es_ES' }}); "
             "run(function () { return spell.checkWord('maison', shrink) })",
             R"x(["threw","Spell.checkWord: bad argument aDictionary",2])x"},
        });
}

// Guards against an answer that is taken from the names of an earlier call. `fresh` is the answer
// after a call with an unknown name, `after` the one following a call with `before`, and the two
// must agree as JSON, thrown errors included. Nine lists before nine lists with two words make 162
// comparisons, and `differ` names those that fail.
TEST_F(ScriptAnswersTest, AnswersTheSameWhateverNamesTheCallBeforeWasGiven)
{
    // Each list after each other one, and after a list that shares nothing with it.
    Script script;
    // The second case changes an element of the same array object between two calls. Both array
    // and length stay as they were, so neither can serve to tell that the names are still the
    // same; only the contents can.
    Expect(script,
           {
               {"var lists = [['en_US'], ['fr_FR'], ['es_ES', 'fr_FR'], ['es_ES'], "
                "['fr_FR', 'es_ES'], ['bad', 'fr_FR'], ['en_US', 5], [], ['fr_FR', 'fr_FR', "
                "'fr_FR']]; var texts = ['maison', 'casa']; var differ = []; "
                "lists.forEach(function (before, b) { lists.forEach(function (list, l) { "
                "texts.forEach(function (text) { "
                "run(function () { return spell.checkWord(text, ['zz_ZZ']) }); "
                "var fresh = JSON.stringify(run(function () { return spell.checkWord(text, "
                "list) })); "
                "run(function () { return spell.checkWord(text, before) }); "
                "var after = JSON.stringify(run(function () { return spell.checkWord(text, "
                "list) })); "
                "if (fresh !== after) differ.push([b, l, text]) }) }) }); differ",
                "[]"},
               {"var same = ['es_ES']; var first = spell.checkWord('maison', same); "
                "same[0] = 'fr_FR'; [first, spell.checkWord('maison', same)]",
                R"x([[""],null])x"},
           });
}

// Whatever a getter or trap throws, the caller sees code 6 with the name of the outer method, and
// the thrown value itself is lost. This holds even where the getter fails inside its own
// `checkWord(5)`, which alone would give code 2. A getter that calls `checkWord` and succeeds must
// leave the outer call intact: its suggestion serves as an unknown name, is skipped, and `fr_FR`
// at index 0 still finds `maison` right.
TEST_F(ScriptAnswersTest, PassesOnWhatGettersAndTrapsThrow)
{
    Script script;
    // The getter on `Array.prototype` must be seen through a hole in the names but not through the
    // absent second argument of `checkWord('maison')`, which reads nothing. It is deleted within
    // the same case, as the later ones share the script. A proxy over an array is accepted as one:
    // its `length` is asked once, then each index, and a length of 2 reported over an empty array
    // is believed. The 300 failed calls at the end show that failures do not wear out the calls
    // after them.
    Expect(
        script,
        {
            {"[function () { throw 'no' }, function () { throw new TypeError('no') }, "
             "function () { throw 5 }, function () { return spell.checkWord(5) }, "
             "function () { return spell.checkWord('hasd', ['en_US'])[0] }].map(function (g) "
             "{ var a = ['fr_FR']; Object.defineProperty(a, 1, {get: g}); "
             "return run(function () { return spell.checkWord('maison', a) }) })",
             R"x([["threw","Spell.checkWord: the operation failed",6],["threw","Spell.checkWord: the operation failed",6],["threw","Spell.checkWord: the operation failed",6],["threw","Spell.checkWord: the operation failed",6],null])x"},
            {"Object.defineProperty(Array.prototype, 1, {configurable: true, get: function () "
             "{ reads.push('inherited'); return 'fr_FR' }}); "
             "var hole = logged(function () { return spell.checkWord('maison', ['en_US', , "
             "'x']) }); "
             "var args = logged(function () { return spell.checkWord('maison') }); "
             "delete Array.prototype[1]; [hole, args]",
             R"x([[null,["inherited"]],[[""],[]]])x"},
            {"var traps = []; var p = new Proxy(['en_US', 'fr_FR'], {get: function (t, k) { "
             "traps.push(String(k)); return t[k] }}); "
             "[run(function () { return spell.checkWord('maison', p) }), traps]",
             R"x([null,["length","0","1"]])x"},
            {"var q = new Proxy(['fr_FR'], {get: function (t, k) { if (k === 'length') throw "
             "new Error('length'); return t[k] }}); "
             "run(function () { return spell.checkWord('maison', q) })",
             R"x(["threw","Spell.checkWord: the operation failed",6])x"},
            {"var r = new Proxy([], {get: function (t, k) { return k === 'length' ? 2 : "
             "'fr_FR' }}); run(function () { return spell.checkWord('maison', r) })",
             R"x(null)x"},
            {"var depth = 0; var deep = ['en_US']; Object.defineProperty(deep, 1, {get: "
             "function () { depth++; return spell.checkWord('house', ['en_US']) === null ? "
             "'fr_FR' : 'x' }}); [run(function () { return spell.checkWord('maison', deep) }), "
             "depth]",
             R"x([null,1])x"},
            {"var failures = 0; for (var i = 0; i < 300; ++i) try { spell.checkWord(i) } "
             "catch (e) { ++failures } [failures, spell.checkWord('house'), "
             "spell.checkWord('maison', ['fr_FR'])]",
             R"x([300,null,null])x"},
        });
}

TEST_F(ScriptAnswersTest, GivesStringsBackWhole)
{
    QVDoc doc = PdfBuilder().Open();
    // The script is tied to the document because the ignored words and the two order properties
    // belong to one.
    Script script(doc);
    // Unlike `checkWord`, the order properties do not skip an unknown name: they stop at it with
    // code 7, so the reads end at index 1. The last case sets the order from a plain string, after
    // which `checkWord('maison')` follows the document and finds the word right, while an explicit
    // empty array passes the document by and finds it wrong.
    Expect(
        script,
        {
            {"[spell.checkWord('cœr', ['fr_FR']), spell.checkWord('niñ', ['es_ES']), "
             "spell.checkWord('hasd').sort(), spell.dictionaryNames, spell.languages]",
             R"x([["cœur"],["niño"],["hand","hard"],["English (United States)","French (France)","Spanish (Spain)"],["en_US","fr_FR","es_ES"]])x"},
            {"['Dvořák', '𝒳y', 'a\\ud800', 'þÿa', '\\u00a0b'].map(function (w) { "
             "return [spell.ignoreAll(w), spell.ignoreAll(w)] })",
             R"x([[true,false],[true,false],[true,false],[true,false],[true,false]])x"},
            {"spell.ignoredWords.map(function (w) { return [w, w.length] })",
             R"x([["Dvořák",6],["𝒳y",3],["a�",2],["þÿa",3],[" b",2]])x"},
            {"logged(function () { this.spellLanguageOrder = spy(['es_ES', 'bad', 'fr_FR']); "
             "return this.spellLanguageOrder }.bind(this))",
             R"x([["threw","Doc.spellLanguageOrder: invalid value",7],[0,1]])x"},
            {"logged(function () { this.spellDictionaryOrder = spy(['French (France)', 7]); "
             "return this.spellDictionaryOrder }.bind(this))",
             R"x([["threw","Doc.spellDictionaryOrder: invalid value",7],[0,1]])x"},
            {"[this.spellLanguageOrder = 'fr_FR', this.spellDictionaryOrder, "
             "spell.checkWord('maison'), spell.checkWord('maison', [])]",
             R"x(["fr_FR",["French (France)"],null,[""]])x"},
        });
}

} // namespace
