/*
 * Builds a control on a Qt frame with a thin raised border and the button-face colour, taking no
 * focus.
 */
#include "Panel.h"

#include <QFrame>

namespace
{

std::unique_ptr<QWidget> MakeRaisedFrame()
{
    auto frame = std::make_unique<QFrame>();
    frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    frame->setLineWidth(1);
    frame->setFocusPolicy(Qt::NoFocus);
    return frame;
}

} // namespace

TPanel::TPanel() : TControl(MakeRaisedFrame())
{
    SetColor(TColor::clBtnFace);
}
