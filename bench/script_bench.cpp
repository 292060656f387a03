// What a script pays for each word that it checks with `spell.checkWord`, beside the spelling
// library alone on the same words. The words are those of the licences that the dictionary
// accepts: a refused word also gets suggestions, which cost a thousand times more.
#include "bare_nuspell.h"
#include "licence_prose.h"
#include "targets.h"

#include "host/script/scripts.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace bench {
namespace {

/// Defines `words`, the accepted words, and `names`, the list that each call is given.
std::string Definitions()
{
    std::string source = "var names = ['en_US']; var words = [";
    for (const std::string& word : LicenceAcceptedWords()) {
        source += '"';
        for (const char c : word) {
            if (c == '"' || c == '\\')
                source += '\\';
            source += c;
        }
        source += "\",";
    }
    return source + "];";
}

/// Counts the words accepted, which shows that a dictionary was really asked.
constexpr const char* kCheckAll = "var accepted = 0;"
                                  "for (var i = 0; i < words.length; ++i)"
                                  "    if (spell.checkWord(words[i], names) === null) ++accepted;"
                                  "console.log(accepted);";

void AcceptedWithScript(benchmark::State& state)
{
    if (LicenceAcceptedWords().empty())
        return state.SkipWithError("no licence texts");
    std::ostringstream console;
    const KVContext context = quilhost::OpenContext({.console = &console});
    quilhost::RunScript(context, Definitions(), "words.js");
    for ([[maybe_unused]] auto iteration : state) {
        console.str("");
        quilhost::RunScript(context, kCheckAll, "check.js");
    }
    quilhost::CloseContext(context);
    if (console.str() != std::to_string(LicenceAcceptedWords().size()) + "\n")
        state.SkipWithError("the script refused a correct word");
}
BENCHMARK(AcceptedWithScript)->Unit(benchmark::kMillisecond);

void AcceptedWithNuspell(benchmark::State& state)
{
    for ([[maybe_unused]] auto iteration : state) {
        benchmark::DoNotOptimize(
            std::ranges::count_if(LicenceAcceptedWords(), [](const std::string& word) {
                return BareNuspell().spell(word);
            }));
    }
}
BENCHMARK(AcceptedWithNuspell)->Unit(benchmark::kMillisecond);

const Target kScriptWord("spell.checkWord with a name on each correct word of the licences, over "
                         "Nuspell",
                         10, "AcceptedWithScript", "AcceptedWithNuspell");

} // namespace
} // namespace bench
