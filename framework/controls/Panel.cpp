/*
 * Makes a panel out of a raised Qt frame and describes its class as one that can hold controls.
 */
#include "controls/Panel.h"

#include "controls/Accessibility.h"
#include "controls/ComponentClass.h"
#include "controls/ControlWidget.h"

#include <QFrame>

TPanel::TPanel(TControl* parent)
{
    QFrame& frame = AdoptWidget(*this, std::make_unique<QFrame>(WidgetOrNone(parent)));
    frame.setFrameStyle(QFrame::Panel | QFrame::Raised);
    frame.setLineWidth(1);
    // Neither Tab nor a click focuses the frame itself; child widgets keep their own focus
    // policies.
    frame.setFocusPolicy(Qt::NoFocus);
    AnnounceAs(frame, TAccessibleRole::Panel);
    SetColor(TColor::clBtnFace);
    SetParent(parent);
}

constinit const TComponentClassOf<TPanel> TPanel::Class =
    DescribeClass<TPanel, TControl>(THolds::Controls, {});
