#include "qt/EventLoop.h"

#include <QCoreApplication>
#include <QThread>

namespace
{

// How deep the program is in event handlers, and whether the loop is to end after them.
int handlerDepth = 0;
bool quitAfterHandlers = false;

} // namespace

THandlerScope::THandlerScope()
{
    ++handlerDepth;
}

THandlerScope::~THandlerScope()
{
    if (--handlerDepth == 0 && quitAfterHandlers)
    {
        quitAfterHandlers = false;
        QuitEventLoop();
    }
}

void QuitEventLoop()
{
    if (handlerDepth > 0)
    {
        quitAfterHandlers = true;
    }
    // Told while no loop runs, Qt would refuse every later loop, a dialog's too.
    else if (QThread::currentThread()->loopLevel() > 0)
    {
        QCoreApplication::exit(0);
    }
}

void RunEventLoop()
{
    QCoreApplication::exec();
}
