#include "application/WindowSystem.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QWidget>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>
#include <xcb/xcb.h>

namespace
{

// The program's identity, stored among its resources by the program's build. The icon's
// name carries its format, so that Qt need not probe every image plugin to read it.
constexpr const char* DesktopIdResource = ":/application/desktop-id";
constexpr const char* VersionResource = ":/application/version";
constexpr const char* IconResource = ":/application/icon.png";

struct THeldMessage
{
    QtMsgType Type;
    std::string Category;
    QString Text;
};

// While the window system starts, Qt's messages are held back: if it cannot start, Qt would
// print several lines and abort with a core dump, and the user gets one plain line instead.
std::vector<THeldMessage> heldMessages;
QtMessageHandler normalMessageHandler = nullptr;

[[noreturn]] void EndWithOneLine(const std::string& reason)
{
    // Qt may report a broken connection from its event thread and the program's at once;
    // the first says it, and a second waits here until the process is gone.
    static std::mutex ending;
    ending.lock();
    std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, reason.c_str());
    std::fflush(stderr);
    // Straight out: the window system is gone or never came, so nothing may be torn down.
    std::_Exit(EXIT_FAILURE);
}

bool Says(const QString& text, const char* words)
{
    return text.contains(QLatin1String(words), Qt::CaseInsensitive);
}

// What the environment names as the display of the platform Qt tried.
std::string DescribeDisplay()
{
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    const std::string name = platform != nullptr && *platform != '\0' ? platform : "xcb";
    const std::string variable = name.starts_with("wayland") ? "WAYLAND_DISPLAY" : "DISPLAY";
    const char* display = std::getenv(variable.c_str());
    if (display == nullptr || *display == '\0')
    {
        return "no display is set (" + variable + " is empty)";
    }
    return "the display " + variable + "=" + display + " cannot be opened";
}

// Why the window system could not start: the display when Qt could not reach it, else Qt's
// own reason, from the last message before the fatal one.
std::string DescribeStartFailure(const QString& fatal)
{
    for (const THeldMessage& message : heldMessages)
    {
        if (Says(message.Text, "could not connect to display") ||
            Says(message.Text, "failed to create wl_display"))
        {
            return DescribeDisplay();
        }
    }
    QString reason = heldMessages.empty() ? fatal : heldMessages.back().Text;
    reason = reason.section(QLatin1Char('\n'), 0, 0).trimmed();
    return reason.toStdString();
}

void PrintHeldMessages()
{
    for (const THeldMessage& message : heldMessages)
    {
        std::fprintf(stderr, "%s: %s\n", message.Category.c_str(), qPrintable(message.Text));
    }
}

void StartupMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg)
    {
        if (qEnvironmentVariableIsSet("QT_DEBUG_PLUGINS"))
        {
            PrintHeldMessages();
            std::fprintf(stderr, "%s\n", qPrintable(text));
        }
        EndWithOneLine("cannot open the program's window: " + DescribeStartFailure(text));
    }
    const char* category = context.category != nullptr ? context.category : "default";
    heldMessages.push_back({type, category, text});
}

// Once running, a connection to the display that breaks ends the program in one line; Qt
// would otherwise call exit() with the window system half gone.
void RunningMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (Says(text, "connection broke"))
    {
        EndWithOneLine("the connection to the display was lost");
    }
    normalMessageHandler(type, context, text);
}

void ReplayHeldMessages()
{
    for (const THeldMessage& message : heldMessages)
    {
        const QMessageLogContext context(nullptr, 0, nullptr, message.Category.c_str());
        qt_message_output(message.Type, context, message.Text);
    }
    heldMessages.clear();
}

// The text of a stored resource, trimmed, or an empty text when the program stores none.
QString ResourceLine(const char* name)
{
    QFile file(QString::fromLatin1(name));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed() : QString();
}

void ApplyProgramIdentity()
{
    if (const QString desktopId = ResourceLine(DesktopIdResource); !desktopId.isEmpty())
    {
        QGuiApplication::setDesktopFileName(desktopId);
    }
    if (const QString version = ResourceLine(VersionResource); !version.isEmpty())
    {
        QCoreApplication::setApplicationVersion(version);
    }
    if (QFile::exists(QString::fromLatin1(IconResource)))
    {
        QApplication::setWindowIcon(QIcon(QString::fromLatin1(IconResource)));
    }
}

// Qt's own texts, such as a text box's context menu, in the language of the user's locale;
// once for the process, owned by the running Qt application.
void LoadQtTranslations()
{
    static bool loaded = false;
    if (loaded)
    {
        return;
    }
    loaded = true;
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    {
        QCoreApplication::installTranslator(translator);
    }
    // The windows' texts are the design's, German, and read left to right whatever the
    // user's language. Qt's translation for a language written right to left, such as
    // Hebrew or Arabic, would turn the whole program around, captions and all; set here,
    // the direction stays when Qt reads the translation.
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
}

// Another X client may destroy a window of the program outright (XDestroyWindow, as a
// "close" tool does). Qt keeps the widget as if it were still there, so a program whose main
// window is gone would run on unseen; such a window is closed as if the user had closed it,
// once Qt has finished with the event.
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

void WatchForDestroyedWindows()
{
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
    {
        // Qt holds the watch for as long as it runs, and lets go of it when it ends.
        static TDestroyedWindowWatch watch;
        QCoreApplication::instance()->installNativeEventFilter(&watch);
    }
}

} // namespace

// Qt's application object, as the window system the program holds.
class TQtWindowSystem : public TWindowSystem
{
  public:
    TQtWindowSystem(int& argumentCount, char** arguments) : application_(argumentCount, arguments)
    {
    }

  private:
    QApplication application_;
};

std::unique_ptr<TWindowSystem> StartWindowSystem()
{
    std::unique_ptr<TWindowSystem> application;
    if (QApplication::instance() == nullptr)
    {
        // Qt keeps these for as long as it runs.
        static int argumentCount = 1;
        static char* arguments[] = {program_invocation_short_name, nullptr};
        normalMessageHandler = qInstallMessageHandler(StartupMessageHandler);
        application = std::make_unique<TQtWindowSystem>(argumentCount, arguments);
        qInstallMessageHandler(RunningMessageHandler);
        ReplayHeldMessages();
    }
    LoadQtTranslations();
    WatchForDestroyedWindows();
    // Closing a window other than the main form does not end the program.
    QApplication::setQuitOnLastWindowClosed(false);
    ApplyProgramIdentity();
    return application;
}
