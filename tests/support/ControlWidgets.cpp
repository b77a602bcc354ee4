#include "ControlWidgets.h"

#include <QPlainTextEdit>
#include <QPushButton>

QWidget& WidgetOf(const TControl& control)
{
    return control.Widget();
}

QPushButton& PushButtonOf(const TButton& button)
{
    return dynamic_cast<QPushButton&>(button.Widget());
}

QPlainTextEdit& EditorOf(const TMemo& memo)
{
    return dynamic_cast<QPlainTextEdit&>(memo.Widget());
}

void Press(const TButton& button)
{
    PushButtonOf(button).click();
}
