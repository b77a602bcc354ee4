#include "application/DestroyedWindowWatch.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QWidget>
#include <xcb/xcb.h>

namespace
{

// Closes a window once Qt has finished with the event that says it was destroyed.
class TDestroyedWindowWatch : public QAbstractNativeEventFilter
{
  public:
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        if (eventType != "xcb_generic_event_t")
        {
            return false;
        }
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & ~0x80) != XCB_DESTROY_NOTIFY)
        {
            return false;
        }
        const auto* destroyed = static_cast<const xcb_destroy_notify_event_t*>(message);
        for (QWidget* window : QApplication::topLevelWidgets())
        {
            // Qt forgets the number of a window it destroys itself, so only a window that
            // someone else destroyed still carries it.
            if (window->internalWinId() == destroyed->window)
            {
                QMetaObject::invokeMethod(window, &QWidget::close, Qt::QueuedConnection);
            }
        }
        return false;
    }
};

} // namespace

void WatchForDestroyedWindows()
{
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
    {
        // Qt holds the watch for as long as it runs, and lets go of it when it ends.
        static TDestroyedWindowWatch watch;
        QCoreApplication::instance()->installNativeEventFilter(&watch);
    }
}
