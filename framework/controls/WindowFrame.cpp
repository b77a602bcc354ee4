#include "controls/WindowFrame.h"

#include "controls/XcbCalls.h"

#include <QGuiApplication>
#include <QWindow>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>

namespace
{

// The frame extents that an X11 window manager has set on window: left, right, top,
// bottom. Nothing when the platform is not X11 or the property is not set (yet).
std::optional<QMargins> AnnouncedFrame(const QWindow& window)
{
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->connection() == nullptr)
    {
        return std::nullopt;
    }
    const TXcbCalls& xcb = XcbCalls();
    if (!xcb.Complete())
    {
        return std::nullopt;
    }
    xcb_connection_t* connection = x11->connection();
    constexpr char name[] = "_NET_FRAME_EXTENTS";
    const TReplyPointer<xcb_intern_atom_reply_t> atom(
        xcb.InternAtomReply(connection, xcb.InternAtom(connection, 1, sizeof name - 1, name),
                            nullptr),
        &std::free);
    if (atom == nullptr || atom->atom == XCB_ATOM_NONE)
    {
        return std::nullopt;
    }
    const TReplyPointer<xcb_get_property_reply_t> property(
        xcb.GetPropertyReply(connection,
                             xcb.GetProperty(connection, 0,
                                             static_cast<xcb_window_t>(window.winId()), atom->atom,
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

} // namespace

QMargins WindowFramePixels(const QWindow& window)
{
    if (const std::optional<QMargins> announced = AnnouncedFrame(window))
    {
        return *announced;
    }
    const QMargins frame = window.frameMargins();
    const qreal ratio = window.devicePixelRatio();
    const auto pixels = [ratio](int side) { return qRound(side * ratio); };
    return {pixels(frame.left()), pixels(frame.top()), pixels(frame.right()),
            pixels(frame.bottom())};
}
