#include "controls/Button.h"

#include "controls/Form.h"
#include "qt/QtBridge.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QShortcutEvent>

namespace
{

// Qt presses a focused button with Space only; Enter presses it as well here. A button
// pressed by its Alt letter clicks at once and leaves the focus where it was, so that
// typing goes on in the same control.
class TPushButton : public QPushButton
{
  public:
    TPushButton()
    {
        setAutoDefault(false);
        setDefault(false);
        setFocusPolicy(Qt::StrongFocus);
    }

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

TButton::TButton() : button_(AdoptWidget(std::make_unique<TPushButton>()))
{
    QObject::connect(&button_, &QPushButton::clicked, &button_,
                     [this] { DispatchEvent(button_, [this] { Click(); }); });
    SetColor(TColor::clBtnFace);
}

void TButton::SetCaption(std::string caption)
{
    caption_ = std::move(caption);
    button_.setText(ToQString(caption_));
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
