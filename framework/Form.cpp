/*
 * Joins a form to its Qt window in both directions. The form's methods drive the widget, and the
 * widget's events come back through WindowActivated, WindowClosed and WindowFrameKnown. The window
 * holds its form pointer from the form's constructor to its destructor and drops events outside
 * that span. The tab order is not stored: it is gathered anew from the control tree to link Qt's
 * focus chain, to find the focused control and to pick the first one.
 */
#include "Form.h"

#include "Application.h"
#include "QtBridge.h"

#include <QCloseEvent>
#include <QIcon>
#include <QPixmap>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace
{

// Tells the form what happens to its window.
class FormWindow : public QWidget
{
  public:
    void Attach(TForm* form) { form_ = form; }

  protected:
    bool event(QEvent* event) override
    {
        // Qt handles the event first, so the form reacts to a window whose own state is already up
        // to date.
        const bool handled = QWidget::event(event);
        if (form_ == nullptr)
        {
            return handled;
        }
        switch (event->type())
        {
        case QEvent::Show:
            // Not every platform activates a window it shows, so showing counts as well.
            form_->WindowActivated();
            ReportFrame();
            break;
        case QEvent::WindowActivate:
            form_->WindowActivated();
            break;
        case QEvent::Move:
        case QEvent::Resize:
            ReportFrame();
            break;
        default:
            break;
        }
        return handled;
    }

    void closeEvent(QCloseEvent* event) override
    {
        event->accept();
        if (form_ != nullptr)
        {
            form_->WindowClosed();
        }
    }

  private:
    // The window manager adds its frame after the window is mapped; only then is it known
    // how much of the outer size is left for the client area.
    void ReportFrame()
    {
        // The handle is null until the native window exists, and then there is no frame to report.
        // Margins of 1 left, 1 right, 30 top and 1 bottom are passed on as 2 and 31.
        if (const QWindow* window = windowHandle())
        {
            const QMargins frame = window->frameMargins();
            form_->WindowFrameKnown(frame.left() + frame.right(), frame.top() + frame.bottom());
        }
    }

    TForm* form_ = nullptr;
};

void CollectTabOrder(const TControl& parent, std::vector<TControl*>& order)
{
    std::vector<TControl*> children;
    children.reserve(static_cast<std::size_t>(parent.ControlCount()));
    for (int i = 0; i < parent.ControlCount(); ++i)
    {
        children.push_back(&parent.Controls(i));
    }
    // The sort is stable, so controls with equal TabOrder keep the order in which their parent
    // lists them.
    std::stable_sort(children.begin(), children.end(),
                     [](const TControl* a, const TControl* b)
                     { return a->TabOrder() < b->TabOrder(); });
    for (TControl* child : children)
    {
        // A control that cannot take the focus is left out, but its children are still visited at
        // its place in the order.
        if (child->CanFocus())
        {
            order.push_back(child);
        }
        CollectTabOrder(*child, order);
    }
}

} // namespace

TForm::TForm() : TControl(std::make_unique<FormWindow>())
{
    // The base class receives the window before the form itself is constructed, so the window can
    // learn of its form only here.
    dynamic_cast<FormWindow&>(Widget()).Attach(this);
    Widget().setFocusPolicy(Qt::NoFocus);
    SetColor(TColor::clBtnFace);
}

TForm::~TForm()
{
    // Detaching comes first, because hiding the window and destroying its controls can raise
    // events that would otherwise call into a form being destroyed.
    dynamic_cast<FormWindow&>(Widget()).Attach(nullptr);
    // The window vanishes as a whole, then its controls go before it, so that none of them
    // sees its window half gone.
    Widget().hide();
    DestroyComponents();
}

void TForm::SetCaption(std::string caption)
{
    caption_ = std::move(caption);
    Widget().setWindowTitle(ToQString(caption_));
}

void TForm::SetIcon(TIcon icon)
{
    icon_ = std::move(icon);
    Widget().setWindowIcon(icon_.Empty() ? QIcon() : QIcon(QPixmap::fromImage(ToQImage(icon_))));
}

void TForm::Show()
{
    Widget().show();
}

bool TForm::Visible() const
{
    return Widget().isVisible();
}

void TForm::Close()
{
    // This ends in FormWindow::closeEvent, so a close from the program and one by the user both
    // reach WindowClosed.
    Widget().close();
}

TControl* TForm::ActiveControl() const
{
    for (TControl* control : TabOrderOf(*this))
    {
        if (control->Focused())
        {
            return control;
        }
    }
    return nullptr;
}

void TForm::Loaded()
{
    const std::vector<TControl*> order = TabOrderOf(*this);
    // Qt links neighbours in pairs: for A, B, C the calls are A-B, then B-C. With fewer than two
    // controls there is nothing to link.
    for (std::size_t i = 1; i < order.size(); ++i)
    {
        QWidget::setTabOrder(&order[i - 1]->Widget(), &order[i]->Widget());
    }
}

void TForm::WindowActivated()
{
    FocusFirstControl();
}

void TForm::WindowClosed()
{
    if (auto* application = dynamic_cast<TApplication*>(Owner()))
    {
        // Closing another form, or one whose owner is not a TApplication, leaves the message loop
        // running.
        if (application->MainForm() == this)
        {
            application->Terminate();
        }
    }
}

void TForm::WindowFrameKnown(int frameWidth, int frameHeight)
{
    // ApplyBounds moves and resizes the window, which can raise Move and Resize events and lead
    // back here. Stopping on an unchanged frame ends that cycle.
    if (frameWidth == frameWidth_ && frameHeight == frameHeight_)
    {
        return;
    }
    frameWidth_ = frameWidth;
    frameHeight_ = frameHeight;
    ApplyBounds();
}

void TForm::ApplyBounds()
{
    // For a window, Qt's move() places the frame's corner and resize() sizes the client.
    Widget().move(Left(), Top());
    // With Width 300 and a frame 10 wide in total, the client becomes 290 wide. A form smaller
    // than its frame still gets one pixel.
    Widget().resize(std::max(1, Width() - frameWidth_), std::max(1, Height() - frameHeight_));
}

void TForm::FocusFirstControl()
{
    // Activation recurs when the user returns to the window, and a focus already chosen must
    // survive that.
    if (Widget().focusWidget() != nullptr)
    {
        return;
    }
    for (TControl* control : TabOrderOf(*this))
    {
        control->SetFocus();
        return;
    }
}

TForm* GetParentForm(TControl& control)
{
    // The search starts at the control itself, so a form passed in is its own answer.
    for (TControl* current = &control; current != nullptr; current = current->Parent())
    {
        if (auto* form = dynamic_cast<TForm*>(current))
        {
            return form;
        }
    }
    return nullptr;
}

std::vector<TControl*> TabOrderOf(const TForm& form)
{
    std::vector<TControl*> order;
    CollectTabOrder(form, order);
    return order;
}
