// The start guard's hand-over and its table of what Qt says, in a process of its own: the
// guard is one for the process and holds the process's stderr while Qt starts.
#include "application/QtMessageTable.h"
#include "application/StartGuard.h"

#include <QString>
#include <QtGlobal>
#include <atomic>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>

namespace
{

// Where the guard's messages go on to: the handler installed before the guard's, as Qt's
// own is in the program. The guard calls it one message at a time, so it takes no lock of
// its own; ThreadSanitizer tells when that is not so.
std::vector<std::string> reached;

void Reach(QtMsgType, const QMessageLogContext&, const QString& text)
{
    reached.push_back(text.toStdString());
}

class StartGuard : public testing::Test
{
  protected:
    void SetUp() override
    {
        static const QtMessageHandler installed = qInstallMessageHandler(Reach);
        static_cast<void>(installed);
        reached.clear();
    }
};

// Qt's event thread goes on speaking while the program's thread hands the start over: what
// it said before goes on at the hand-over, what it says after goes on at once, and each
// message arrives once, in the order said.
TEST_F(StartGuard, MessagesOfAnotherThreadReachTheirPlaceOnceAndInOrderThroughTheHandOver)
{
    // The speaker says this many before the hand-over may begin, and goes on until it has
    // said as many again after it saw the hand-over done, however the two threads are
    // scheduled: the hand-over falls inside the stream.
    constexpr int eachSide = 1000;
    TStartGuard& guard = TStartGuard::OfProcess();
    guard.BeginStart();
    std::atomic<int> said = 0;
    std::atomic<bool> handedOver = false;
    std::thread speaker(
        [&said, &handedOver]
        {
            int afterHandOver = 0;
            for (int message = 0; afterHandOver < eachSide; ++message)
            {
                const bool wasHandedOver = handedOver.load();
                qInfo("message %d", message);
                said.store(message + 1);
                afterHandOver += wasHandedOver ? 1 : 0;
            }
        });
    while (said.load() < eachSide)
    {
        std::this_thread::yield();
    }
    guard.HandOver();
    handedOver.store(true);
    speaker.join();
    const int count = said.load();

    EXPECT_EQ(guard.Phase(), TStartPhase::Running);
    ASSERT_EQ(reached.size(), static_cast<std::size_t>(count));
    for (int message = 0; message < count; ++message)
    {
        ASSERT_EQ(reached[static_cast<std::size_t>(message)], "message " + std::to_string(message));
    }
}

// A good start says nothing: Qt's notice that it took a runtime folder of its own is kept
// quiet while Qt starts and afterwards, and what else it said goes on.
TEST_F(StartGuard, AGoodStartKeepsQtsNoticeOfItsRuntimeFolderQuiet)
{
    TStartGuard& guard = TStartGuard::OfProcess();
    guard.BeginStart();
    qWarning("QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to '/tmp/runtime-root'");
    qWarning("said while starting");
    EXPECT_TRUE(reached.empty()) << "held until the hand-over";
    guard.HandOver();
    qWarning("QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to '/tmp/runtime-root'");
    qWarning("said while running");
    EXPECT_EQ(reached, (std::vector<std::string>{"said while starting", "said while running"}));
}

// Qt's words, as Qt prints them, and what the guard takes them for; the first
// entry that matches decides, so a near miss of another entry shows here.
TEST(QtMessageTable, TellsQtsWordsApart)
{
    const struct
    {
        const char* Text;
        TQtSays Says;
    } cases[] = {
        {"The X11 connection broke (error 1). Did the X11 server die?", TQtSays::ConnectionBroke},
        {"The Wayland connection broke. Did the Wayland compositor die?",
         TQtSays::WaylandConnectionBroke},
        {"The Wayland connection experienced a fatal error: Protocol error",
         TQtSays::WaylandConnectionBroke},
        {"QThread::start: Thread creation error (Resource temporarily unavailable)",
         TQtSays::NoThread},
        {"QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to '/tmp/runtime-root'",
         TQtSays::RuntimeFolderTaken},
        {"Could not load the Qt platform plugin \"wayland\" in \"\" even though it was found.",
         TQtSays::PlatformFoundButNotStarted},
        {"Could not load the Qt platform plugin \"xcb\" in \"\" even though it was found.",
         TQtSays::PlatformFoundButNotStarted},
        {"could not connect to display :4711", TQtSays::NoXDisplay},
        {"Failed to create wl_display (No such file or directory)", TQtSays::NoWaylandDisplay},
        {"Could not find the Qt platform plugin \"nosuchplatform\" in \"\"", TQtSays::Nothing},
        {"QXcbConnection: XCB error: 3 (BadWindow)", TQtSays::Nothing},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(WhatQtSays(c.Text), c.Says) << c.Text;
    }
    EXPECT_TRUE(QtSaysSo("Invalid MIT-MAGIC-COOKIE-1 key", TQtSays::AuthorizationRefused));
    EXPECT_TRUE(QtSaysSo("Authorization required, but no authorization protocol specified\n",
                         TQtSays::AuthorizationRefused));
    EXPECT_FALSE(QtSaysSo("Maximum number of clients reached", TQtSays::AuthorizationRefused));
}

} // namespace
