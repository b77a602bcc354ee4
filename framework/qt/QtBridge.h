#pragma once

// Conversions between the framework's values and Qt's; used only inside the framework.

#include "controls/Graphics.h"

#include <QFont>
#include <QImage>
#include <QPalette>
#include <QString>
#include <QWidget>
#include <functional>
#include <string>
#include <string_view>

QString ToQString(std::string_view text);
std::string ToStdString(const QString& text);

QPalette::ColorRole ToColorRole(TColor color);
QFont ToQFont(const TFont& font);
QImage ToQImage(const TIcon& icon);

// Runs an event handler so that nothing it throws unwinds through Qt's event loop: what the
// handler wrote into the memos of origin's window is taken back, the failure is shown in an
// error dialog, modal to that window, and the program carries on.
void DispatchEvent(QWidget& origin, const std::function<void()>& handler);
