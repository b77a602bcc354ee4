#include "controls/Accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <algorithm>
#include <vector>

namespace
{

struct TAnnouncedWidget
{
    // Null once the widget is gone, so that no later object at its address takes its role.
    QPointer<QWidget> Widget;
    TAccessibleRole Role{};
};

// The widgets with a role of their own. Qt asks the factory about every object it announces,
// Qt's own widgets included, from the start on: a short list of pointers answers at once,
// where a property by name would be searched among all of the object's properties first.
std::vector<TAnnouncedWidget>& AnnouncedWidgets()
{
    static std::vector<TAnnouncedWidget> widgets;
    return widgets;
}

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
    const std::vector<TAnnouncedWidget>& widgets = AnnouncedWidgets();
    const auto announced = std::ranges::find_if(
        widgets, [object](const TAnnouncedWidget& entry)
        { return object != nullptr && entry.Widget.data() == object; });
    if (announced == widgets.end())
    {
        return nullptr;
    }
    QWidget* widget = announced->Widget.data();
    switch (announced->Role)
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
    std::vector<TAnnouncedWidget>& widgets = AnnouncedWidgets();
    std::erase_if(widgets, [](const TAnnouncedWidget& entry) { return entry.Widget.isNull(); });
    const auto announced = std::ranges::find_if(
        widgets, [&widget](const TAnnouncedWidget& entry) { return entry.Widget.data() == &widget; });
    if (announced != widgets.end())
    {
        announced->Role = role;
    }
    else
    {
        widgets.push_back({&widget, role});
    }
}

void AnnouncePolitely([[maybe_unused]] QWidget& source, [[maybe_unused]] const QString& message)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent event(&source, message);
    event.setPoliteness(QAccessible::AnnouncementPoliteness::Polite);
    QAccessible::updateAccessibility(&event);
#endif
}
