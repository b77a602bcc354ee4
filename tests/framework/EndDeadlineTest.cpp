#include "application/TakeDownDeadline.h"

#include "application/Messages.h"

#include <chrono>
#include <csignal>
#include <gtest/gtest.h>
#include <unistd.h>

namespace
{

using namespace std::chrono_literals;

// A take-down of the window system that never finishes, as Qt's can on Wayland, ends the
// process with the status it was ending with, and says so in one line, in the language of
// the environment the tests run in.
TEST(EndDeadline, AStuckTakeDownEndsTheProcessWithItsStatus)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const int status : {0, 3})
    {
        EXPECT_EXIT(
            {
                const TEndDeadline deadline = TakeDownDeadline(status, 1s);
                for (;;)
                {
                    pause();
                }
            },
            testing::ExitedWithCode(status),
            ": " + InUserLanguage(TMessage::EndWithoutWindowSystem, {"1"}) + "\n");
    }
}

// One that finishes in time leaves no alarm and no handler behind.
TEST(EndDeadline, ATakeDownInTimeLeavesTheProcessAlone)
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
