// A walk over a long text through the "Spell" table must take time in proportion to the text, and
// each word of real prose little more than the spelling library takes for it.
#include "bare_nuspell.h"
#include "licence_prose.h"
#include "spell_table.h"
#include "targets.h"

#include "hostapi/owned.h"

#include <quil/text.h>

#include <benchmark/benchmark.h>
#include <vector>

namespace bench {
namespace {

constexpr const char* kEnglishOnly[] = {"en_US"};
constexpr size_t kMegabyte = 1'000'000;

template <class Check>
void CheckLicenceWords(benchmark::State& state, const std::vector<std::string>& words, Check check)
{
    if (words.empty())
        return state.SkipWithError("no licence texts");
    for ([[maybe_unused]] auto iteration : state) {
        int accepted = 0;
        for (const std::string& word : words)
            accepted += check(word) ? 1 : 0;
        benchmark::DoNotOptimize(accepted);
    }
}

void LicenceWithNuspell(benchmark::State& state)
{
    // The words are ASCII, which is UTF-8 already.
    CheckLicenceWords(state, LicenceWords(),
                      [](const std::string& word) { return BareNuspell().spell(word); });
}
BENCHMARK(LicenceWithNuspell)->Unit(benchmark::kMillisecond);

void LicenceWithSpellCheckWord(benchmark::State& state)
{
    const SpellCheckWordProc check = QUIL_CALL(SpellTable(), SpellCheckWord);
    CheckLicenceWords(state, LicenceWords(), [&](const std::string& word) {
        return CallForeign(check, nullptr, word.c_str(), kEnglishOnly, 1, nullptr, nullptr);
    });
}
BENCHMARK(LicenceWithSpellCheckWord)->Unit(benchmark::kMillisecond);

void LicenceWithSpellCheckWordUnnamed(benchmark::State& state)
{
    const SpellCheckWordProc check = QUIL_CALL(SpellTable(), SpellCheckWord);
    CheckLicenceWords(state, LicenceWords(), [&](const std::string& word) {
        return CallForeign(check, nullptr, word.c_str(), nullptr, 0, nullptr, nullptr);
    });
}
BENCHMARK(LicenceWithSpellCheckWordUnnamed)->Unit(benchmark::kMillisecond);

/// The licence texts with each run of spaces, tabs and line ends put as one of the other
/// separators that the scanner knows, in turn: marks between cells, and the spaces of scripts
/// written without plain ones. A PDF text string in UTF-16, cut at `size` units.
std::string UnspacedLicenceProse(size_t size)
{
    static constexpr char16_t kSeparators[] = {u',', u'/', u';', u'\x3000', u'\xA0', u'\x2014'};
    const std::string prose = LicenceProse(size + size / 4);
    std::u16string units;
    size_t turn = 0;
    for (size_t index = 0; index < prose.size() && units.size() < size; ++index) {
        const bool isSpace = prose[index] == ' ' || prose[index] == '\t' || prose[index] == '\n' ||
                             prose[index] == '\r';
        if (!isSpace)
            units += char16_t(prose[index]);
        else if (units.empty() || units.back() != kSeparators[turn % std::size(kSeparators)])
            units += kSeparators[++turn % std::size(kSeparators)];
    }
    std::string bytes = "\xFE\xFF";
    for (const char16_t unit : units)
        bytes.append({char(unit >> 8), char(unit & 0xFF)});
    return bytes.append(2, '\0');
}

/// Calls `SpellCheckText` again after each misspelled word until none is left.
int WalkWithSpellCheckText(const std::string& text)
{
    const SpellCheckTextProc check = QUIL_CALL(SpellTable(), SpellCheckText);
    int misspelled = 0;
    for (uint32_t start = 0, end = 0;
         !CallForeign(check, nullptr, text.c_str(), &start, &end, kEnglishOnly, 1); start = end)
        ++misspelled;
    return misspelled;
}

/// The words of the licences that Nuspell accepts, one space after each: correct prose as one
/// text, in which the scanner finds those words again, one for one.
const std::string& AcceptedLicenceText()
{
    static const std::string text = [] {
        std::string joined;
        for (const std::string& word : LicenceAcceptedWords())
            joined += word + ' ';
        return joined;
    }();
    return text;
}

void LicenceTextWithSpellCheckText(benchmark::State& state)
{
    const std::string& text = AcceptedLicenceText();
    if (text.empty())
        return state.SkipWithError("no licence texts");
    // The table calls every word correct when it has no dictionary.
    const int refused = WalkWithSpellCheckText(text);
    if (WalkWithSpellCheckText(text + "mispelt") != refused + 1)
        return state.SkipWithError("a misspelled word was accepted");
    for ([[maybe_unused]] auto iteration : state)
        benchmark::DoNotOptimize(WalkWithSpellCheckText(text));
    state.counters["refused"] = refused;
}
BENCHMARK(LicenceTextWithSpellCheckText)->Unit(benchmark::kMillisecond);

void LicenceTextWithNuspell(benchmark::State& state)
{
    CheckLicenceWords(state, LicenceAcceptedWords(),
                      [](const std::string& word) { return BareNuspell().spell(word); });
}
BENCHMARK(LicenceTextWithNuspell)->Unit(benchmark::kMillisecond);

void WalkSpellCheckText(benchmark::State& state)
{
    const std::string text = LicenceProse(size_t(state.range(0)));
    if (text.empty())
        return state.SkipWithError("no licence texts");
    for ([[maybe_unused]] auto iteration : state)
        state.counters["misspelled"] = WalkWithSpellCheckText(text);
}
BENCHMARK(WalkSpellCheckText)
    ->Arg(kMegabyte)
    ->Arg(10 * kMegabyte)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

void WalkUnspacedSpellCheckText(benchmark::State& state)
{
    const std::string text = UnspacedLicenceProse(size_t(state.range(0)));
    if (LicenceProse().empty())
        return state.SkipWithError("no licence texts");
    for ([[maybe_unused]] auto iteration : state)
        state.counters["misspelled"] = WalkWithSpellCheckText(text);
}
BENCHMARK(WalkUnspacedSpellCheckText)
    ->Arg(kMegabyte / 5)
    ->Arg(2 * kMegabyte)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

/// Calls `SpellGetNextWord` again after each word until none is left.
void WalkWithSpellGetNextWord(benchmark::State& state, const std::string& bytes, QSBool filter)
{
    const Owned<QSText, QSTextDestroy> text(QSTextFromPDText(bytes.c_str()));
    const SpellGetNextWordProc next = QUIL_CALL(SpellTable(), SpellGetNextWord);
    for ([[maybe_unused]] auto iteration : state) {
        int words = 0;
        int32_t start = 0;
        int32_t end = 0;
        while (QSText word = CallForeign(next, text.get(), &start, &end, filter)) {
            QSTextDestroy(word);
            ++words;
        }
        state.counters["words"] = words;
    }
}

void WalkSpellGetNextWord(benchmark::State& state)
{
    const std::string bytes = LicenceProse(size_t(state.range(0)));
    if (bytes.empty())
        return state.SkipWithError("no licence texts");
    WalkWithSpellGetNextWord(state, bytes, QSBool{1});
}
BENCHMARK(WalkSpellGetNextWord)
    ->Arg(kMegabyte)
    ->Arg(10 * kMegabyte)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

/// Without the filter, as a caller that wants every word and mark does.
void WalkUnspacedSpellGetNextWord(benchmark::State& state)
{
    if (LicenceProse().empty())
        return state.SkipWithError("no licence texts");
    WalkWithSpellGetNextWord(state, UnspacedLicenceProse(size_t(state.range(0))), QSBool{0});
}
BENCHMARK(WalkUnspacedSpellGetNextWord)
    ->Arg(kMegabyte / 5)
    ->Arg(2 * kMegabyte)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

const Target kNamedWord("SpellCheckWord with a name on each word of the licences, over Nuspell", 2,
                        "LicenceWithSpellCheckWord", "LicenceWithNuspell");
const Target kUnnamedWord("SpellCheckWord without names on each word of the licences, over Nuspell",
                          2, "LicenceWithSpellCheckWordUnnamed", "LicenceWithNuspell");
const Target
    kOneText("SpellCheckText on the correct words of the licences as one text, over Nuspell", 2,
             "LicenceTextWithSpellCheckText", "LicenceTextWithNuspell");
const Target kTextWalk("a walk of SpellCheckText over 10 MB of the licences, over one of 1 MB", 12,
                       "WalkSpellCheckText/10000000/iterations:1",
                       "WalkSpellCheckText/1000000/iterations:1");
const Target kWordWalk("a walk of SpellGetNextWord over 10 MB of the licences, over one of 1 MB",
                       12, "WalkSpellGetNextWord/10000000/iterations:1",
                       "WalkSpellGetNextWord/1000000/iterations:1");
const Target kUnspacedTextWalk(
    "a walk of SpellCheckText over 2,000,000 units of the licences without plain spaces, over "
    "one of 200,000",
    12, "WalkUnspacedSpellCheckText/2000000/iterations:1",
    "WalkUnspacedSpellCheckText/200000/iterations:1");
const Target kUnspacedWordWalk(
    "a walk of SpellGetNextWord, unfiltered, over 2,000,000 units of the licences without plain "
    "spaces, over one of 200,000",
    12, "WalkUnspacedSpellGetNextWord/2000000/iterations:1",
    "WalkUnspacedSpellGetNextWord/200000/iterations:1");

} // namespace
} // namespace bench
