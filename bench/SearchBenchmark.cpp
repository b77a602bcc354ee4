// Times the pruned search against a brute-force peer that tries every ordering of the nine
// digits, and counts what the search allocates.
#include "BenchmarkRatio.h"
#include "Polydivisible.h"

#include <algorithm>
#include <atomic>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <new>
#include <string>

namespace
{

std::atomic<long> allocationCount{0};

bool PrefixesDivisible(const std::string& digits)
{
    long prefix = 0;
    for (std::size_t length = 1; length <= digits.size(); ++length)
    {
        prefix = prefix * 10 + (digits[length - 1] - '0');
        if (prefix % static_cast<long>(length) != 0)
        {
            return false;
        }
    }
    return true;
}

void BruteForce(const ResultSink& sink)
{
    std::string digits = "123456789";
    do
    {
        if (PrefixesDivisible(digits))
        {
            sink(digits);
        }
    } while (std::next_permutation(digits.begin(), digits.end()));
}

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

BENCHMARK(BM_PrunedSearch);
BENCHMARK(BM_BruteForcePeer);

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
    return RunWithRatio(argc, argv, "BM_BruteForcePeer", "BM_PrunedSearch",
                        "the pruned search is %.0f times faster than the brute-force peer");
}
