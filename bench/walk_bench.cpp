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

void WalkSpellGetNextWord(benchmark::State& state)
{
    const std::string bytes = LicenceProse(size_t(state.range(0)));
    if (bytes.empty())
        return state.SkipWithError("no licence texts");
    const Owned<QSText, QSTextDestroy> text(QSTextFromPDText(bytes.c_str()));
    const SpellGetNextWordProc next = QUIL_CALL(SpellTable(), SpellGetNextWord);
    for ([[maybe_unused]] auto iteration : state) {
        int words = 0;
        int32_t start = 0;
        int32_t end = 0;
        while (QSText word = CallForeign(next, text.get(), &start, &end, QSBool{1})) {
            QSTextDestroy(word);
            ++words;
        }
        state.counters["words"] = words;
    }
}
BENCHMARK(WalkSpellGetNextWord)
    ->Arg(kMegabyte)
    ->Arg(10 * kMegabyte)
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

} // namespace
} // namespace bench
