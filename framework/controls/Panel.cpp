#include "controls/Panel.h"

#include "qt/QtBridge.h"

#include <QFrame>

TPanel::TPanel()
{
    QFrame& frame = AdoptWidget(std::make_unique<QFrame>());
    frame.setFrameStyle(QFrame::Panel | QFrame::Raised);
    frame.setLineWidth(1);
    frame.setFocusPolicy(Qt::NoFocus);
    AnnounceAs(frame, TAccessibleRole::Panel);
    SetColor(TColor::clBtnFace);
}
