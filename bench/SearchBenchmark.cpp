// Times the pruned search against two peers, the plainest writing of the same loops and a
// brute force over every ordering of the nine digits, counts their instructions with
// callgrind, and counts what the search allocates.
#include "BenchmarkRatio.h"
#include "InstructionCount.h"
#include "PlainSearch.h"
#include "search/Polydivisible.h"

#include <atomic>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>

namespace
{

std::atomic<long> allocationCount{0};

void BM_PrunedSearch(benchmark::State& state)
{
    long found = 0;
    const ResultSink sink = [&found](const ResultLine& line) { found += line.size(); };
    const long allocationsBefore = allocationCount.load();
    for (auto _ : state)
    {
        FindPolydivisibleNumbers(sink);
    }
    state.counters["allocs/run"] = static_cast<double>(allocationCount.load() - allocationsBefore) /
                                   static_cast<double>(state.iterations());
    benchmark::DoNotOptimize(found);
}

void BM_BruteForcePeer(benchmark::State& state)
{
    long found = 0;
    const ResultSink sink = [&found](const ResultLine& line) { found += line.size(); };
    for (auto _ : state)
    {
        BruteForce(sink);
    }
    benchmark::DoNotOptimize(found);
}

void BM_PlainLoopsPeer(benchmark::State& state)
{
    long found = 0;
    const ResultSink sink = [&found](const ResultLine& line) { found += line.size(); };
    for (auto _ : state)
    {
        PlainNestedLoops(sink);
    }
    benchmark::DoNotOptimize(found);
}

BENCHMARK(BM_PrunedSearch);
BENCHMARK(BM_PlainLoopsPeer);
BENCHMARK(BM_BruteForcePeer);

// The line's text is handed over as a pointer that the optimizer must assume is read, so
// that building the line cannot be left out.
const ResultSink CountingSink = [](const ResultLine& line)
{
    const char* text = line.data();
    benchmark::DoNotOptimize(text);
};

const std::vector<TMeasuredPiece> Pieces = {
    {"pruned", [] { FindPolydivisibleNumbers(CountingSink); }},
    {"plain", [] { PlainNestedLoops(CountingSink); }},
    {"brute", [] { BruteForce(CountingSink); }},
};
constexpr int Repetitions = 20;

} // namespace

// Counting every allocation in the process shows whether the search allocates per run.
// GCC 12 warns that free() does not match operator new, but both are ours and do match.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size)
{
    allocationCount.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size == 0 ? 1 : size))
    {
        return memory;
    }
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}

int main(int argc, char** argv)
{
    if (RunningUnderCallgrind())
    {
        MeasureUnderCallgrind(Pieces, Repetitions);
        return 0;
    }
    const auto times = RunBenchmarks(argc, argv);
    const double pruned = times.at("BM_PrunedSearch");
    std::printf("wall time: %.2f times that of the plain loops, %.0f times faster than the "
                "brute force\n",
                pruned / times.at("BM_PlainLoopsPeer"), times.at("BM_BruteForcePeer") / pruned);
    const auto instructions = CountInstructions(argv[0], Repetitions);
    if (instructions.size() != Pieces.size())
    {
        std::printf("instructions: not counted (valgrind is not installed)\n");
        return 0;
    }
    std::printf("instructions per search: pruned %.0f, plain loops %.0f, brute force %.0f\n",
                instructions.at("pruned"), instructions.at("plain"), instructions.at("brute"));
    std::printf("instructions: %.2f times those of the plain loops, %.0f times fewer than the "
                "brute force\n",
                instructions.at("pruned") / instructions.at("plain"),
                instructions.at("brute") / instructions.at("pruned"));
    return 0;
}
