#pragma once

#include "application/StartFailure.h"

#include <QtGlobal>
#include <cstddef>
#include <mutex>
#include <string>
#include <vector>

// Where the program's start stands, as its guard sees it.
enum class TStartPhase
{
    // Qt is starting: all it prints, its messages and what is written to stderr, is held
    // back, so that a start that fails ends in one plain line rather than Qt's several and a
    // core dump.
    Starting,
    // The window system runs: Qt's messages go on as they come, except those that end the
    // program in one line.
    Running,
    // The program is ending with its one line; nothing else is said.
    Ending,
};

// The guard of the program's start and of its way out, one for the process. It owns the one
// handler of Qt's messages, the output held while Qt starts and the exit hook, and it passes
// each message through one table of what Qt says: in every phase a broken connection to the
// display, a thread that cannot be started (Qt would wait for it for ever) and a fatal
// message (Qt would abort with a core dump) end the program in one line, and a start that
// Qt ends by calling exit() is told as well. The phase changes under one lock, which every
// message passes, so that a message from Qt's event thread during the hand-over waits, and
// then comes after those held, once.
class TStartGuard
{
  public:
    static TStartGuard& OfProcess();

    // From now on, until HandOver, all that Qt's start prints is held back; Qt's messages come
    // to the guard's handler from now on.
    void BeginStart();

    // The start went well: what was held goes out as it came, except what the table keeps
    // quiet and what Qt said of a platform it tried and gave up before the one it runs on,
    // and from now on Qt's messages go on to the handler installed before the guard's.
    void HandOver();

    // Ends a start that cannot go on with "cannot open the program's window: reason", in the
    // user's language. With QT_DEBUG_PLUGINS set, everything held is printed before that line.
    [[noreturn]] void RefuseStart(const std::string& reason);

    // Ends the program at once with status 1 and one line on stderr, "ziffernreigen: reason",
    // for a window system that never came up or is gone: nothing is torn down. A second
    // caller, such as Qt's event thread reporting the same broken connection, waits until the
    // process is gone. In a build with LeakSanitizer the leak check runs first, so that these
    // ways out are checked for leaks like every other.
    [[noreturn]] void EndWithOneLine(const std::string& reason);

    TStartPhase Phase();

  private:
    TStartGuard() = default;

    // The one handler of Qt's messages, installed by the first BeginStart.
    static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& text);
    // The exit hook: a library that calls exit() while Qt starts, as Qt's Wayland platform
    // does when the socket it reaches is no compositor, would otherwise end the program
    // without a word.
    static void EndedDuringStart();

    void Said(QtMsgType type, const QMessageLogContext& context, const QString& text);
    // Puts the user's stderr back and keeps what was written to it; later calls give back
    // what the first kept.
    const THeldStart& StopHolding();
    // How many of the held messages, from the first, tell of a platform that Qt tried and
    // gave up before the one it runs on.
    std::size_t AbandonedPlatformMessages() const;

    // Taken by every message and every change of phase; the thread that ends the program
    // keeps it for good, and the handler's own thread may take it again on its way out.
    std::recursive_mutex lock_;
    TStartPhase phase_ = TStartPhase::Starting;
    // The handler that was installed before the guard's; messages go on to it.
    QtMessageHandler passOn_ = nullptr;
    // Whether the exit hook is set; it stays for the process's life.
    bool watchingExit_ = false;
    // Whether BeginStart has held the output since the last HandOver.
    bool begun_ = false;
    // Whether stderr is held.
    bool holding_ = false;
    THeldStart held_;
    // The type of each held message, beside it.
    std::vector<QtMsgType> heldTypes_;
};
