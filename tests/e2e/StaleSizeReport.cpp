// Stands in for a window manager that tells a new window a size it does not have, as mutter
// does when it unmanages a window whose program has just ended after the X server has given
// that window's number to the next program's window: it redirects the screen's map requests,
// and to the first window that asks to be mapped it sends a configure notice of the place and
// size given, then pings it, and once the program has answered, and so has handled the notice,
// maps the window itself and ends. A real window manager started after it takes the window
// in. It prints "ready" once it redirects the map requests.
// Usage: stale-size-report X Y WIDTH HEIGHT

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace
{

using TEventPointer = std::unique_ptr<xcb_generic_event_t, decltype(&std::free)>;

int Fail(const char* what)
{
    std::fprintf(stderr, "stale-size-report: %s\n", what);
    return 1;
}

xcb_atom_t Atom(xcb_connection_t* connection, const char* name)
{
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection,
                              xcb_intern_atom(connection, 0,
                                              static_cast<std::uint16_t>(std::strlen(name)), name),
                              nullptr),
        &std::free);
    return reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 5)
    {
        return Fail("usage: stale-size-report X Y WIDTH HEIGHT");
    }
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection) != 0)
    {
        return Fail("cannot connect to the X server");
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const std::uint32_t mask =
        XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    if (xcb_generic_error_t* error = xcb_request_check(
            connection,
            xcb_change_window_attributes_checked(connection, root, XCB_CW_EVENT_MASK, &mask)))
    {
        std::free(error);
        return Fail("another client redirects the screen's map requests");
    }
    const xcb_atom_t protocols = Atom(connection, "WM_PROTOCOLS");
    const xcb_atom_t ping = Atom(connection, "_NET_WM_PING");
    std::puts("ready");
    std::fflush(stdout);

    xcb_window_t window = XCB_WINDOW_NONE;
    while (TEventPointer event{xcb_wait_for_event(connection), &std::free})
    {
        const auto type = static_cast<std::uint8_t>(event->response_type & ~0x80);
        if (type == XCB_MAP_REQUEST && window == XCB_WINDOW_NONE)
        {
            window = reinterpret_cast<const xcb_map_request_event_t*>(event.get())->window;
            xcb_configure_notify_event_t notice = {};
            notice.response_type = XCB_CONFIGURE_NOTIFY;
            notice.event = window;
            notice.window = window;
            notice.x = static_cast<std::int16_t>(std::stoi(argv[1]));
            notice.y = static_cast<std::int16_t>(std::stoi(argv[2]));
            notice.width = static_cast<std::uint16_t>(std::stoi(argv[3]));
            notice.height = static_cast<std::uint16_t>(std::stoi(argv[4]));
            xcb_send_event(connection, 0, window, XCB_EVENT_MASK_STRUCTURE_NOTIFY,
                           reinterpret_cast<const char*>(&notice));
            xcb_client_message_event_t message = {};
            message.response_type = XCB_CLIENT_MESSAGE;
            message.format = 32;
            message.window = window;
            message.type = protocols;
            message.data.data32[0] = ping;
            message.data.data32[1] = XCB_CURRENT_TIME;
            message.data.data32[2] = window;
            xcb_send_event(connection, 0, window, XCB_EVENT_MASK_NO_EVENT,
                           reinterpret_cast<const char*>(&message));
            xcb_flush(connection);
        }
        else if (type == XCB_CLIENT_MESSAGE && window != XCB_WINDOW_NONE)
        {
            // The answer to the ping comes to the root, naming the window: the program has
            // handled every event sent to the window before it.
            const auto* answer = reinterpret_cast<const xcb_client_message_event_t*>(event.get());
            if (answer->window == root && answer->data.data32[0] == ping &&
                answer->data.data32[2] == window)
            {
                xcb_map_window(connection, window);
                xcb_flush(connection);
                xcb_disconnect(connection);
                return 0;
            }
        }
    }
    return Fail("the X server closed the connection");
}
