#include "application/TakeDownDeadline.h"

#include <chrono>
#include <csignal>
#include <gtest/gtest.h>
#include <unistd.h>

namespace
{

using namespace std::chrono_literals;

// One that finishes in time leaves no alarm and no handler behind.
TEST(EndDeadline, ATakeDownInTimeLeavesNoAlarmBehind)
{
    {
        const TEndDeadline deadline = TakeDownDeadline(3, 1s);
    }
    EXPECT_EQ(alarm(0), 0U);
    struct sigaction now = {};
    sigaction(SIGALRM, nullptr, &now);
    EXPECT_EQ(now.sa_handler, SIG_DFL);
}

} // namespace
