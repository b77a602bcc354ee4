#pragma once

// The widget of a button.

#include <QKeyEvent>
#include <QPushButton>
#include <QShortcutEvent>

// Qt presses a focused button with Space only; Enter presses it as well here. A button
// pressed by its Alt letter clicks at once and leaves the focus where it was, so that
// typing goes on in the same control.
class TPushButton : public QPushButton
{
  public:
    explicit TPushButton(QWidget* parent) : QPushButton(parent)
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
