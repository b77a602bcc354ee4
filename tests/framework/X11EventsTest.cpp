#include "system/linux/X11Events.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace
{

// Notes each event it hears as its name and the event's type, then does what it is told.
class TNotingListener : public TX11EventListener
{
  public:
    TNotingListener(std::string name, std::vector<std::string>& heard)
        : name_(std::move(name)), heard_(heard)
    {
    }

    std::function<void()> OnHearing;

    void Hear(std::uint8_t type, const xcb_generic_event_t&) override
    {
        heard_.push_back(name_ + ":" + std::to_string(type));
        if (OnHearing)
        {
            OnHearing();
        }
    }

  private:
    std::string name_;
    std::vector<std::string>& heard_;
};

xcb_generic_event_t Event(std::uint8_t responseType)
{
    xcb_generic_event_t event = {};
    event.response_type = responseType;
    return event;
}

// Every listener hears each event once, in the order they came, with the event's type alone,
// also for an event that another client sent; one that has gone hears nothing.
TEST(X11Events, EachListenerHearsEachEventOnceWithItsType)
{
    std::vector<std::string> heard;
    TNotingListener first("first", heard);
    {
        TNotingListener gone("gone", heard);
    }
    TNotingListener second("second", heard);
    HandToListeners(Event(XCB_PROPERTY_NOTIFY));
    HandToListeners(Event(XCB_DESTROY_NOTIFY | 0x80));
    EXPECT_EQ(heard, (std::vector<std::string>{"first:28", "second:28", "first:17", "second:17"}));
}

// A listener may go or come while the others hear an event: one that goes, itself or another,
// hears it no more, one that comes hears it too, and the rest hear it and the next ones as
// before.
TEST(X11Events, ListenersMayComeAndGoWhileTheyHearAnEvent)
{
    std::vector<std::string> heard;
    auto leaving = std::make_unique<TNotingListener>("leaving", heard);
    auto removed = std::make_unique<TNotingListener>("removed", heard);
    TNotingListener staying("staying", heard);
    std::unique_ptr<TNotingListener> coming;
    leaving->OnHearing = [&]
    {
        removed.reset();
        coming = std::make_unique<TNotingListener>("coming", heard);
        leaving.reset();
    };
    HandToListeners(Event(XCB_PROPERTY_NOTIFY));
    HandToListeners(Event(XCB_PROPERTY_NOTIFY));
    EXPECT_EQ(heard, (std::vector<std::string>{"leaving:28", "staying:28", "coming:28",
                                               "staying:28", "coming:28"}));
}

} // namespace
