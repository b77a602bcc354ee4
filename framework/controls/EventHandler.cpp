#include "controls/EventHandler.h"

#include "base/ResourceStrings.h"
#include "controls/ControlWidget.h"
#include "controls/EditTransaction.h"
#include "qt/Conversions.h"
#include "qt/EventLoop.h"

#include <QMessageBox>
#include <QPointer>
#include <QWidget>
#include <exception>

namespace
{

// Shows message in a dialog modal to window, and waits for the user to close it.
void ShowFailure(QWidget* window, const QString& message)
{
    QMessageBox dialog(QMessageBox::Critical, ToQString(SErrorTitle), message, QMessageBox::Ok,
                       window);
    dialog.setWindowModality(Qt::WindowModal);
    dialog.exec();
}

} // namespace

void CallEventHandler(TControl& origin, const std::function<void()>& handler)
{
    const THandlerScope scope;
    const QPointer<QWidget> window = WidgetOf(origin).window();
    QString message;
    {
        TEditTransaction transaction(origin);
        try
        {
            handler();
            return;
        }
        catch (const std::exception& failure)
        {
            message = QString::fromUtf8(failure.what());
        }
        catch (...)
        {
            message = ToQString(SUnknownFailure);
        }
        transaction.Fail();
    }
    // The handler has unwound and its writes are taken back. The failure is shown before the
    // program can go on, also when the handler closed the window: the loop ends only after
    // the user has read it.
    ShowFailure(window, message);
}
