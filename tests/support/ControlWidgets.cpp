#include "ControlWidgets.h"

#include <QPlainTextEdit>
#include <QPushButton>

QPushButton& PushButtonOf(const TButton& button)
{
    return dynamic_cast<QPushButton&>(WidgetOf(button));
}

QPlainTextEdit& EditorOf(const TMemo& memo)
{
    return dynamic_cast<QPlainTextEdit&>(WidgetOf(memo));
}

void Press(const TButton& button)
{
    PushButtonOf(button).click();
}
