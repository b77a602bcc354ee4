#include "application/StartGuard.h"

#include "application/Messages.h"
#include "application/ThreadShortage.h"
#include "system/HeldErrorOutput.h"
#include "system/ProcessEnd.h"
#include "system/ProgramInvocation.h"
#include "system/Sanitizer.h"
#include "system/StandardStreams.h"

#include <QGuiApplication>
#include <QString>
#include <cstdio>
#include <cstdlib>

TStartGuard& TStartGuard::OfProcess()
{
    // Made at its first use and never torn down: its handler and its lock are wanted until
    // the last exit handler, and the guard's own ways out, have run.
    static TStartGuard* const guard = new TStartGuard;
    return *guard;
}

TStartPhase TStartGuard::Phase()
{
    const std::lock_guard hold(lock_);
    return phase_;
}

void TStartGuard::BeginStart()
{
    const std::lock_guard hold(lock_);
    if (!watchingExit_)
    {
        watchingExit_ = true;
        std::atexit(EndedDuringStart);
    }
    if (passOn_ == nullptr)
    {
        passOn_ = qInstallMessageHandler(Handle);
    }
    phase_ = TStartPhase::Starting;
    begun_ = true;
    held_ = THeldStart();
    heldTypes_.clear();
    holding_ = HoldErrorOutput();
    // A sanitizer's report during the start must reach the user, not the held output that a
    // report's own end would drop.
    SendSanitizerReportsTo(UserErrorDescriptor());
}

const THeldStart& TStartGuard::StopHolding()
{
    const std::lock_guard hold(lock_);
    if (holding_)
    {
        holding_ = false;
        held_.Written = ReleaseErrorOutput();
        SendSanitizerReportsTo(UserErrorDescriptor());
    }
    return held_;
}

void TStartGuard::Handle(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    OfProcess().Said(type, context, text);
}

void TStartGuard::Said(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    // Qt's event thread may speak while the program's thread does, or hands the start over.
    const std::lock_guard hold(lock_);
    if (phase_ == TStartPhase::Ending)
    {
        // Only the thread that ends the program gets here, and its one line is all it says.
        return;
    }
    std::string said = text.toStdString();
    const TQtSays says = WhatQtSays(said);
    const bool brokenConnection =
        says == TQtSays::ConnectionBroke || says == TQtSays::WaylandConnectionBroke;
    if (phase_ == TStartPhase::Starting && begun_)
    {
        const char* category = context.category != nullptr ? context.category : "default";
        if (type == QtFatalMsg)
        {
            const std::string reason = DescribeStartFailure(StopHolding(), said);
            held_.Messages.push_back({category, std::move(said), false, says});
            heldTypes_.push_back(type);
            RefuseStart(reason);
        }
        held_.Messages.push_back({category, std::move(said), type == QtDebugMsg, says});
        heldTypes_.push_back(type);
        if (brokenConnection)
        {
            // Qt's Wayland platform ends the process right after it says so, with _exit.
            RefuseStart(DescribeStartFailure(StopHolding(), std::string()));
        }
        if (says == TQtSays::NoThread)
        {
            // Qt would wait for the thread for ever.
            RefuseStart(DescribeThreadShortage());
        }
        return;
    }
    if (brokenConnection)
    {
        // Qt would call exit() with the window system half gone.
        EndWithOneLine(InUserLanguage(TMessage::DisplayLost));
    }
    if (says == TQtSays::NoThread)
    {
        EndWithOneLine(DescribeThreadShortage());
    }
    if (type == QtFatalMsg)
    {
        EndWithOneLine(text.section(QLatin1Char('\n'), 0, 0).trimmed().toStdString());
    }
    if (says != TQtSays::RuntimeFolderTaken)
    {
        passOn_(type, context, text);
    }
}

std::size_t TStartGuard::AbandonedPlatformMessages() const
{
    const std::string inUse = "\"" + QGuiApplication::platformName().toStdString() + "\"";
    std::size_t abandoned = 0;
    for (std::size_t i = 0; i < held_.Messages.size(); ++i)
    {
        const THeldStart::Message& message = held_.Messages[i];
        if (message.Says == TQtSays::PlatformFoundButNotStarted &&
            message.Text.find(inUse) == std::string::npos)
        {
            abandoned = i + 1;
        }
    }
    return abandoned;
}

void TStartGuard::HandOver()
{
    // Under the lock throughout: a message said meanwhile waits, and then goes on after
    // those held.
    const std::lock_guard hold(lock_);
    if (phase_ != TStartPhase::Starting || !begun_)
    {
        return;
    }
    std::fputs(StopHolding().Written.c_str(), stderr);
    for (std::size_t i = AbandonedPlatformMessages(); i < held_.Messages.size(); ++i)
    {
        const THeldStart::Message& message = held_.Messages[i];
        if (message.Says == TQtSays::RuntimeFolderTaken)
        {
            continue;
        }
        const QMessageLogContext context(nullptr, 0, nullptr, message.Category.c_str());
        passOn_(heldTypes_[i], context, QString::fromStdString(message.Text));
    }
    held_ = THeldStart();
    heldTypes_.clear();
    begun_ = false;
    phase_ = TStartPhase::Running;
}

void TStartGuard::RefuseStart(const std::string& reason)
{
    lock_.lock();
    const THeldStart& held = StopHolding();
    if (qEnvironmentVariableIsSet("QT_DEBUG_PLUGINS"))
    {
        std::fputs(held.Written.c_str(), stderr);
        for (const THeldStart::Message& message : held.Messages)
        {
            std::fprintf(stderr, "%s: %s\n", message.Category.c_str(), message.Text.c_str());
        }
    }
    EndWithOneLine(InUserLanguage(TMessage::CannotOpenWindow, {reason}));
}

void TStartGuard::EndWithOneLine(const std::string& reason)
{
    // Kept for good: a second caller, here or in the handler, waits until the process is gone.
    lock_.lock();
    phase_ = TStartPhase::Ending;
    StopHolding();
    WriteErrorLine(ProgramName(), reason);
    // The process ends without its exit handlers, and with them the sanitizer's own leak
    // check; a leak found here is reported, and its report ends the process with the
    // sanitizer's status.
    CheckForLeaksNow();
    // Straight out: the window system is gone or never came, so nothing may be torn down.
    EndProcessNow(EXIT_FAILURE);
}

void TStartGuard::EndedDuringStart()
{
    TStartGuard& guard = OfProcess();
    const std::lock_guard hold(guard.lock_);
    if (guard.phase_ == TStartPhase::Starting && guard.begun_)
    {
        guard.RefuseStart(DescribeStartFailure(guard.StopHolding(), std::string()));
    }
}
