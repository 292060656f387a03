// Checking must not let memory grow: after a million checks the process holds what it held after
// the first ten thousand, in the C library's heap and in the host's ledger alike.
#include "prose.h"
#include "spell_table.h"
#include "targets.h"

#include "host/core/ledger.h"
#include "spelling/scanner.h"

#include <malloc.h>

#include <numeric>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace bench {
namespace {

constexpr long kFirstChecks = 10'000;
constexpr long kAllChecks = 1'000'000;

struct Holdings {
    double heapBytes;
    double hostItems;
};

Holdings Held()
{
    const struct mallinfo2 heap = mallinfo2();
    const long items =
        std::accumulate(quilhost::gOutstanding.begin(), quilhost::gOutstanding.end(), 0L);
    return {double(heap.uordblks + heap.hblkhd), double(items)};
}

/// The words of the prose, one misspelled word among them, in PDFDocEncoding.
std::vector<std::string> Words()
{
    std::vector<std::string> words{"wheather"};
    Scanner scanner(Prose(), 0, 0);
    while (CEStr word = scanner.GetNextWord(true)) {
        EStrSetEncoding(word, EStrEncoding::kPDFDoc);
        words.emplace_back(EStrGetBytes(word));
    }
    return words;
}

/// What a million checks added to the holdings after the first ten thousand.
Holdings MeasureGrowth()
{
    const std::vector<std::string> words = Words();
    long refused = 0;
    const auto check = [&](long from, long to) {
        for (long n = from; n < to; ++n)
            refused += IsCorrect(words[size_t(n) % words.size()].c_str(), "en_US") ? 0 : 1;
    };
    check(0, kFirstChecks);
    const Holdings first = Held();
    check(kFirstChecks, kAllChecks);
    const Holdings all = Held();
    // Every cycle through the words meets the misspelled one once.
    const long cycles = (kAllChecks + long(words.size()) - 1) / long(words.size());
    if (refused != cycles)
        throw std::runtime_error("the checks did not refuse the misspelled word, and only it");
    return {all.heapBytes - first.heapBytes, all.hostItems - first.hostItems};
}

/// Taken once for both figures; a failure is told by both.
const Holdings& Growth()
{
    static std::optional<Holdings> growth;
    static std::string failure;
    if (!growth && failure.empty()) {
        try {
            growth = MeasureGrowth();
        } catch (const std::exception& error) {
            failure = error.what();
        }
    }
    if (!growth)
        throw std::runtime_error(failure);
    return *growth;
}

double HeapGrowth()
{
    // The address sanitizer's allocator is one that the C library cannot see.
    if (Held().heapBytes == 0)
        throw std::runtime_error("the C library reports no heap");
    return Growth().heapBytes;
}

const Target kHeap(
    "bytes of the heap in use after 1,000,000 checks, beyond those after 10,000", 0,
    [](const Times&) { return HeapGrowth(); }, kWhole);
const Target kHost(
    "host blocks, texts and other items held after 1,000,000 checks, beyond those "
    "after 10,000",
    0, [](const Times&) { return Growth().hostItems; }, kWhole);

} // namespace
} // namespace bench
