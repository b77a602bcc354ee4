#include "Application.h"

#include "QtBridge.h"

#include <QApplication>
#include <QFile>
#include <QIcon>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace
{

TApplication& TheApplication()
{
    static TApplication application;
    return application;
}

// The program's identity, stored among its resources by the program's build. The icon's
// name carries its format, so that Qt need not probe every image plugin to read it.
constexpr const char* DesktopIdResource = ":/application/desktop-id";
constexpr const char* IconResource = ":/application/icon.xpm";

void ApplyProgramIdentity()
{
    QFile desktopId(QString::fromLatin1(DesktopIdResource));
    if (desktopId.open(QIODevice::ReadOnly))
    {
        QGuiApplication::setDesktopFileName(QString::fromUtf8(desktopId.readAll()).trimmed());
    }
    if (QFile::exists(QString::fromLatin1(IconResource)))
    {
        QApplication::setWindowIcon(QIcon(QString::fromLatin1(IconResource)));
    }
}

} // namespace

TApplication* const Application = &TheApplication();

TApplication::TApplication() = default;

TApplication::~TApplication()
{
    Shutdown();
}

void TApplication::Shutdown()
{
    // The forms need the window system, so they go before it.
    mainForm_ = nullptr;
    DestroyComponents();
    qtApplication_.reset();
}

void TApplication::Initialize()
{
    if (QApplication::instance() == nullptr)
    {
        // Qt keeps these for as long as it runs.
        static int argumentCount = 1;
        static char* arguments[] = {program_invocation_short_name, nullptr};
        qtApplication_ = std::make_unique<QApplication>(argumentCount, arguments);
    }
    // Closing a window other than the main form does not end the program.
    QApplication::setQuitOnLastWindowClosed(false);
    ApplyProgramIdentity();
}

void TApplication::Run()
{
    if (mainForm_ == nullptr || terminated_)
    {
        return;
    }
    mainForm_->Show();
    if (!terminated_)
    {
        QApplication::exec();
    }
    // The program ends when Run returns. Qt must go while its own globals still exist, so a
    // window system started here is taken down here, after the forms that use it.
    if (qtApplication_ != nullptr)
    {
        Shutdown();
    }
}

void TApplication::Terminate()
{
    terminated_ = true;
    QCoreApplication::exit(0);
}

void TApplication::ExitOnFormError(const std::string& failure)
{
    std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, failure.c_str());
    Shutdown();
    std::exit(EXIT_FAILURE);
}
