// The figures that the benchmark holds the plug-in to. A file states its own as constants, next to
// the benchmarks that they are worked out from. All of them run with the plug-in started.
#pragma once

#include <functional>
#include <map>
#include <string>

namespace bench {

/// By benchmark name: the processor time of one iteration, in seconds. It is the least of several
/// repetitions, since other work on the machine can only add to it.
using Times = std::map<std::string, double>;

/// The number of decimals for a figure that counts.
inline constexpr int kWhole = 0;

/// Registers itself, so it must last as long as the program.
struct Target {
    /// `measure` runs after the benchmarks; it may use their times or take a figure of its own.
    Target(std::string description, double limit, std::function<double(const Times&)> measure,
           int decimals = 2);
    /// The time of one benchmark over that of another.
    Target(std::string description, double limit, std::string numerator, std::string denominator);

    const std::string description;
    const double limit;
    const std::function<double(const Times&)> measure;
    const int decimals;
};

/// Prints each figure beside its limit, and answers whether all were measured and met.
bool JudgeTargets(const Times& times);

} // namespace bench
