#include "search/Polydivisible.h"

#include <cstdint>

namespace
{

char DigitCharacter(Digit digit)
{
    return static_cast<char>('0' + digit);
}

} // namespace

void FindPolydivisibleNumbers(const ResultSink& sink)
{
    // The fifth digit must be 5 for the first five digits to be divisible by 5, and 0 is
    // not allowed, so it is placed before the search starts.
    constexpr Digit d5 = 5;

    // A candidate equal to a placed digit is skipped before its position's test is applied.
    // Every test stands at the first position where all the digits it reads are known, so
    // that a failure cuts off all deeper positions at once. Even positions draw only from
    // the even digits, which makes their prefix even.
    for (Digit d1 = 1; d1 <= 9; ++d1)
    {
        if (d1 == d5)
        {
            continue;
        }
        for (Digit d2 = 2; d2 <= 8; d2 += 2)
        {
            if (d2 == d1 || d2 == d5)
            {
                continue;
            }
            for (Digit d3 = 1; d3 <= 9; ++d3)
            {
                if (d3 == d1 || d3 == d2 || d3 == d5 || (d1 + d2 + d3) % 3 != 0)
                {
                    continue;
                }
                for (Digit d4 = 2; d4 <= 8; d4 += 2)
                {
                    if (d4 == d1 || d4 == d2 || d4 == d3 || d4 == d5 || (10 * d3 + d4) % 4 != 0)
                    {
                        continue;
                    }
                    for (Digit d6 = 2; d6 <= 8; d6 += 2)
                    {
                        if (d6 == d1 || d6 == d2 || d6 == d3 || d6 == d4 || d6 == d5 ||
                            (d1 + d2 + d3 + d4 + d5 + d6) % 3 != 0)
                        {
                            continue;
                        }
                        for (Digit d7 = 1; d7 <= 9; ++d7)
                        {
                            if (d7 == d1 || d7 == d2 || d7 == d3 || d7 == d4 || d7 == d5 ||
                                d7 == d6)
                            {
                                continue;
                            }
                            const std::int32_t prefix7 = d1 * 1000000 + d2 * 100000 + d3 * 10000 +
                                                         d4 * 1000 + d5 * 100 + d6 * 10 + d7;
                            if (prefix7 % 7 != 0)
                            {
                                continue;
                            }
                            for (Digit d8 = 2; d8 <= 8; d8 += 2)
                            {
                                if (d8 == d1 || d8 == d2 || d8 == d3 || d8 == d4 || d8 == d5 ||
                                    d8 == d6 || d8 == d7 || (100 * d6 + 10 * d7 + d8) % 8 != 0)
                                {
                                    continue;
                                }
                                // The digits 1 to 9 add up to 45, so the ninth digit is the
                                // one not yet used, and the digit sum makes it divisible by 9.
                                const Digit d9 = 45 - (d1 + d2 + d3 + d4 + d5 + d6 + d7 + d8);
                                const ResultLine line{
                                    DigitCharacter(d1), DigitCharacter(d2), DigitCharacter(d3),
                                    DigitCharacter(d4), DigitCharacter(d5), DigitCharacter(d6),
                                    DigitCharacter(d7), DigitCharacter(d8), DigitCharacter(d9)};
                                sink(line);
                            }
                        }
                    }
                }
            }
        }
    }
}
