/*
 * Collects pointers to the targets as they are constructed, and later measures, prints and judges
 * them in one pass. A standard exception from a measure, such as the one from times.at for a
 * benchmark that did not run, counts as a miss and does not stop the rest.
 */
#include "targets.h"

#include <cstdio>
#include <exception>
#include <utility>
#include <vector>

namespace bench {
namespace {

// A local static exists by the first registration, in whatever order the files' targets are
// constructed.
std::vector<const Target*>& Targets()
{
    static std::vector<const Target*> targets;
    return targets;
}

bool Judge(const Target& target, const Times& times)
{
    try {
        const double figure = target.measure(times);
        // A figure equal to the limit meets it: 6 s over 0.5 s gives 12, within a limit of 12.
        const bool met = figure <= target.limit;
        std::printf("%-6s %8.*f  (at most %g)  %s\n", met ? "met" : "MISSED", target.decimals,
                    figure, target.limit, target.description.c_str());
        return met;
    } catch (const std::exception& error) {
        std::printf("NOT MEASURED  %s: %s\n", target.description.c_str(), error.what());
        return false;
    }
}

} // namespace

Target::Target(std::string description, double limit, std::function<double(const Times&)> measure,
               int decimals)
    : description(std::move(description)),
      limit(limit),
      measure(std::move(measure)),
      decimals(decimals)
{
    Targets().push_back(this);
}

Target::Target(std::string description, double limit, std::string numerator,
               std::string denominator)
    : Target(std::move(description), limit,
             [=](const Times& times) { return times.at(numerator) / times.at(denominator); })
{
}

bool JudgeTargets(const Times& times)
{
    std::puts("");
    bool allMet = true;
    // Judge stands to the left of &&, so the targets after a miss are still measured and printed.
    for (const Target* target : Targets())
        allMet = Judge(*target, times) && allMet;
    return allMet;
}

} // namespace bench
