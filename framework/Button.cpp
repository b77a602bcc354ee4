#include "Button.h"

#include "Form.h"
#include "QtBridge.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QShortcutEvent>

namespace
{

// Qt presses a focused button with Space only; Enter presses it as well here. A button
// pressed by its Alt letter clicks at once and leaves the focus where it was, so that
// typing goes on in the same control.
class PushButton : public QPushButton
{
  protected:
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::Shortcut &&
            !static_cast<QShortcutEvent*>(event)->isAmbiguous())
        {
            click();
            return true;
        }
        return QPushButton::event(event);
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        {
            if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier)
            {
                click();
                return;
            }
        }
        QPushButton::keyPressEvent(event);
    }
};

} // namespace

TButton::TButton() : TControl(std::make_unique<PushButton>())
{
    auto& button = dynamic_cast<QPushButton&>(Widget());
    button.setAutoDefault(false);
    button.setDefault(false);
    button.setFocusPolicy(Qt::StrongFocus);
    QObject::connect(&button, &QPushButton::clicked, &button,
                     [this] { DispatchEvent(Widget(), [this] { Click(); }); });
    SetColor(TColor::clBtnFace);
}

void TButton::SetCaption(std::string caption)
{
    caption_ = std::move(caption);
    dynamic_cast<QPushButton&>(Widget()).setText(ToQString(caption_));
}

void TButton::Click()
{
    if (modalResult_ != TModalResult::mrNone)
    {
        if (TForm* form = GetParentForm(*this))
        {
            form->SetModalResult(modalResult_);
        }
    }
    if (OnClick)
    {
        OnClick(this);
    }
}
