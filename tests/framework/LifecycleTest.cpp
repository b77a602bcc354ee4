// The application object through every order of calls, each in a program of its own, so
// that its shutdown and the exit handlers run as they do in a real program.
#include <array>
#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>

namespace
{

struct LifecycleCase
{
    const char* Order;
    int ExitStatus;
    std::string Output;
};

void PrintTo(const LifecycleCase& c, std::ostream* out)
{
    *out << c.Order;
}

class Lifecycle : public testing::TestWithParam<LifecycleCase>
{
};

} // namespace

TEST_P(Lifecycle, EndsCleanlyOrRefusesClearly)
{
    const LifecycleCase& c = GetParam();
    // exec, so that the status is the probe's own and a signal shows as one.
    const std::string command = std::string("QT_QPA_PLATFORM=offscreen exec ") + LIFECYCLE_PROBE +
                                " " + c.Order + " 2>/dev/null";
    FILE* probe = popen(command.c_str(), "r");
    ASSERT_NE(probe, nullptr);
    std::string output;
    std::array<char, 256> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), probe) != nullptr)
    {
        output += buffer.data();
    }
    const int status = pclose(probe);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), c.ExitStatus);
    EXPECT_EQ(output, c.Output);
}

INSTANTIATE_TEST_SUITE_P(
    Orders, Lifecycle,
    testing::Values(LifecycleCase{"run-without-form", 0, "forms left: 0\n"},
                    LifecycleCase{"run-without-initialize", 0, "forms left: 0\n"},
                    LifecycleCase{"terminate-before-run", 0, "forms left: 0\n"},
                    LifecycleCase{"nested-run", 0, "nested Run returned\nforms left: 0\n"},
                    LifecycleCase{"create-form-after-end", 3,
                                  "refused: CreateForm after the application has ended\n"},
                    LifecycleCase{"initialize-after-end", 3,
                                  "refused: Initialize after the application has ended\n"},
                    LifecycleCase{"close-then-fail", 0,
                                  "dialog: nach dem Schließen\nforms left: 0\n"}),
    [](const testing::TestParamInfo<LifecycleCase>& info)
    {
        std::string name = info.param.Order;
        std::erase(name, '-');
        return name;
    });
