#include "system/WindowManager.h"

#include "system/linux/X11Events.h"
#include "system/linux/XcbCalls.h"

#include <QObject>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <utility>

namespace
{

using namespace std::chrono_literals;

// The first look comes when a window manager that is up has long mapped the window; later
// looks wait ever longer, up to a few seconds, so that a window manager that is slow to
// start under load is still asked again once it handles requests, and the watch ends
// within a minute however the window manager behaves.
constexpr std::chrono::milliseconds FirstLook = 100ms;
constexpr std::chrono::milliseconds LongestWait = 2s;
constexpr std::chrono::milliseconds WatchTime = 60s;

// The reply to the request of cookie, or nullptr. An error in its place only says that the
// window is gone, which the missing reply says as well; taken here, it does not reach Qt,
// which would print it.
template <typename TReply, typename TCookie>
TReplyPointer<TReply> Reply(TReply* (*read)(xcb_connection_t*, TCookie, xcb_generic_error_t**),
                            xcb_connection_t* connection, TCookie cookie)
{
    xcb_generic_error_t* error = nullptr;
    TReplyPointer<TReply> reply(read(connection, cookie, &error), &std::free);
    std::free(error);
    return reply;
}

// An atom asked for at once and read only when it is first needed, so that starting the
// watch waits for nothing.
class TLazyAtom
{
  public:
    TLazyAtom(xcb_connection_t* connection, const char* name, std::size_t length)
        : cookie_(XcbCalls().InternAtom(connection, 0, static_cast<std::uint16_t>(length), name))
    {
    }

    xcb_atom_t Get(xcb_connection_t* connection)
    {
        if (!read_)
        {
            read_ = true;
            const auto reply = Reply(XcbCalls().InternAtomReply, connection, cookie_);
            atom_ = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
        }
        return atom_;
    }

  private:
    xcb_intern_atom_cookie_t cookie_;
    bool read_ = false;
    xcb_atom_t atom_ = XCB_ATOM_NONE;
};

template <std::size_t Size>
TLazyAtom LazyAtom(xcb_connection_t* connection, const char (&name)[Size])
{
    return TLazyAtom(connection, name, Size - 1);
}

} // namespace

// The watch over one window; the watch owns it, and its timer goes with it.
class TMapRequestRetry::TListener : public QObject, public TX11EventListener
{
  public:
    TListener(xcb_window_t window, std::function<bool()> shown, xcb_connection_t* connection)
        : window_(window), shown_(std::move(shown)), connection_(connection),
          wmState_(LazyAtom(connection, "WM_STATE")),
          wmCheck_(LazyAtom(connection, "_NET_SUPPORTING_WM_CHECK"))
    {
        timer_.setSingleShot(true);
        QObject::connect(&timer_, &QTimer::timeout, this, [this] { Look(); });
    }

    // Watches from now on, from the first look.
    void Start()
    {
        started_ = std::chrono::steady_clock::now();
        wait_ = FirstLook;
        timer_.start(wait_);
    }

    void Hear(std::uint8_t type, const xcb_generic_event_t& event) override
    {
        if (type != XCB_PROPERTY_NOTIFY)
        {
            return;
        }
        // Of the windows that the toolkit hears property changes of, only the root carries
        // the window manager's check window: a window manager has just taken over the screen.
        const auto& change = reinterpret_cast<const xcb_property_notify_event_t&>(event);
        if (change.state == XCB_PROPERTY_NEW_VALUE && change.atom == wmCheck_.Get(connection_) &&
            shown_())
        {
            Start();
        }
    }

  private:
    void Look()
    {
        if (!shown_() || !AskAgainIfUnhandled())
        {
            return;
        }
        const auto watched = std::chrono::steady_clock::now() - started_;
        if (watched + wait_ < WatchTime)
        {
            wait_ = std::min(wait_ * 2, LongestWait);
            timer_.start(wait_);
        }
    }

    // Makes the map request again when the window is still unmapped and unmanaged while a
    // window manager redirects map requests; false when there is nothing more to wait for.
    bool AskAgainIfUnhandled()
    {
        const TXcbCalls& xcb = XcbCalls();
        const xcb_atom_t wmState = wmState_.Get(connection_);
        const auto attributesCookie = xcb.GetWindowAttributes(connection_, window_);
        const auto stateCookie =
            xcb.GetProperty(connection_, 0, window_, wmState, XCB_ATOM_ANY, 0, 0);
        const auto treeCookie = xcb.QueryTree(connection_, window_);
        const auto attributes = Reply(xcb.GetWindowAttributesReply, connection_, attributesCookie);
        const auto state = Reply(xcb.GetPropertyReply, connection_, stateCookie);
        const auto tree = Reply(xcb.QueryTreeReply, connection_, treeCookie);
        if (attributes == nullptr || state == nullptr || tree == nullptr)
        {
            return false; // The window is gone.
        }
        // Mapped, or taken in by a window manager that keeps it unmapped for now (on another
        // desktop, minimized): the window manager has handled the request.
        if (attributes->map_state != XCB_MAP_STATE_UNMAPPED || state->type != XCB_ATOM_NONE ||
            tree->parent != tree->root)
        {
            return false;
        }
        // Without a window manager the request is not redirected, and whatever keeps the
        // window unmapped is none of this watch's business; a window manager that comes
        // later starts the watch anew.
        const auto screen = Reply(xcb.GetWindowAttributesReply, connection_,
                                  xcb.GetWindowAttributes(connection_, tree->root));
        if (screen == nullptr ||
            (screen->all_event_masks & XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT) == 0)
        {
            return false;
        }
        // Each request reaches the window manager anew, and wakes one that holds an earlier
        // one unread; a window manager that has begun managing the window takes a repeated
        // request as a plain request to show it.
        xcb.MapWindow(connection_, window_);
        xcb.Flush(connection_);
        return true;
    }

    xcb_window_t window_;
    std::function<bool()> shown_;
    xcb_connection_t* connection_;
    TLazyAtom wmState_;
    TLazyAtom wmCheck_;
    QTimer timer_;
    std::chrono::steady_clock::time_point started_;
    std::chrono::milliseconds wait_ = FirstLook;
};

TMapRequestRetry::TMapRequestRetry(TNativeWindow window, std::function<bool()> shown)
{
    if (xcb_connection_t* connection = X11Connection())
    {
        listener_ = std::make_unique<TListener>(static_cast<xcb_window_t>(window),
                                                std::move(shown), connection);
    }
}

TMapRequestRetry::~TMapRequestRetry() = default;

void TMapRequestRetry::Start()
{
    if (listener_ != nullptr)
    {
        listener_->Start();
    }
}
