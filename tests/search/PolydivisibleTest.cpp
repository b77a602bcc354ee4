#include "search/Polydivisible.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{

std::vector<ResultLine> RunSearch()
{
    std::vector<ResultLine> lines;
    FindPolydivisibleNumbers([&lines](const ResultLine& line) { lines.push_back(line); });
    return lines;
}

// The lines of one run, for tests that check each line: a run that reports none fails them
// rather than passing with nothing checked.
std::vector<ResultLine> RunSearchReportingLines()
{
    std::vector<ResultLine> lines = RunSearch();
    EXPECT_FALSE(lines.empty()) << "the search reported no line";
    return lines;
}

// Divides the prefix as a number, so that a wrong digit anywhere shows.
bool PrefixDivisible(const ResultLine& line, std::size_t length)
{
    return std::stoll(line.substr(0, length)) % static_cast<long long>(length) == 0;
}

} // namespace

TEST(PolydivisibleSearch, ReportsExactlyTheOneNumber)
{
    const std::vector<ResultLine> lines = RunSearch();

    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "381654729");
}

TEST(PolydivisibleSearch, EveryPrefixIsDivisibleByItsLength)
{
    for (const ResultLine& line : RunSearchReportingLines())
    {
        for (std::size_t length = 1; length <= 9; ++length)
        {
            EXPECT_TRUE(PrefixDivisible(line, length)) << line << " prefix " << length;
        }
    }
}

TEST(PolydivisibleSearch, EveryLineUsesEachDigitOnce)
{
    for (ResultLine line : RunSearchReportingLines())
    {
        std::sort(line.begin(), line.end());
        EXPECT_EQ(line, "123456789");
    }
}

// The brute-force answer over all orderings, so the pruning is checked against the
// plain definition rather than against a remembered number.
TEST(PolydivisibleSearch, AgreesWithTryingEveryOrdering)
{
    std::vector<ResultLine> expected;
    ResultLine digits = "123456789";
    do
    {
        bool passes = true;
        for (std::size_t length = 1; length <= 9 && passes; ++length)
        {
            passes = PrefixDivisible(digits, length);
        }
        if (passes)
        {
            expected.push_back(digits);
        }
    } while (std::next_permutation(digits.begin(), digits.end()));

    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(RunSearch(), expected);
}

TEST(PolydivisibleSearch, RunsAreRepeatableAndIndependent)
{
    const std::vector<ResultLine> first = RunSearchReportingLines();
    const std::vector<ResultLine> second = RunSearch();
    EXPECT_EQ(first, second);
}

TEST(PolydivisibleSearch, SinkFailureReachesTheCallerAndStopsTheSearch)
{
    // A sink that throws at its first line: the very failure reaches the caller, and the
    // search hands over no further line after it.
    struct SinkFailure : std::runtime_error
    {
        using std::runtime_error::runtime_error;
    };
    int calls = 0;
    const auto failingSink = [&calls](const ResultLine&)
    {
        ++calls;
        throw SinkFailure("sink failed");
    };

    EXPECT_THROW(FindPolydivisibleNumbers(failingSink), SinkFailure);
    EXPECT_EQ(calls, 1);
}
