#pragma once

// Conversions between the framework's values and Qt's.

#include "base/Graphics.h"

#include <QFont>
#include <QImage>
#include <QPalette>
#include <QString>
#include <string>
#include <string_view>

QString ToQString(std::string_view text);
std::string ToStdString(const QString& text);

QPalette::ColorRole ToColorRole(TColor color);
// The design's font, with the face it names mapped to the closest free one.
QFont ToQFont(const TFont& font);
QImage ToQImage(const TIcon& icon);
