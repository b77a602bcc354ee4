#include "application/ScaleFactors.h"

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
    const QString range = QStringLiteral("no scale factor from %1 to %2")
                              .arg(SmallestScaleFactor)
                              .arg(LargestScaleFactor);
    const QString said = setting == value ? QStringLiteral(" is ") + range
                                          : QStringLiteral(" holds ") + value + ", " + range;
    return std::string(variable) + "=" + (setting + said).toStdString();
}

} // namespace

std::optional<std::string> UnusableScaleFactor()
{
    // Both are read as Qt reads them: a number in the C locale's notation, "nan" and "inf"
    // included.
    constexpr const char* Overall = "QT_SCALE_FACTOR";
    if (qEnvironmentVariableIsSet(Overall))
    {
        const QString value = qEnvironmentVariable(Overall);
        bool isNumber = false;
        const double factor = value.toDouble(&isNumber);
        if (isNumber && !Usable(factor))
        {
            return Refusal(Overall, value, value);
        }
    }
    // One factor a screen, "1.5;2" or "name=1.5;other=2"; Qt takes only those above zero.
    constexpr const char* PerScreen = "QT_SCREEN_SCALE_FACTORS";
    const QString screens = qEnvironmentVariable(PerScreen);
    for (const QString& entry : screens.split(QLatin1Char(';')))
    {
        const QString value = entry.mid(entry.lastIndexOf(QLatin1Char('=')) + 1);
        bool isNumber = false;
        const double factor = value.toDouble(&isNumber);
        if (isNumber && factor > 0 && !Usable(factor))
        {
            return Refusal(PerScreen, screens, value);
        }
    }
    return std::nullopt;
}
