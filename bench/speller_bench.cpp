// What the way from the speller, or from a client of the "Spell" table, to the spelling library
// adds to the checking of a word.
#include "bare_nuspell.h"
#include "prose.h"
#include "spell_table.h"
#include "targets.h"

#include "spelling/scanner.h"
#include "spelling/speller.h"

#include <quil/spell.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace bench {
namespace {

constexpr uint16_t kAmericanEnglish = 2;

std::vector<CEStr> ProseWords()
{
    std::vector<CEStr> words;
    Scanner scanner(Prose(), 0, 0);
    while (CEStr word = scanner.GetNextWord(true))
        words.push_back(std::move(word));
    return words;
}

/// All the words are correct, which shows that a dictionary was really asked.
template <class Word, class Accepts>
void CheckAll(benchmark::State& state, const std::vector<Word>& words, Accepts accepts)
{
    // This untimed pass comes first for two reasons: a refused word ends the benchmark before it
    // gives a time, and what is loaded at first use, such as the dictionary of BareNuspell, is
    // loaded before the clock starts.
    if (!std::ranges::all_of(words, accepts))
        return state.SkipWithError("a correct word was refused");
    for ([[maybe_unused]] auto iteration : state)
        benchmark::DoNotOptimize(std::ranges::count_if(words, accepts));
}

void CheckWithSpeller(benchmark::State& state)
{
    ISpeller* speller = SpellerGet();
    const CEStr name(EStrEncoding::kPDFDoc);
    if (!speller || !speller->GetDictionaryName(kAmericanEnglish, name, kAnyDictionary))
        return state.SkipWithError("the speller has no English dictionary");

    // The name is looked up once, before the timing, so the figure covers IsCorrect with a list of
    // one name and not the search for that name.
    NameArray names;
    names.addCopy(EStrGetBytes(name));
    CheckAll(state, ProseWords(), [&](const CEStr& word) {
        return speller->IsCorrect(word, nullptr, names) == kWordAccepted;
    });
}
BENCHMARK(CheckWithSpeller)->Unit(benchmark::kMicrosecond);

constexpr const char* kEnglishOnly[] = {"en_US"};

void CheckWithSpellCheckWord(benchmark::State& state)
{
    const SpellCheckWordProc check = QUIL_CALL(SpellTable(), SpellCheckWord);
    // The table calls every word correct when it has no dictionary.
    if (CallForeign(check, nullptr, "mispelt", kEnglishOnly, 1, nullptr, nullptr))
        return state.SkipWithError("a misspelled word was accepted");

    std::vector<CEStr> words = ProseWords();
    // Converted in place before the timing, so that the loop only takes the bytes of words already
    // in PDFDocEncoding.
    for (const CEStr& word : words)
        EStrSetEncoding(word, EStrEncoding::kPDFDoc);
    CheckAll(state, words, [&](const CEStr& word) {
        return CallForeign(check, nullptr, EStrGetBytes(word), kEnglishOnly, 1, nullptr, nullptr);
    });
}
BENCHMARK(CheckWithSpellCheckWord)->Unit(benchmark::kMicrosecond);

void CheckWithSpellCheckText(benchmark::State& state)
{
    const auto isCorrect = [check =
                                QUIL_CALL(SpellTable(), SpellCheckText)](const std::string& text) {
        uint32_t start = 0;
        uint32_t end = 0;
        return CallForeign(check, nullptr, text.c_str(), &start, &end, kEnglishOnly, 1);
    };
    // The prose ends in a space, so the added word stands alone. Its refusal shows that a
    // dictionary is at work, which correct prose alone could not.
    if (isCorrect(std::string(kProse) + "mispelt"))
        return state.SkipWithError("a misspelled word was accepted");
    // The whole prose is a single item, so an iteration makes one call, over the same text that
    // CheckWithNuspell checks word by word.
    CheckAll(state, std::vector{std::string(kProse)}, isCorrect);
}
BENCHMARK(CheckWithSpellCheckText)->Unit(benchmark::kMicrosecond);

void CheckWithNuspell(benchmark::State& state)
{
    // Nuspell takes UTF-8. Converting the words here keeps that cost out of the time that the
    // targets below divide by.
    std::vector<std::string> words;
    for (const CEStr& word : ProseWords())
        words.emplace_back(CQSText(word).getString(nullptr, CQSText::kEncoded, "UTF-8"));
    CheckAll(state, words, [](const std::string& word) { return BareNuspell().spell(word); });
}
BENCHMARK(CheckWithNuspell)->Unit(benchmark::kMicrosecond);

// Both names must match those of the benchmarks, since the times are looked up by them; a
// benchmark that a filter leaves out makes the target not measured.
const Target kChecking("checking prose with one named dictionary, over Nuspell alone", 2,
                       "CheckWithSpeller", "CheckWithNuspell");
const Target kCheckWord("SpellCheckWord on each word of prose, over Nuspell alone", 2,
                        "CheckWithSpellCheckWord", "CheckWithNuspell");
const Target kCheckText("SpellCheckText on prose, over Nuspell alone", 2, "CheckWithSpellCheckText",
                        "CheckWithNuspell");

} // namespace
} // namespace bench
