#include "application/DestroyedWindowWatch.h"

#include "system/WindowManager.h"

#include <QApplication>
#include <QWidget>

void WatchForDestroyedWindows()
{
    HearOfDestroyedWindows(
        [](TNativeWindow destroyed)
        {
            for (QWidget* window : QApplication::topLevelWidgets())
            {
                // Qt forgets the number of a window it destroys itself, so only a window that
                // someone else destroyed still carries it. It is closed once Qt has finished
                // with the event that says it was destroyed.
                if (window->internalWinId() == destroyed)
                {
                    QMetaObject::invokeMethod(window, &QWidget::close, Qt::QueuedConnection);
                }
            }
        });
}
