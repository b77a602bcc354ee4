/*
 * Includes the full Qt classes, which the dynamic_cast in WidgetAs needs and the header only
 * declares.
 */
#include "ControlWidgets.h"

#include <QPlainTextEdit>
#include <QPushButton>

QPushButton& PushButtonOf(const TButton& button)
{
    return WidgetAs<QPushButton>(button);
}

QPlainTextEdit& EditorOf(const TMemo& memo)
{
    return WidgetAs<QPlainTextEdit>(memo);
}

void Press(const TButton& button)
{
    // click() does nothing while the button is disabled.
    PushButtonOf(button).click();
}
