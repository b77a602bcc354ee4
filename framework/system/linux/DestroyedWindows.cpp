#include "system/WindowManager.h"

#include "system/linux/X11Events.h"

#include <QGuiApplication>
#include <utility>

namespace
{

// Tells of each window that the X server says was destroyed.
class TDestroyedWindows : public TX11EventListener
{
  public:
    void TellTo(std::function<void(TNativeWindow)> destroyed) { destroyed_ = std::move(destroyed); }

    void Hear(std::uint8_t type, const xcb_generic_event_t& event) override
    {
        if (type == XCB_DESTROY_NOTIFY && destroyed_)
        {
            destroyed_(reinterpret_cast<const xcb_destroy_notify_event_t&>(event).window);
        }
    }

  private:
    std::function<void(TNativeWindow)> destroyed_;
};

} // namespace

void HearOfDestroyedWindows(std::function<void(TNativeWindow window)> destroyed)
{
    if (qGuiApp != nullptr &&
        qGuiApp->nativeInterface<QNativeInterface::QX11Application>() != nullptr)
    {
        // Heard for as long as the program runs.
        static TDestroyedWindows listener;
        listener.TellTo(std::move(destroyed));
    }
}
