#include "application/ScaleFactors.h"

#include "application/Messages.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <cmath>

namespace
{

bool Usable(double factor)
{
    return std::isfinite(factor) && factor >= SmallestScaleFactor && factor <= LargestScaleFactor;
}

// "QT_SCALE_FACTOR=0 is no scale factor from 0.1 to 10", or for one entry among several
// "QT_SCREEN_SCALE_FACTORS=1.5;1e9 holds 1e9, no scale factor from 0.1 to 10".
std::string Refusal(const char* variable, const QString& setting, const QString& value)
{
    const std::string assignment = std::string(variable) + "=" + setting.toStdString();
    const std::string smallest = QString::number(SmallestScaleFactor).toStdString();
    const std::string largest = QString::number(LargestScaleFactor).toStdString();
    if (setting == value)
    {
        return InUserLanguage(TMessage::NoScaleFactor, {assignment, smallest, largest});
    }
    return InUserLanguage(TMessage::HoldsNoScaleFactor,
                          {assignment, value.toStdString(), smallest, largest});
}

} // namespace

std::optional<std::string> UnusableScaleFactor()
{
    // Both are read as Qt reads them, a number in the C locale's notation. Qt passes over a
    // value it cannot read, such as "abc" or "1,5", and shows the window at scale 1 without a
    // word; the user who set it meant some other scale, so any value that is not a usable
    // factor is refused alike. An empty value, or an empty entry among several, sets nothing.
    constexpr const char* Overall = "QT_SCALE_FACTOR";
    const QString value = qEnvironmentVariable(Overall);
    if (!value.isEmpty())
    {
        bool isNumber = false;
        const double factor = value.toDouble(&isNumber);
        if (!isNumber || !Usable(factor))
        {
            return Refusal(Overall, value, value);
        }
    }
    // One factor a screen, "1.5;2" or "name=1.5;other=2".
    constexpr const char* PerScreen = "QT_SCREEN_SCALE_FACTORS";
    const QString screens = qEnvironmentVariable(PerScreen);
    for (const QString& entry : screens.split(QLatin1Char(';'), Qt::SkipEmptyParts))
    {
        const QString factorText = entry.mid(entry.lastIndexOf(QLatin1Char('=')) + 1);
        if (factorText.isEmpty())
        {
            continue;
        }
        bool isNumber = false;
        const double factor = factorText.toDouble(&isNumber);
        if (!isNumber || !Usable(factor))
        {
            return Refusal(PerScreen, screens, factorText);
        }
    }
    return std::nullopt;
}
