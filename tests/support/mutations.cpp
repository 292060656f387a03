/*
 * Makes damaged inputs that repeat from run to run, since each public function starts its own
 * generators from a given or fixed seed. A `Mutator` keeps the kind of damage and a generator, and
 * each `Change` alters one string in place. `Mutations` and `DictionaryMutations` use one mutator
 * for all their copies, so a copy depends on the draws made for earlier ones, and an added draw
 * shifts what follows. The word file functions share the table of count forms and split a file at
 * its first line end.
 */
#include "support/mutations.h"

#include <algorithm>
#include <array>
#include <random>
#include <string_view>
#include <utility>

namespace test {
namespace {

// Bytes that readers treat specially: ends, quotes, signs, escapes, marks and UTF-8 lead bytes.
constexpr std::array<char, 16> kTellingBytes = {'\0', '\n', '\r', '"', '=', '+',    '-',    '_',
                                                '\\', '<',  '>',  '(', ')', '\xFE', '\xFF', '\xC3'};

constexpr size_t kMarkerSize = 2;
constexpr size_t kUnitSize = 2;
constexpr char16_t kHighSurrogates = 0xD800;
constexpr char16_t kLowSurrogates = 0xDC00;
// Each half has 1024 values: D800 to DBFF for the high ones, DC00 to DFFF for the low ones.
constexpr char16_t kSurrogatesOfAKind = 0x400;

class Mutator {
public:
    // With one kind, `Below(mKinds)` can only give 0, the replaced byte, which is how `kInPlace`
    // keeps every offset. `kTextString` never reads `mKinds`.
    Mutator(Damage damage, uint32_t seed)
        : mDamage(damage), mKinds(damage == Damage::kAny ? 5 : 1), mRandom(seed)
    {
    }

    void Change(std::string& bytes)
    {
        if (mDamage == Damage::kTextString)
            return ChangeText(bytes);
        // An empty string has no position to pick, so it gains a byte instead, under `kInPlace`
        // too. An earlier cut to nothing can lead here.
        if (bytes.empty()) {
            bytes += Byte();
            return;
        }
        const size_t at = Below(bytes.size());
        // The run is 1 to 8 bytes but ends with the string: at 7 in 10 bytes, it is 1 to 3.
        const size_t length = 1 + Below(std::min<size_t>(8, bytes.size() - at));
        switch (Below(mKinds)) {
        // The drawn byte may equal the old one, so a copy can come out the same as its input.
        case 0: bytes[at] = Byte(); break;
        case 1: bytes.insert(at, 1, Byte()); break;
        case 2: bytes.erase(at, length); break;
        // Doubles the run: "abcd" with `at` 1 and `length` 2 becomes "abcbcd".
        case 3: bytes.insert(at, bytes.substr(at, length)); break;
        default: bytes.resize(at); break;
        }
    }

private:
    // Needs the two marker bytes at least, since the insertions start behind them. In 7 bytes
    // there are 5 of text and 2 whole units: a byte goes in at 2 to 7, a surrogate half at 2, 4 or
    // 6, and a unit is replaced at 2 or 4. With no text, removing and replacing do nothing.
    void ChangeText(std::string& bytes)
    {
        const size_t textSize = bytes.size() - std::min(bytes.size(), kMarkerSize);
        const size_t units = textSize / kUnitSize;
        switch (Below(4)) {
        case 0: bytes.insert(kMarkerSize + Below(textSize + 1), 1, Byte()); break;
        case 1:
            if (textSize > 0)
                bytes.erase(kMarkerSize + Below(textSize), 1);
            break;
        case 2: bytes.insert(kMarkerSize + kUnitSize * Below(units + 1), SurrogateHalf()); break;
        default:
            if (units > 0)
                bytes.replace(kMarkerSize + kUnitSize * Below(units), kUnitSize, SurrogateHalf());
            break;
        }
    }

    /// A high or a low surrogate, big-endian.
    std::string SurrogateHalf()
    {
        const auto unit =
            char16_t((Below(2) ? kHighSurrogates : kLowSurrogates) + Below(kSurrogatesOfAKind));
        return {char(unit >> 8), char(unit & 0xFF)};
    }

    // std::mt19937's sequence is fixed by the standard; the distributions' are not.
    size_t Below(size_t bound) { return bound ? mRandom() % bound : 0; }

    // Half of the draws come from the table, so a given telling byte turns up about once in 30
    // draws instead of once in 256.
    char Byte() { return Below(2) ? kTellingBytes[Below(kTellingBytes.size())] : char(Below(256)); }

    Damage mDamage;
    size_t mKinds;
    std::mt19937 mRandom;
};

} // namespace

std::vector<std::string> Mutations(std::string_view input, int count, Damage damage, uint32_t seed)
{
    Mutator mutator(damage, seed);
    std::vector<std::string> copies;
    for (int copy = 0; copy < count; ++copy) {
        std::string& bytes = copies.emplace_back(input);
        // Copies 0 to 3 get 1 to 4 changes, and copy 4 starts again with 1.
        const int changes = 1 + copy % 4;
        for (int change = 0; change < changes; ++change)
            mutator.Change(bytes);
    }
    return copies;
}

} // namespace test

// Damaged spelling dictionaries.

namespace test {
namespace {

/// Counts that no word file of a test's size can hold, up to the largest 64-bit number and past it,
/// and negative ones, which a reader of unsigned numbers wraps round to huge ones.
constexpr std::array<std::string_view, 8> kImpossibleCounts = {"999999999999",
                                                               "4294967296",
                                                               "9223372036854775807",
                                                               "18446744073709551615",
                                                               "99999999999999999999999",
                                                               "-1",
                                                               "-9223372036854775808",
                                                               "-18400000000000000000"};

/// The ways of writing a count that a reader of numbers takes: bare, signed, after white space,
/// blank lines or a byte-order mark, and followed by more text.
constexpr std::array<std::pair<std::string_view, std::string_view>, 9> kCountForms = {
    {{"", ""},
     {"+", ""},
     {" \t", ""},
     {"\n", ""},
     {"\r\n", ""},
     {" \n\t\r\n\n ", ""},
     {"\xEF\xBB\xBF", ""},
     {"\xEF\xBB\xBF\n", ""},
     {"", " words"}}};

// The largest unsigned 64-bit number has 20 digits, so the longer random counts can overflow it.
constexpr size_t kMaxCountDigits = 25;

/// Everything after the count line.
std::string_view WordLines(std::string_view words)
{
    const size_t end = words.find('\n');
    return end == words.npos ? std::string_view() : words.substr(end + 1);
}

// Without a line end this is the whole text, as `find` then gives `npos`.
std::string CountLine(std::string_view words)
{
    return std::string(words.substr(0, words.find('\n')));
}

} // namespace

std::vector<std::string> UnusableWordFiles(const std::string& words)
{
    const auto lines = WordLines(words);
    std::vector<std::string> files;
    for (const auto count : kImpossibleCounts) {
        for (const auto& [before, after] : kCountForms)
            files.push_back(std::string(before) + std::string(count) + std::string(after) + '\n' +
                            std::string(lines));
    }
    // The first word now stands where the count belongs, so it must not itself begin like a
    // number.
    files.emplace_back(lines);
    files.emplace_back();
    files.push_back(CountLine(words));
    files.push_back(CountLine(words) + '\n');
    files.push_back(CountLine(words) + "\n\n \t\n");

    std::mt19937 random(1);
    // The junk is as long as `words`, which must not be empty because the first byte is set below.
    std::string junk(words.size(), '\0');
    std::ranges::generate(junk, [&] { return char(random() % 256); });
    junk[0] = '\xFF'; // Never a digit, so that the junk is no count line either.
    files.push_back(std::move(junk));
    return files;
}

std::vector<DictionaryFiles> DictionaryMutations(const DictionaryFiles& valid, int count,
                                                 uint32_t seed)
{
    constexpr int kKinds = 4;
    Mutator mutator(Damage::kAny, seed);
    // Separate from the mutator's generator, so the cuts and counts do not depend on how many
    // draws the mutator makes.
    std::mt19937 random(seed);
    std::vector<DictionaryFiles> copies;
    for (int copy = 0; copy < count; ++copy) {
        DictionaryFiles& files = copies.emplace_back(valid);
        // Parity picks the file, the next two bits the kind, and `copy / 8` the number of changes.
        // Copy 11 cuts the words short (11 / 2 % 4 is 1); copy 17 gives them three changes. The
        // last kind rewrites the count in the words whatever the parity.
        std::string& bytes = copy % 2 ? files.words : files.affixes;
        switch (copy / 2 % kKinds) {
        case 0:
            for (int change = 0; change <= copy / 8 % 4; ++change)
                mutator.Change(bytes);
            break;
        // The new size may be the old one, which leaves the file whole.
        case 1: bytes.resize(random() % (bytes.size() + 1)); break;
        case 2: bytes.clear(); break;
        default: {
            // One to 25 digits, so the count may also be small and believable, and such a file may
            // still load.
            std::string digits(1 + random() % kMaxCountDigits, '0');
            std::ranges::generate(digits, [&] { return char('0' + random() % 10); });
            const auto& [before, after] = kCountForms[random() % kCountForms.size()];
            const std::string_view sign = random() % 2 ? "-" : "";
            // The new text is complete before it is assigned, so the view that `WordLines` gives
            // into the old one stays valid long enough.
            files.words = std::string(before) + std::string(sign) + digits + std::string(after) +
                          '\n' + std::string(WordLines(files.words));
        }
        }
    }
    return copies;
}

} // namespace test
