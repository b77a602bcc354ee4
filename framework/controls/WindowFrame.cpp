#include "controls/WindowFrame.h"

#include "controls/XcbCalls.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QWindow>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace
{

constexpr char FrameExtentsName[] = "_NET_FRAME_EXTENTS";

xcb_atom_t FrameExtentsAtom(xcb_connection_t* connection)
{
    const TXcbCalls& xcb = XcbCalls();
    const TReplyPointer<xcb_intern_atom_reply_t> atom(
        xcb.InternAtomReply(
            connection,
            xcb.InternAtom(connection, 1, sizeof FrameExtentsName - 1, FrameExtentsName), nullptr),
        &std::free);
    return atom != nullptr ? atom->atom : xcb_atom_t{XCB_ATOM_NONE};
}

xcb_connection_t* X11Connection()
{
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr && XcbCalls().Complete() ? x11->connection() : nullptr;
}

// Hears the window manager set or change the frame extents of one window. Qt notes such a
// change only for its own margins and tells the window nothing, and a window manager may
// announce the frame after it has framed and moved the window (mutter 48 does so).
class TFrameWatch : public QObject, public QAbstractNativeEventFilter
{
  public:
    TFrameWatch(QWindow& window, xcb_atom_t extents, std::function<void()> changed)
        : QObject(&window), window_(&window), extents_(extents), changed_(std::move(changed))
    {
        // The filter takes itself out of the application when it goes.
        QCoreApplication::instance()->installNativeEventFilter(this);
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        if (eventType != "xcb_generic_event_t")
        {
            return false;
        }
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & ~0x80) != XCB_PROPERTY_NOTIFY)
        {
            return false;
        }
        const auto* change = static_cast<const xcb_property_notify_event_t*>(message);
        if (change->atom == extents_ &&
            change->window == static_cast<xcb_window_t>(window_->winId()))
        {
            // Qt reads the new extents into its margins when it handles the event, after
            // this filter; the window hears of them once that is done.
            QMetaObject::invokeMethod(this, [this] { changed_(); }, Qt::QueuedConnection);
        }
        return false;
    }

  private:
    QWindow* window_;
    xcb_atom_t extents_;
    std::function<void()> changed_;
};

// The frame extents that an X11 window manager has set on window: left, right, top,
// bottom. Nothing when the platform is not X11 or the property is not set (yet).
std::optional<QMargins> AnnouncedFrame(const QWindow& window)
{
    xcb_connection_t* connection = X11Connection();
    if (connection == nullptr)
    {
        return std::nullopt;
    }
    const xcb_atom_t atom = FrameExtentsAtom(connection);
    if (atom == XCB_ATOM_NONE)
    {
        return std::nullopt;
    }
    const TXcbCalls& xcb = XcbCalls();
    const TReplyPointer<xcb_get_property_reply_t> property(
        xcb.GetPropertyReply(connection,
                             xcb.GetProperty(connection, 0,
                                             static_cast<xcb_window_t>(window.winId()), atom,
                                             XCB_ATOM_CARDINAL, 0, 4),
                             nullptr),
        &std::free);
    // The property's value follows the reply; value_len counts its 32-bit items.
    if (property == nullptr || property->format != 32 || property->value_len != 4)
    {
        return std::nullopt;
    }
    const auto* extents = reinterpret_cast<const std::uint32_t*>(property.get() + 1);
    return QMargins(static_cast<int>(extents[0]), static_cast<int>(extents[2]),
                    static_cast<int>(extents[1]), static_cast<int>(extents[3]));
}

// Whether the window manager of window's screen says that it announces its frames
// (_NET_FRAME_EXTENTS among the root's _NET_SUPPORTED).
bool WindowManagerAnnouncesFrames(xcb_connection_t* connection, const QWindow& window)
{
    const TXcbCalls& xcb = XcbCalls();
    const TReplyPointer<xcb_query_tree_reply_t> tree(
        xcb.QueryTreeReply(connection,
                           xcb.QueryTree(connection, static_cast<xcb_window_t>(window.winId())),
                           nullptr),
        &std::free);
    constexpr char supportedName[] = "_NET_SUPPORTED";
    const TReplyPointer<xcb_intern_atom_reply_t> supported(
        xcb.InternAtomReply(
            connection, xcb.InternAtom(connection, 1, sizeof supportedName - 1, supportedName),
            nullptr),
        &std::free);
    const xcb_atom_t extents = FrameExtentsAtom(connection);
    if (tree == nullptr || supported == nullptr || supported->atom == XCB_ATOM_NONE ||
        extents == XCB_ATOM_NONE)
    {
        return false;
    }
    constexpr std::uint32_t mostAtoms = 4096;
    const TReplyPointer<xcb_get_property_reply_t> property(
        xcb.GetPropertyReply(connection,
                             xcb.GetProperty(connection, 0, tree->root, supported->atom,
                                             XCB_ATOM_ATOM, 0, mostAtoms),
                             nullptr),
        &std::free);
    if (property == nullptr || property->format != 32)
    {
        return false;
    }
    const auto* atoms = reinterpret_cast<const xcb_atom_t*>(property.get() + 1);
    return std::find(atoms, atoms + property->value_len, extents) != atoms + property->value_len;
}

} // namespace

QMargins WindowFrameInClientUnits(const QWindow& window)
{
    if (const std::optional<QMargins> announced = AnnouncedFrame(window))
    {
        return *announced;
    }
    const QMargins frame = window.frameMargins();
    // Where Qt draws the frame itself (on Wayland, without the compositor's decorations), it
    // scales with the window, and its margins are what the client gives up.
    xcb_connection_t* connection = X11Connection();
    if (connection == nullptr)
    {
        return frame;
    }
    // A window manager that announces its frames has not framed the window until it has
    // announced the frame; Qt's margins meanwhile are guessed from the windows around the
    // client, which may hold invisible borders and shadows (mutter's do).
    if (WindowManagerAnnouncesFrames(connection, window))
    {
        return {};
    }
    const qreal ratio = window.devicePixelRatio();
    const auto pixels = [ratio](int side) { return qRound(side * ratio); };
    return {pixels(frame.left()), pixels(frame.top()), pixels(frame.right()),
            pixels(frame.bottom())};
}

bool FrameIsDrawnByQt()
{
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>() == nullptr;
}

void WatchWindowFrame(QWindow& window, std::function<void()> changed)
{
    xcb_connection_t* connection = X11Connection();
    if (connection == nullptr)
    {
        return;
    }
    const xcb_atom_t extents = FrameExtentsAtom(connection);
    if (extents != XCB_ATOM_NONE)
    {
        // Owned by the window, as its child.
        new TFrameWatch(window, extents, std::move(changed));
    }
}
