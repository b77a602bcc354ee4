/*
 * Builds and takes down the Qt application around a test run, and answers message boxes that would
 * otherwise block a test. RunTestsOnWindowSystem settles the platform first, since QApplication
 * reads it when constructed, and keeps the test result until the application is gone.
 * DialogTextsDuring needs that application alive, because it works through a timer.
 */
#include "TestWindowSystem.h"

#include "application/TakeDownDeadline.h"
#include "system/ProgramFonts.h"

#include <QByteArray>
#include <QMessageBox>
#include <QTimer>
#include <memory>
#include <optional>
#include <string>

int RunTestsOnWindowSystem(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    const std::string offscreen = std::string("offscreen:configfile=") + TEST_OFFSCREEN_SCREEN;
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
    {
        qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(offscreen));
    }
    // The application lives in this frame, so that it goes before Qt's own globals; its
    // take-down is held to the same limit as the program's.
    std::optional<QApplication> application(std::in_place, argc, argv);
    LoadProgramFonts();
    const int result = RUN_ALL_TESTS();
    // Has to come before the reset, which is the take-down it limits.
    const TEndDeadline deadline = TakeDownDeadline(result);
    application.reset();
    return result;
}

QStringList DialogTextsDuring(const std::function<void()>& action)
{
    QStringList texts;
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout,
                     [&texts]
                     {
                         // Null when no modal widget is up or it isn't a QMessageBox; such a
                         // dialog is left open.
                         if (auto* dialog =
                                 qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                         {
                             texts.append(dialog->text());
                             dialog->done(QMessageBox::Ok);
                         }
                     });
    // A message box that blocks action() runs its own event loop, and the timer fires there.
    watcher.start(10);
    action();
    return texts;
}
