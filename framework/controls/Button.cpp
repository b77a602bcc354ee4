/*
 * Builds a push button on a Qt widget and turns its presses into a modal result for the form and
 * an event. Mouse, Enter and Alt letter end in Qt's clicked signal, which calls the virtual Click
 * inside CallEventHandler, so that a derived button's version runs. The constructor adopts the
 * widget before it sets colour and parent, since both act on it.
 */
#include "controls/Button.h"

#include "controls/CaptionAndModalResultPart.h"
#include "controls/ComponentClass.h"
#include "controls/ControlWidget.h"
#include "controls/EventHandler.h"
#include "controls/Form.h"
#include "controls/PushButton.h"
#include "qt/Conversions.h"

#include <QKeyEvent>
#include <QShortcutEvent>

namespace
{

// Presses the button it watches with Enter, and at once with its Alt letter (PushButton.h).
class TPushButtonKeys : public QObject
{
  public:
    explicit TPushButtonKeys(QPushButton& button) : QObject(&button), button_(&button)
    {
        button.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != button_)
        {
            return false;
        }
        // An ambiguous shortcut, a letter shared by several widgets, is left to Qt, which moves
        // the focus instead of pressing.
        if (event->type() == QEvent::Shortcut &&
            !static_cast<QShortcutEvent*>(event)->isAmbiguous())
        {
            button_->click();
            return true;
        }
        if (event->type() == QEvent::KeyPress)
        {
            const auto* key = static_cast<QKeyEvent*>(event);
            const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
            // The Enter of the number pad carries KeypadModifier. With Ctrl, Shift or Alt held,
            // the key is passed on and presses nothing here.
            if (enter && (key->modifiers() == Qt::NoModifier ||
                          key->modifiers() == Qt::KeypadModifier))
            {
                button_->click();
                return true;
            }
        }
        return false;
    }

  private:
    QPushButton* button_;
};

} // namespace

std::unique_ptr<QPushButton> MakePushButton(QWidget* parent)
{
    auto button = std::make_unique<QPushButton>(parent);
    // Qt makes a button inside a dialog auto-default, which would let Enter press it without
    // focus.
    button->setAutoDefault(false);
    button->setDefault(false);
    button->setFocusPolicy(Qt::StrongFocus);
    // Owned by the button, as its child.
    new TPushButtonKeys(*button);
    return button;
}

TButton::TButton(TControl* parent)
{
    QPushButton& button = AdoptWidget(*this, MakePushButton(WidgetOrNone(parent)));
    QObject::connect(&button, &QPushButton::clicked, &button,
                     [this] { CallEventHandler(*this, [this] { Click(); }); });
    // Coloured before SetParent, which shows the widget when there is a parent.
    SetColor(TColor::clBtnFace);
    SetParent(parent);
}

std::unique_ptr<TEditTransactionPart> TButton::BeginEdits()
{
    return std::make_unique<TCaptionAndModalResultPart<TButton>>(*this);
}

void TButton::SetCaption(std::string caption)
{
    caption_ = std::move(caption);
    PushButtonOf(*this).setText(ToQString(caption_));
}

void TButton::Click()
{
    // With mrNone nothing is handed in, so a result the form already holds is not overwritten.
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

namespace
{

struct TButtonProperties : TPropertiesOf<TButton>
{
    static constexpr TPropertyRow Rows[] = {CaptionProperty<TButton>(), OnClickProperty<TButton>()};
};

} // namespace

constinit const TComponentClassOf<TButton> TButton::Class =
    DescribeClass<TButton, TControl>(THolds::NoControls, TButtonProperties::Rows);
