#include "application/TakeDownDeadline.h"

#include "application/Messages.h"

#include <chrono>
#include <gtest/gtest.h>
#include <thread>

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
                    std::this_thread::sleep_for(1h);
                }
            },
            testing::ExitedWithCode(status),
            ": " + InUserLanguage(TMessage::EndWithoutWindowSystem, {"1"}) + "\n");
    }
}

// One that finishes in time leaves the process running past the limit.
TEST(EndDeadline, ATakeDownInTimeLeavesTheProcessRunning)
{
    {
        const TEndDeadline deadline = TakeDownDeadline(3, 1s);
    }
    std::this_thread::sleep_for(1500ms);
    SUCCEED() << "the process outlived the limit";
}

} // namespace
