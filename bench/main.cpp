// Runs the benchmarks on the plug-in, in the stand-in host with a home folder and a display of its
// own, and judges the targets. It takes Google Benchmark's options.
#include "dictionary_folder.h"
#include "dictionary_loading.h"
#include "targets.h"

#include "host/core/environment.h"
#include "host/core/plug_ins.h"
#include "host/host.h"
#include "hostapi/owned.h"
#include "shell/handshake.h"
#include "support/files.h"
#include "support/virtual_display.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

/// Keeps each benchmark's least time, and prints only the median of its repetitions.
class TimeKeeper : public benchmark::ConsoleReporter {
public:
    TimeKeeper() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.error_occurred || run.aggregate_name == "median")
                ConsoleReporter::ReportRuns({run});
            else if (run.run_type == Run::RT_Iteration)
                Keep(run.benchmark_name(), run.cpu_accumulated_time / double(run.iterations));
        }
    }

    const bench::Times& Times() const { return mTimes; }

private:
    void Keep(const std::string& name, double time)
    {
        double& least = mTimes.try_emplace(name, time).first->second;
        least = std::min(least, time);
    }

    bench::Times mTimes;
};

/// Many short repetitions in mixed order, so that a busy spell hits all benchmarks alike.
bool ReadOptions(int argc, char** argv)
{
    std::string defaults[] = {"--benchmark_repetitions=25", "--benchmark_min_time=0.05",
                              "--benchmark_enable_random_interleaving=true"};
    std::vector<char*> options(argv, argv + argc);
    for (std::string& option : defaults)
        options.insert(options.begin() + 1, option.data());
    int count = static_cast<int>(options.size());
    benchmark::Initialize(&count, options.data());
    return !benchmark::ReportUnrecognizedArguments(count, options.data());
}

} // namespace

int main(int argc, char** argv)
{
    if (!ReadOptions(argc, argv))
        return EXIT_FAILURE;

    setenv("HOME", test::HomeFolder().c_str(), 1);
    const OnExit removeHome([] { std::filesystem::remove_all(test::HomeFolder()); });
    const test::VirtualDisplay display;
    bench::DictionaryFolder dictionaries(test::HomeFolder() / "dictionaries");

    quilhost::Host host;
    quilhost::LoadPlugIn(quilhost::PlugInFolder() / "Spelling.so", {.main = PIMain});
    quilhost::LoadPlugIn(quilhost::PlugInFolder() / "Domains.so");
    if (!host.Start()) {
        std::fputs("a plug-in did not start\n", stderr);
        return EXIT_FAILURE;
    }
    bench::ObserveDictionaryLoading(dictionaries);

    TimeKeeper keeper;
    benchmark::RunSpecifiedBenchmarks(&keeper);
    return bench::JudgeTargets(keeper.Times()) ? EXIT_SUCCESS : EXIT_FAILURE;
}
