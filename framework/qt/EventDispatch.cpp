#include "qt/EventDispatch.h"

#include "base/ResourceStrings.h"
#include "qt/Conversions.h"
#include "qt/MemoTransaction.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPointer>
#include <QThread>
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

// How deep the program is in event handlers, and whether the loop is to end after them.
int dispatchDepth = 0;
bool quitAfterDispatch = false;

class TDispatchScope
{
  public:
    TDispatchScope() { ++dispatchDepth; }
    TDispatchScope(const TDispatchScope&) = delete;
    TDispatchScope& operator=(const TDispatchScope&) = delete;
    ~TDispatchScope()
    {
        if (--dispatchDepth == 0 && quitAfterDispatch)
        {
            quitAfterDispatch = false;
            QuitEventLoop();
        }
    }
};

} // namespace

void QuitEventLoop()
{
    if (dispatchDepth > 0)
    {
        quitAfterDispatch = true;
    }
    // Told while no loop runs, Qt would refuse every later loop, a dialog's too.
    else if (QThread::currentThread()->loopLevel() > 0)
    {
        QCoreApplication::exit(0);
    }
}

void DispatchEvent(QWidget& origin, const std::function<void()>& handler)
{
    const TDispatchScope scope;
    const QPointer<QWidget> window = origin.window();
    QString message;
    {
        TMemoTransaction transaction(*window);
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

void RunEventLoop()
{
    QCoreApplication::exec();
}
