/*
 * Sets up the small dictionaries that the spelling tests run on and turns the plug-in's own kinds
 * of text, list and array into plain UTF-8 strings. Two calls that the engine makes to its
 * surroundings end here instead: rows appended to a dialog list are recorded in sRows until
 * TakeRows fetches them, and the stored language order is read from gStoredOrder. Script strings
 * are kept in sScriptStrings, and their addresses serve as script values. The constructor installs
 * the dictionaries, and the speller starts later, on a test's first use.
 */
#include "spelling/spelling_fixture.h"

#include "host/core/provide.h"
#include "spelling/conversions.h"
#include "spelling/upcalls.h"
#include "support/dictionaries.h"

#include <cstdlib>
#include <deque>
#include <stdexcept>
#include <utility>

namespace {

test::Strings sRows;
// A deque, because the address of each string is handed out as a script value and must stay good
// while more are added. A vector would move its strings as it grows.
std::deque<std::string> sScriptStrings;

} // namespace

// The linker sends the spelling engine's calls here; see CMakeLists.txt.
decltype(AppendListRow) RecordRow __asm__("__wrap__Z13AppendListRowRK8IZDMItemRK7CQSTextbb");
// The label has to match the mangled name of the wrapped function, so a change to that function's
// parameters needs a new label here and above.
decltype(EnumUserDictionaryOrder)
    EnumStoredOrder __asm__("__wrap__Z23EnumUserDictionaryOrderPFbRK7CQSTexttbPvES2_");

// The item is ignored, so the rows of all lists land in one record. A selected and disabled "zork"
// is recorded as "*-zork".
void RecordRow(const IZDMItem&, const CQSText& text, bool selected, bool enabled)
{
    sRows.push_back(std::string(selected ? "*" : "") + (enabled ? "" : "-") + test::Utf8(text));
}

bool EnumStoredOrder(DictionaryOrderProc proc, void* data)
{
    // A language without a dictionary name is passed over, and the walk stops as soon as `proc`
    // answers true.
    return std::ranges::any_of(test::gStoredOrder, [&](uint16_t language) {
        CQSText name;
        return SpellerGet()->GetDictionaryName(language, name, kAnyDictionary) &&
               proc(name, language, true, data);
    });
}

namespace test {

CQSText Text(const std::string& text)
{
    return CQSText(text.c_str(), CQSText::kUserInterface);
}

CEStr Word(const std::string& text)
{
    return Text(text).toEStr(EStrEncoding::kUCS2);
}

NameArray Names(std::initializer_list<const char*> names)
{
    NameArray array;
    // The string made by toEStr lives until the end of the statement, which is long enough for
    // addCopy to copy its bytes.
    for (const char* name : names)
        array.addCopy(EStrGetBytes(Text(name).toEStr()));
    return array;
}

CQSPathName Path(const std::filesystem::path& path)
{
    return CQSPathName(path.c_str(), false);
}

std::string Utf8(QSText text)
{
    return QSTextGetEncoded(text, "UTF-8");
}

std::string Utf8(const _EStrRec* string)
{
    return Utf8(CQSText(string));
}

Strings Utf8(const miVector<CEStr>& strings)
{
    Strings texts;
    for (const CEStr& string : strings)
        texts.push_back(Utf8(ToText(EStrGetBytes(string))));
    return texts;
}

Strings TakeStrings(char** strings, int32_t count)
{
    // Frees the array itself on return, while each string is freed in the loop once it has been
    // converted. The caller must not use either afterwards. A null array with a count of 0 gives
    // an empty result.
    const HostBlock<char*[]> array(strings);
    Strings texts;
    for (char* string : std::span(strings, count))
        texts.push_back(Utf8(ToText(HostBlock<char>(string).get())));
    return texts;
}

void RecordScriptStrings()
{
    // The value returned is really the address of the recorded string, so nothing but
    // ScriptStrings can make sense of it.
    quilhost::Provide(KVValNewString, [](KVContext, QSBool, const char* bytes) {
        return reinterpret_cast<KVVal>(&sScriptStrings.emplace_back(Utf8(ToText(bytes))));
    });
}

Strings ScriptStrings(const KVVal* values, int32_t count)
{
    Strings texts;
    for (const KVVal value : std::span(values, count))
        texts.push_back(*reinterpret_cast<std::string*>(value));
    return texts;
}

const IZDMItem& List()
{
    // Only the address of some object is needed. Nothing may use it as a real item; RecordRow does
    // not touch it.
    return reinterpret_cast<const IZDMItem&>(sRows);
}

Strings TakeRows()
{
    return std::exchange(sRows, {});
}

SpellingTest::SpellingTest()
{
    // "hand" is in both the English and the German list, which gives duplicate suggestions. The
    // words of 48 and 49 letters lie on either side of the length limit.
    InstallDictionary(mInstalled, "en_US",
                      "hand\nhard\nhouse\nspelling\ncooperate\n" + std::string(48, 'a') + '\n' +
                          std::string(49, 'a') + '\n');
    InstallDictionary(mInstalled, "de_DE", "hand\nhund\nhaus\nschön\n");
    InstallDictionary(mInstalled, "fr_FR", "maison\n");
    // In a pattern, the 1 marks where a word may be broken: o1o allows "co-operate" and op1e
    // allows "coop-erate".
    WriteFile(mInstalled / "hyph_en_US.dic", "UTF-8\nl1l\no1o\nop1e\n");
    setenv("DICPATH", mInstalled.c_str(), 1);
}

Speller& SpellingTest::TheSpeller()
{
    ISpeller* speller = SpellerGet();
    // Ends the test with a message where a null pointer would crash it. Tests that expect no
    // speller call SpellerGet themselves.
    if (!speller)
        throw std::runtime_error("there is no speller");
    return static_cast<Speller&>(*speller);
}

bool SpellingTest::Accepts(const std::string& word, std::initializer_list<const char*> names)
{
    // Without names the array is empty, and the current language answers.
    return TheSpeller().IsCorrect(Word(word), nullptr, Names(names)) == kWordAccepted;
}

Strings SpellingTest::UserWords(WordType type, const char* dictionary)
{
    char** words = nullptr;
    int32_t count = 0;
    TheSpeller().getUserWords(&words, &count, type, dictionary);
    return TakeStrings(words, count);
}

Strings SpellingTest::DictionaryNames()
{
    Strings names;
    for (int32_t n = 0; n < TheSpeller().numDictionaries(); ++n)
        names.push_back(Utf8(TheSpeller().getNthDictionaryName(n)));
    return names;
}

void SpellingTest::WriteClam(const std::filesystem::path& file, const std::string& language,
                             const std::string& lines)
{
    // The lines are appended as they are, so each needs its own "\n" at the end.
    WriteFile(file, "Zeltrix word list 1\nlanguage " + language + '\n' + lines);
}

} // namespace test
