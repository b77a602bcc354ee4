#pragma once

// Runs the benchmarks and prints how the time of one compares with that of its peer.

#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <string>

class RatioReporter : public benchmark::ConsoleReporter
{
  public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
        {
            nanoseconds[run.benchmark_name()] = run.GetAdjustedRealTime();
        }
    }

    std::map<std::string, double> nanoseconds;
};

// Runs the benchmarks and returns the wall time of each, in nanoseconds, by name.
inline std::map<std::string, double> RunBenchmarks(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.nanoseconds;
}

// Prints format with the time of numerator divided by that of denominator.
inline int RunWithRatio(int argc, char** argv, const std::string& numerator,
                        const std::string& denominator, const char* format)
{
    std::map<std::string, double> nanoseconds = RunBenchmarks(argc, argv);
    const double top = nanoseconds[numerator];
    const double bottom = nanoseconds[denominator];
    if (top > 0 && bottom > 0)
    {
        std::printf("ratio: ");
        std::printf(format, top / bottom);
        std::printf("\n");
    }
    return 0;
}
