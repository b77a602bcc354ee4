#include "application/StartupOutput.h"

#include "application/Messages.h"
#include "application/ProgramEnd.h"
#include "application/RunningMessages.h"
#include "application/StartFailure.h"
#include "application/ThreadShortage.h"
#include "system/HeldErrorOutput.h"

#include <QGuiApplication>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <cstddef>
#include <mutex>
#include <string>

namespace
{

struct THeldMessage
{
    QtMsgType Type;
    std::string Category;
    QString Text;
};

std::vector<THeldMessage> heldMessages;
QtMessageHandler normalMessageHandler = nullptr;
bool holding = false;
// Guards what is held; taken again by the thread that ends the start.
std::recursive_mutex holdingLock;
TStartupOutput heldOutput;

// Ends the holding: the real stderr goes back, and what was written to it meanwhile is kept
// beside Qt's messages. Later calls return what the first kept.
const TStartupOutput& StopHolding()
{
    const std::lock_guard lock(holdingLock);
    if (holding)
    {
        holding = false;
        heldOutput.Written = ReleaseErrorOutput();
        for (const THeldMessage& message : heldMessages)
        {
            heldOutput.Messages.push_back(
                {message.Category, message.Text.toStdString(), message.Type == QtDebugMsg});
        }
    }
    return heldOutput;
}

void StartupMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    // Qt's event thread may speak while the program's thread does.
    const std::lock_guard lock(holdingLock);
    const std::string said = text.toStdString();
    const char* category = context.category != nullptr ? context.category : "default";
    if (type == QtFatalMsg)
    {
        const std::string reason = DescribeStartFailure(StopHolding(), said);
        heldMessages.push_back({type, category, text});
        RefuseStart(reason);
    }
    heldMessages.push_back({type, category, text});
    if (IsBrokenConnection(said))
    {
        // Qt's Wayland platform ends the process right after it says so, with _exit.
        RefuseStart(DescribeStartFailure(StopHolding(), std::string()));
    }
    if (IsThreadCreationFailure(said))
    {
        // Qt would wait for the thread for ever.
        RefuseStart(DescribeThreadShortage());
    }
}

// A library that calls exit() during the start, as Qt's Wayland platform does when the
// socket it reaches is no compositor, would otherwise end the program without a word.
void EndedDuringStart()
{
    if (holding)
    {
        RefuseStart(DescribeStartFailure(StopHolding(), std::string()));
    }
}

// The held messages that tell of a platform Qt tried and gave up before the one it runs on:
// everything up to Qt's last word that a platform other than the one in use could not be
// loaded. A Wayland session's variables beside a good DISPLAY, with the compositor gone,
// make Qt try Wayland first and go on to X11; that try is no news for a start that worked.
std::size_t AbandonedPlatformMessages()
{
    const QString inUse = QStringLiteral("\"%1\"").arg(QGuiApplication::platformName());
    std::size_t abandoned = 0;
    for (std::size_t i = 0; i < heldMessages.size(); ++i)
    {
        const QString& text = heldMessages[i].Text;
        if (text.startsWith(QLatin1String("Could not load the Qt platform plugin")) &&
            !text.contains(inUse))
        {
            abandoned = i + 1;
        }
    }
    return abandoned;
}

} // namespace

void HoldStartupOutput()
{
    static bool watchingExit = false;
    if (!watchingExit)
    {
        watchingExit = true;
        std::atexit(EndedDuringStart);
    }
    holding = true;
    heldOutput = TStartupOutput();
    normalMessageHandler = qInstallMessageHandler(StartupMessageHandler);
    HoldErrorOutput();
}

void RefuseStart(const std::string& reason)
{
    const TStartupOutput& held = StopHolding();
    if (qEnvironmentVariableIsSet("QT_DEBUG_PLUGINS"))
    {
        std::fputs(held.Written.c_str(), stderr);
        for (const THeldMessage& message : heldMessages)
        {
            std::fprintf(stderr, "%s: %s\n", message.Category.c_str(), qPrintable(message.Text));
        }
    }
    EndWithOneLine(InUserLanguage(TMessage::CannotOpenWindow, {reason}));
}

void ReleaseStartupOutput()
{
    {
        // The start went well: what was held goes out as it came, with nothing to describe.
        const std::lock_guard lock(holdingLock);
        holding = false;
        std::fputs(ReleaseErrorOutput().c_str(), stderr);
    }
    qInstallMessageHandler(normalMessageHandler);
    WatchRunningMessages();
    for (std::size_t i = AbandonedPlatformMessages(); i < heldMessages.size(); ++i)
    {
        const THeldMessage& message = heldMessages[i];
        const QMessageLogContext context(nullptr, 0, nullptr, message.Category.c_str());
        qt_message_output(message.Type, context, message.Text);
    }
    heldMessages.clear();
}
