#include "system/EndDeadline.h"

#include "system/ProgramInvocation.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <unistd.h>

namespace
{

// Set before the alarm is armed, and read only by its handler, which may use nothing but
// what is safe in a signal handler: the line is written out beforehand.
volatile std::sig_atomic_t endStatus = 0;
char endLine[256];
std::size_t endLineLength = 0;
struct sigaction previousAlarm = {};

void EndNow(int)
{
    [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, endLine, endLineLength);
    _exit(endStatus);
}

} // namespace

TEndDeadline::TEndDeadline(int status, std::chrono::seconds limit, std::string_view reason)
{
    endStatus = status;
    const int length = std::snprintf(endLine, sizeof endLine, "%s: %.*s\n", ProgramName(),
                                     static_cast<int>(reason.size()), reason.data());
    endLineLength = length > 0 ? std::min(static_cast<std::size_t>(length), sizeof endLine - 1) : 0;
    struct sigaction alarmAction = {};
    alarmAction.sa_handler = EndNow;
    sigemptyset(&alarmAction.sa_mask);
    sigaction(SIGALRM, &alarmAction, &previousAlarm);
    alarm(static_cast<unsigned>(limit.count()));
}

TEndDeadline::~TEndDeadline()
{
    alarm(0);
    sigaction(SIGALRM, &previousAlarm, nullptr);
}
