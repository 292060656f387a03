/*
 * Reads the watch once for the start and once after the checks in each language, and keeps the
 * results in two static observations. Two targets, registered during static initialisation, read
 * them when JudgeTargets runs, so ObserveDictionaryLoading has to come before it. Until an
 * observation has its set of files it holds a reason instead, which Count throws and the judging
 * prints as not measured.
 */
#include "dictionary_loading.h"

#include "spell_table.h"
#include "targets.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>

namespace bench {
namespace {

using Files = std::set<std::string>;

struct Language {
    const char* code;
    const char* word;
    const char* misspelling;
};

constexpr Language kLanguages[] = {{"en_US", "weather", "wheather"},
                                   {"fr_FR", "bonjour", "bonjuor"}};

/// Each figure, or why it could not be taken.
struct Observation {
    std::optional<Files> files;
    std::string failure = "not observed";

    /// Names the files, so that a miss tells which.
    double Count() const
    {
        if (!files)
            throw std::runtime_error(failure);
        for (const std::string& file : *files)
            std::printf("       opened %s\n", file.c_str());
        return double(files->size());
    }
};

Observation sAtStart;
/// What the checks opened beyond the files of their own languages' dictionaries.
Observation sBeyondChecks;

Files OwnFiles(const Language& language)
{
    const std::string code = language.code;
    return {code + ".aff", code + ".dic"};
}

const Target kAtStart(
    "dictionary files opened by loading and starting the plug-in", 0,
    [](const Times&) { return sAtStart.Count(); }, kWhole);
const Target kByChecks(
    "dictionary files opened by a check in English, the starting language, then "
    "one in French, beyond those two languages' own",
    0, [](const Times&) { return sBeyondChecks.Count(); }, kWhole);

} // namespace

void ObserveDictionaryLoading(DictionaryFolder& dictionaries)
{
    // Taking the names also empties the watch, so files opened at the start are not counted
    // against the first check.
    sAtStart.files = dictionaries.TakeOpened();
    Files beyond;
    for (const Language& language : kLanguages) {
        // The refusal shows that a dictionary was really asked.
        if (!IsCorrect(language.word, language.code) ||
            IsCorrect(language.misspelling, language.code)) {
            sBeyondChecks.failure = std::string("the check in ") + language.code + " went wrong";
            return;
        }
        const Files opened = dictionaries.TakeOpened();
        const Files own = OwnFiles(language);
        if (!std::ranges::includes(opened, own)) {
            sBeyondChecks.failure =
                std::string("the watch did not see ") + language.code + "'s dictionary opened";
            return;
        }
        // If the French check opens fr_FR.aff, fr_FR.dic and hyph_fr.dic, only hyph_fr.dic goes
        // into `beyond`.
        std::ranges::set_difference(opened, own, std::inserter(beyond, beyond.end()));
    }
    // Reached when both languages passed. An early return leaves the files unset, so Count throws
    // the failure instead of giving a figure that is too low.
    sBeyondChecks.files = beyond;
}

} // namespace bench
