#include "Application.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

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

// Why the window system could not start, in plain words, from what the environment says.
std::string DescribeMissingDisplay()
{
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    const std::string name = platform != nullptr && *platform != '\0' ? platform : "xcb";
    if (!name.starts_with("wayland") && !name.starts_with("xcb"))
    {
        return "the window system '" + name + "' cannot be started";
    }
    const std::string variable = name.starts_with("wayland") ? "WAYLAND_DISPLAY" : "DISPLAY";
    const char* display = std::getenv(variable.c_str());
    if (display == nullptr || *display == '\0')
    {
        return "no display is set (" + variable + " is empty)";
    }
    return "the display " + variable + "=" + display + " cannot be opened";
}

// While the window system starts, Qt's messages are held back. If it cannot start, Qt would
// print several lines and abort with a core dump; the user gets one plain line and status 1.
std::vector<std::pair<QtMsgType, QString>> heldMessages;
QtMessageHandler normalMessageHandler = nullptr;

void StartupMessageHandler(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtFatalMsg)
    {
        std::fprintf(stderr, "%s: cannot open the program's window: %s\n",
                     program_invocation_short_name, DescribeMissingDisplay().c_str());
        std::fflush(stderr);
        std::_Exit(EXIT_FAILURE);
    }
    heldMessages.emplace_back(type, message);
}

std::unique_ptr<QApplication> StartWindowSystem()
{
    // Qt keeps these for as long as it runs.
    static int argumentCount = 1;
    static char* arguments[] = {program_invocation_short_name, nullptr};
    normalMessageHandler = qInstallMessageHandler(StartupMessageHandler);
    auto application = std::make_unique<QApplication>(argumentCount, arguments);
    qInstallMessageHandler(normalMessageHandler);
    for (const auto& [type, message] : heldMessages)
    {
        qt_message_output(type, QMessageLogContext(), message);
    }
    heldMessages.clear();
    return application;
}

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
    initialized_ = false;
}

void TApplication::Initialize()
{
    if (initialized_)
    {
        return;
    }
    initialized_ = true;
    if (QApplication::instance() == nullptr)
    {
        qtApplication_ = StartWindowSystem();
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
