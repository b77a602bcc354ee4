#include "controls/Accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QString>
#include <QVariant>
#include <QWidget>

namespace
{

constexpr const char* AccessibleRoleProperty = "ziffernreigenAccessibleRole";

// A piece of a control: Qt counts the focus of the control it belongs to as its own.
class TAccessiblePart : public QAccessibleWidget
{
  public:
    explicit TAccessiblePart(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Client) {}

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.focused = false;
        state.focusable = false;
        return state;
    }
};

QAccessibleInterface* AccessibleWithRole(const QString&, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    const QVariant role = object != nullptr ? object->property(AccessibleRoleProperty) : QVariant();
    if (widget == nullptr || !role.isValid())
    {
        return nullptr;
    }
    switch (static_cast<TAccessibleRole>(role.toInt()))
    {
    case TAccessibleRole::Window:
        return new QAccessibleWidget(widget, QAccessible::Window);
    case TAccessibleRole::Panel:
        return new QAccessibleWidget(widget, QAccessible::Pane);
    case TAccessibleRole::Part:
        break;
    }
    return new TAccessiblePart(widget);
}

} // namespace

void AnnounceAs(QWidget& widget, TAccessibleRole role)
{
    static const bool installed = []
    {
        QAccessible::installFactory(AccessibleWithRole);
        return true;
    }();
    (void)installed;
    widget.setProperty(AccessibleRoleProperty, static_cast<int>(role));
}

void AnnouncePolitely([[maybe_unused]] QWidget& source, [[maybe_unused]] const QString& message)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent event(&source, message);
    event.setPoliteness(QAccessible::AnnouncementPoliteness::Polite);
    QAccessible::updateAccessibility(&event);
#endif
}
