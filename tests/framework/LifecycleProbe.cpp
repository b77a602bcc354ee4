// Runs the framework's application object through one order of calls, named by the first
// argument, as a program of its own would: no QApplication but the one Initialize starts.
// Exits 0 when the order ran through, 3 when the framework refused a call, printing why.
#include "ControlWidgets.h"
#include "TestForm.h"
#include "application/Application.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <cerrno>
#include <cstdio>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace
{

TTestForm* form = nullptr;

// Presses the form's first button as soon as the loop runs, as the user would.
void PressButton1Soon()
{
    QTimer::singleShot(0, [] { Press(*form->Button1); });
}

// Closes each message box as it comes up, printing its text.
void AnswerDialogs()
{
    auto* watcher = new QTimer(QApplication::instance());
    QObject::connect(watcher, &QTimer::timeout,
                     []
                     {
                         if (auto* box =
                                 qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                         {
                             std::printf("dialog: %s\n", qPrintable(box->text()));
                             box->done(QMessageBox::Ok);
                         }
                     });
    watcher->start(10);
}

void EndedEmpty()
{
    std::printf("forms left: %d\n", Application->ComponentCount());
}

const std::map<std::string, std::function<void()>> Orders = {
    // As a write into the display connection after the X server has gone: it must fail,
    // not end the program by a signal before it can say why.
    {"write-to-a-pipe-without-reader",
     []
     {
         Application->Initialize();
         int ends[2] = {-1, -1};
         if (pipe(ends) != 0)
         {
             throw std::runtime_error("no pipe");
         }
         close(ends[0]);
         const bool broken = write(ends[1], "x", 1) == -1 && errno == EPIPE;
         close(ends[1]);
         std::printf("write: %s\n", broken ? "EPIPE" : "no error");
         EndedEmpty();
     }},
    {"run-without-form",
     []
     {
         Application->Initialize();
         Application->Run();
         EndedEmpty();
     }},
    {"run-without-initialize",
     []
     {
         Application->Run();
         EndedEmpty();
     }},
    {"terminate-before-run",
     []
     {
         Application->Initialize();
         Application->CreateForm(form);
         Application->Terminate();
         Application->Run();
         EndedEmpty();
     }},
    {"nested-run",
     []
     {
         Application->Initialize();
         Application->CreateForm(form);
         form->onButton1Click = []
         {
             Application->Run();
             std::printf("nested Run returned\n");
             form->Close();
         };
         PressButton1Soon();
         Application->Run();
         EndedEmpty();
     }},
    {"create-form-after-end",
     []
     {
         Application->Initialize();
         Application->CreateForm(form);
         Application->Terminate();
         Application->Run();
         Application->CreateForm(form);
     }},
    {"initialize-after-end",
     []
     {
         Application->Initialize();
         Application->Run();
         Application->Initialize();
     }},
    {"close-then-fail",
     []
     {
         Application->Initialize();
         Application->CreateForm(form);
         form->onButton1Click = []
         {
             form->Close();
             throw std::runtime_error("nach dem Schließen");
         };
         PressButton1Soon();
         AnswerDialogs();
         Application->Run();
         EndedEmpty();
     }},
};

} // namespace

int main(int argc, char** argv)
{
    const auto order = argc == 2 ? Orders.find(argv[1]) : Orders.end();
    if (order == Orders.end())
    {
        std::fprintf(stderr, "usage: lifecycle_probe ORDER\n");
        return 2;
    }
    try
    {
        order->second();
    }
    catch (const std::logic_error& refusal)
    {
        std::printf("refused: %s\n", refusal.what());
        return 3;
    }
    return 0;
}
