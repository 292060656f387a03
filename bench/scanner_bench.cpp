// Scanning must take time in proportion to the text.
#include "prose.h"
#include "targets.h"

#include "spelling/scanner.h"

#include <benchmark/benchmark.h>

namespace bench {
namespace {

void Scan(benchmark::State& state)
{
    const CEStr text = Prose(state.range(0));
    for ([[maybe_unused]] auto iteration : state) {
        Scanner scanner(text, 0, 0);
        while (scanner.GetNextWord(true)) {
        }
    }
}
BENCHMARK(Scan)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

const Target kScanning("scanning 1,000,000 characters, over scanning 100,000", 12, "Scan/1000000",
                       "Scan/100000");

} // namespace
} // namespace bench
