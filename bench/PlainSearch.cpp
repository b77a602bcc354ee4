/*
 * Finds the orderings of the digits 1 to 9 whose first n digits form a number divisible by n, for
 * every n. The nested loops drop a digit as soon as its prefix fails, while the brute force builds
 * each whole ordering before testing its prefixes. Both pass their finds to the sink in ascending
 * order.
 */
#include "PlainSearch.h"

#include <algorithm>
#include <string>

void PlainNestedLoops(const ResultSink& sink)
{
    // A multiple of 5 ends in 0 or 5, and 0 is not among the digits.
    const int e = 5;
    for (int a = 1; a <= 9; ++a)
    {
        if (a == e)
            continue;
        for (int b = 2; b <= 8; b += 2)
        {
            if (b == a)
                continue;
            for (int c = 1; c <= 9; ++c)
            {
                if (c == a || c == b || c == e || (a + b + c) % 3 != 0)
                    continue;
                for (int d = 2; d <= 8; d += 2)
                {
                    // Hundreds and above are multiples of 4, so the last two digits decide: 16 for
                    // the prefix 3816.
                    if (d == a || d == b || d == c || (10 * c + d) % 4 != 0)
                        continue;
                    for (int f = 2; f <= 8; f += 2)
                    {
                        if (f == a || f == b || f == c || f == d ||
                            (a + b + c + d + e + f) % 3 != 0)
                            continue;
                        for (int g = 1; g <= 9; ++g)
                        {
                            if (g == a || g == b || g == c || g == d || g == e || g == f)
                                continue;
                            if ((a * 1000000 + b * 100000 + c * 10000 + d * 1000 + e * 100 +
                                 f * 10 + g) %
                                    7 !=
                                0)
                                continue;
                            for (int h = 2; h <= 8; h += 2)
                            {
                                if (h == a || h == b || h == c || h == d || h == f || h == g ||
                                    (100 * f + 10 * g + h) % 8 != 0)
                                    continue;
                                // The nine digits sum to 45, so the unused one is the difference:
                                // 45 - 36 = 9 after 38165472. That sum also makes the whole number
                                // divisible by 9, so no test follows.
                                const int i = 45 - (a + b + c + d + e + f + g + h);
                                const char text[] = {char('0' + a), char('0' + b), char('0' + c),
                                                     char('0' + d), char('0' + e), char('0' + f),
                                                     char('0' + g), char('0' + h), char('0' + i)};
                                sink(std::string(text, sizeof text));
                            }
                        }
                    }
                }
            }
        }
    }
}

namespace
{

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

} // namespace

void BruteForce(const ResultSink& sink)
{
    // Must start sorted: next_permutation returns false after the last ordering, so this visits
    // all 362,880.
    std::string digits = "123456789";
    do
    {
        if (PrefixesDivisible(digits))
        {
            sink(digits);
        }
    } while (std::next_permutation(digits.begin(), digits.end()));
}
