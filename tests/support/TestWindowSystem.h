#pragma once

// What the in-process tests of windows share: one window system for the whole test program,
// and forms as the user meets them.
#include "ControlWidgets.h"
#include "application/Application.h"

#include <QApplication>
#include <QString>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

// Runs the tests of a program on Qt's offscreen platform, on a screen large enough for every
// designed window also at scale factor 2, unless the environment names a platform of its own.
int RunTestsOnWindowSystem(int argc, char** argv);

// Creates a form of class T in application, shows it and waits until it is active.
template <class T> void CreateShownForm(TApplication& application, T*& form)
{
    application.CreateForm(form);
    ASSERT_NE(form, nullptr);
    form->Show();
    // Qt is told directly which window is active, as a window manager would tell it: the
    // offscreen platform and Wayland compositors leave activation to the program, and the
    // tests need the focus in the window before they type. Qt 6.5 deprecates the call for
    // programs, which should ask the window system instead; a test must not wait for that.
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    QApplication::setActiveWindow(&WidgetOf(*form));
    QT_WARNING_POP
    ASSERT_TRUE(QTest::qWaitForWindowActive(&WidgetOf(*form)));
}

// The texts of the modal dialogs that come up while action runs; each is closed as soon as
// it is shown, as a user would close it after reading.
QStringList DialogTextsDuring(const std::function<void()>& action);
