/*
 * Puts a handler in front of the one installed before, which tests each Qt message by its words
 * first and its type last, then ends the process or passes it on.
 */
#include "application/RunningMessages.h"

#include "application/Messages.h"
#include "application/ProgramEnd.h"
#include "application/StartFailure.h"
#include "application/ThreadShortage.h"

#include <QString>
#include <QtGlobal>

namespace
{

QtMessageHandler normalMessageHandler = nullptr;

void RunningMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    const std::string said = text.toStdString();
    if (IsBrokenConnection(said))
    {
        EndWithOneLine(InUserLanguage(TMessage::DisplayLost));
    }
    if (IsThreadCreationFailure(said))
    {
        EndWithOneLine(DescribeThreadShortage());
    }
    // Tested last, so a fatal message recognised above ends with that reason instead of Qt's own
    // text.
    if (type == QtFatalMsg)
    {
        EndWithOneLine(text.section(QLatin1Char('\n'), 0, 0).trimmed().toStdString());
    }
    normalMessageHandler(type, context, text);
}

} // namespace

void WatchRunningMessages()
{
    // Call once: a second call would store RunningMessageHandler as its own successor, and passing
    // a message on would recurse without end.
    normalMessageHandler = qInstallMessageHandler(RunningMessageHandler);
}
