/*
 * Asks the X server about a window's frame and size, and listens for changes of the frame
 * property. Each query fetches the connection first and gives its empty answer without one, then
 * sends its requests and waits for the replies, which TReplyPointer frees. Atoms are looked up
 * anew on each call, so the queries share no state. The watch looks its atom up once, when it is
 * made, and from then on compares incoming property events with it.
 */
#include "system/WindowManager.h"

#include "system/linux/X11Events.h"
#include "system/linux/XcbCalls.h"

#include <QMetaObject>
#include <QObject>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <utility>

namespace
{

constexpr char FrameExtentsName[] = "_NET_FRAME_EXTENTS";

// Asks with only_if_exists set to 1, so a name that no client has interned yields XCB_ATOM_NONE
// instead of a new atom. The length leaves out the terminating null: sizeof gives 19 for a name of
// 18 characters.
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

} // namespace

// A child of nothing: the watch owns it. Its queued calls go with it.
class TFrameWatch::TListener : public QObject, public TX11EventListener
{
  public:
    TListener(xcb_window_t window, xcb_atom_t extents, std::function<void()> changed)
        : window_(window), extents_(extents), changed_(std::move(changed))
    {
    }

    void Hear(std::uint8_t type, const xcb_generic_event_t& event) override
    {
        if (type != XCB_PROPERTY_NOTIFY)
        {
            return;
        }
        const auto& change = reinterpret_cast<const xcb_property_notify_event_t&>(event);
        // Property events for other windows and other properties arrive here as well, so both must
        // match.
        if (change.atom == extents_ && change.window == window_)
        {
            // The toolkit reads the new extents into its margins when it handles the event,
            // after its listeners; the window hears of them once that is done.
            QMetaObject::invokeMethod(this, [this] { changed_(); }, Qt::QueuedConnection);
        }
    }

  private:
    xcb_window_t window_;
    xcb_atom_t extents_;
    std::function<void()> changed_;
};

bool WindowManagerFramesWindows()
{
    return X11Connection() != nullptr;
}

std::optional<TFrameExtents> AnnouncedFrame(TNativeWindow window)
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
    // Offset and length count 32-bit units, so this reads at most the first 16 bytes, the four
    // extents.
    const TReplyPointer<xcb_get_property_reply_t> property(
        xcb.GetPropertyReply(connection,
                             xcb.GetProperty(connection, 0, static_cast<xcb_window_t>(window),
                                             atom, XCB_ATOM_CARDINAL, 0, 4),
                             nullptr),
        &std::free);
    // The property's value follows the reply; value_len counts its 32-bit items, which are
    // left, right, top and bottom.
    if (property == nullptr || property->format != 32 || property->value_len != 4)
    {
        // A window without the property still gets a reply, but with format 0, so a frame not yet
        // set ends here. A property of another type than CARDINAL comes with no value and ends
        // here too.
        return std::nullopt;
    }
    const auto* extents = reinterpret_cast<const std::uint32_t*>(property.get() + 1);
    // The property's order differs from the struct's: 1, 2, 30, 4 becomes Left 1, Top 30, Right 2,
    // Bottom 4.
    return TFrameExtents{static_cast<int>(extents[0]), static_cast<int>(extents[2]),
                         static_cast<int>(extents[1]), static_cast<int>(extents[3])};
}

std::optional<TWindowSize> WindowSizeOnServer(TNativeWindow window)
{
    xcb_connection_t* connection = X11Connection();
    if (connection == nullptr)
    {
        return std::nullopt;
    }
    const TXcbCalls& xcb = XcbCalls();
    // A window that is gone answers with an error, which the missing reply says as well;
    // taken here, it does not reach Qt, which would print it.
    xcb_generic_error_t* error = nullptr;
    const TReplyPointer<xcb_get_geometry_reply_t> geometry(
        xcb.GetGeometryReply(
            connection, xcb.GetGeometry(connection, static_cast<xcb_window_t>(window)), &error),
        &std::free);
    // The error stays null when the request succeeds, which free accepts.
    std::free(error);
    if (geometry == nullptr)
    {
        return std::nullopt;
    }
    return TWindowSize{geometry->width, geometry->height};
}

bool WindowManagerAnnouncesFrames(TNativeWindow window)
{
    xcb_connection_t* connection = X11Connection();
    if (connection == nullptr)
    {
        return false;
    }
    const TXcbCalls& xcb = XcbCalls();
    // The list of supported atoms is on the root window, so the window's own tree reply is used to
    // find the root of the screen it is on.
    const TReplyPointer<xcb_query_tree_reply_t> tree(
        xcb.QueryTreeReply(connection,
                           xcb.QueryTree(connection, static_cast<xcb_window_t>(window)), nullptr),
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
    // Counted in 32-bit units, one per atom: up to 16 KiB of the list is read, and an atom beyond
    // the first 4096 would not be found.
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
    // An empty list makes both ends equal, so find returns the end and the answer is false.
    return std::find(atoms, atoms + property->value_len, extents) != atoms + property->value_len;
}

// Without an X11 connection or a known atom, listener_ stays null and changed is never called.
TFrameWatch::TFrameWatch(TNativeWindow window, std::function<void()> changed)
{
    xcb_connection_t* connection = X11Connection();
    if (connection == nullptr)
    {
        return;
    }
    if (const xcb_atom_t extents = FrameExtentsAtom(connection); extents != XCB_ATOM_NONE)
    {
        listener_ = std::make_unique<TListener>(static_cast<xcb_window_t>(window), extents,
                                                std::move(changed));
    }
}

// Defined here because unique_ptr needs the complete TListener to delete it, and the header only
// declares that class.
TFrameWatch::~TFrameWatch() = default;
