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

// Prints format with the time of numerator divided by that of denominator.
inline int RunWithRatio(int argc, char** argv, const std::string& numerator,
                        const std::string& denominator, const char* format)
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const double top = reporter.nanoseconds[numerator];
    const double bottom = reporter.nanoseconds[denominator];
    if (top > 0 && bottom > 0)
    {
        std::printf("ratio: ");
        std::printf(format, top / bottom);
        std::printf("\n");
    }
    return 0;
}
