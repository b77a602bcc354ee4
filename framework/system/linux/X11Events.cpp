#include "system/linux/X11Events.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>
#include <algorithm>
#include <vector>

namespace
{

class TX11EventFilter : public QAbstractNativeEventFilter
{
  public:
    // Into the running application, once for each listener that joins, so that a
    // listener of a later application is heard as well; the application keeps a filter
    // once however often it is installed.
    void Join(TX11EventListener& listener)
    {
        listeners_.push_back(&listener);
        if (QCoreApplication* application = QCoreApplication::instance())
        {
            application->installNativeEventFilter(this);
        }
    }

    void Leave(TX11EventListener& listener)
    {
        const auto place = std::ranges::find(listeners_, &listener);
        if (place == listeners_.end())
        {
            return;
        }
        // While the listeners hear an event, the list keeps its length: the place is
        // emptied, and the list is tidied once the event has been handed on.
        if (handing_)
        {
            *place = nullptr;
            left_ = true;
        }
        else
        {
            listeners_.erase(place);
        }
    }

    void HandOn(const xcb_generic_event_t& event)
    {
        const auto type = static_cast<std::uint8_t>(event.response_type & ~0x80);
        const bool nested = handing_;
        handing_ = true;
        // A listener that joins meanwhile hears the event as well; by its place, since the
        // list may grow and move meanwhile.
        for (std::size_t i = 0; i < listeners_.size(); ++i) // NOLINT(modernize-loop-convert)
        {
            if (TX11EventListener* listener = listeners_[i])
            {
                listener->Hear(type, event);
            }
        }
        handing_ = nested;
        if (!handing_ && left_)
        {
            left_ = false;
            std::erase(listeners_, nullptr);
        }
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        if (eventType == "xcb_generic_event_t")
        {
            HandOn(*static_cast<const xcb_generic_event_t*>(message));
        }
        return false;
    }

  private:
    std::vector<TX11EventListener*> listeners_;
    bool handing_ = false;
    bool left_ = false;
};

// The filter takes itself out of the application when it goes.
TX11EventFilter& Filter()
{
    static TX11EventFilter filter;
    return filter;
}

} // namespace

TX11EventListener::TX11EventListener()
{
    Filter().Join(*this);
}

TX11EventListener::~TX11EventListener()
{
    Filter().Leave(*this);
}

void HandToListeners(const xcb_generic_event_t& event)
{
    Filter().HandOn(event);
}
