#include "application/PlatformCheck.h"

#include "application/Messages.h"

#include <QGuiApplication>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace
{

struct TRefusedPlatform
{
    const char* Name;
    TMessage Reason;
};

// Qt's platforms on which the program's own start shows no window that its user can use
// safely. The framework's tests and benchmarks start Qt themselves on offscreen, which
// is not checked then.
constexpr TRefusedPlatform RefusedPlatforms[] = {
    {"offscreen", TMessage::PlatformShowsNobody},
    {"minimal", TMessage::PlatformShowsNobody},
    {"vnc", TMessage::PlatformShowsEveryone},
};

// Qt's plugin loader takes a platform's name in any case.
std::optional<std::string> Refusal(const QString& platform)
{
    for (const TRefusedPlatform& refused : RefusedPlatforms)
    {
        if (platform.compare(QLatin1String(refused.Name), Qt::CaseInsensitive) == 0)
        {
            return InUserLanguage(refused.Reason, {platform.toStdString()});
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> UnusableAskedPlatform()
{
    const QString asked = qEnvironmentVariable("QT_QPA_PLATFORM");
    for (const QString& entry : asked.split(QLatin1Char(';'), Qt::SkipEmptyParts))
    {
        if (auto refusal = Refusal(entry.section(QLatin1Char(':'), 0, 0).trimmed()))
        {
            return refusal;
        }
    }
    return std::nullopt;
}

std::optional<std::string> UnusableStartedPlatform()
{
    return Refusal(QGuiApplication::platformName());
}
