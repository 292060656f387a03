// Damaged copies of a valid input, for tests that a reader refuses or survives what it cannot
// trust. The copies depend only on the seed, so that a failure repeats on every run.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace test {

enum class Damage {
    /// A byte replaced by a random or a telling one (0, 0xFF, a quote, a line end ...), a byte
    /// inserted, a run of bytes removed or doubled, a cut.
    kAny,
    /// Only replaced bytes, so that what is found by its offset, such as a PDF object, stays there.
    kInPlace,
    /// For a PDF text string, FE FF and big-endian UTF-16, changes behind the marker: a byte
    /// inserted or removed, which leaves an odd count and the units after it out of step, or half
    /// of a surrogate pair inserted between units or put in place of one.
    kTextString,
};

/// `count` copies of `input`, each with one to four small changes.
std::vector<std::string> Mutations(std::string_view input, int count, Damage damage = Damage::kAny,
                                   uint32_t seed = 1);

} // namespace test

// Damaged spelling dictionaries.

namespace test {

/// The two files of a spelling dictionary.
struct DictionaryFiles {
    std::string affixes; ///< The ".aff" file.
    std::string words;   ///< The ".dic" file: a count line, then one word to a line.
};

/// Word files made from `words` that no dictionary can be made of: a count that claims far more
/// words than a file of its size holds, or a negative one (written in each way that a number may
/// be, after blank lines too), or no number at all; the file empty, cut just after its count line,
/// or replaced by junk.
std::vector<std::string> UnusableWordFiles(const std::string& words);

/// `count` copies of `valid`, each with one of its files changed as `Mutations` changes it, cut
/// short, emptied, or given a count of random digits, with or without a minus sign, in one of the
/// ways that a count may be written.
std::vector<DictionaryFiles> DictionaryMutations(const DictionaryFiles& valid, int count,
                                                 uint32_t seed = 1);

} // namespace test
