// The application object through every order of calls, each in a program of its own, so
// that its shutdown and the exit handlers run as they do in a real program.
#include <array>
#include <csignal>
#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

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

// The probe starts Qt as the program does, which refuses a platform that shows its window to
// nobody; it runs on an X server of its own, which the test starts on a display that the
// server picks and stops when the cases have run.
class Lifecycle : public testing::TestWithParam<LifecycleCase>
{
  protected:
    static void SetUpTestSuite()
    {
        int pipeEnds[2] = {-1, -1};
        ASSERT_EQ(pipe(pipeEnds), 0);
        server_ = fork();
        ASSERT_GE(server_, 0);
        if (server_ == 0)
        {
            close(pipeEnds[0]);
            const std::string displayFd = std::to_string(pipeEnds[1]);
            std::freopen("/dev/null", "w", stdout);
            std::freopen("/dev/null", "w", stderr);
            execlp("Xvfb", "Xvfb", "-displayfd", displayFd.c_str(), "-nolisten", "tcp", "-screen",
                   "0", "1024x768x24", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(pipeEnds[1]);
        // The server writes its display's number once it listens, or ends without a word.
        char next = '\0';
        while (read(pipeEnds[0], &next, 1) == 1 && next != '\n')
        {
            display_ += next;
        }
        close(pipeEnds[0]);
        ASSERT_FALSE(display_.empty()) << "Xvfb did not start";
    }

    static void TearDownTestSuite()
    {
        if (server_ > 0)
        {
            kill(server_, SIGTERM);
            waitpid(server_, nullptr, 0);
        }
    }

    static pid_t server_;
    static std::string display_;
};

pid_t Lifecycle::server_ = -1;
std::string Lifecycle::display_;

} // namespace

TEST_P(Lifecycle, EndsCleanlyOrRefusesClearly)
{
    const LifecycleCase& c = GetParam();
    // env runs the probe in its own place, so that the status is the probe's own and a signal
    // shows as one.
    const std::string command = "env -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb DISPLAY=:" + display_ +
                                " " + LIFECYCLE_PROBE + " " + c.Order + " 2>/dev/null";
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
                                  "dialog: nach dem Schließen\nforms left: 0\n"},
                    LifecycleCase{"write-to-a-pipe-without-reader", 0,
                                  "write: EPIPE\nforms left: 0\n"}),
    [](const testing::TestParamInfo<LifecycleCase>& info)
    {
        std::string name = info.param.Order;
        std::erase(name, '-');
        return name;
    });
