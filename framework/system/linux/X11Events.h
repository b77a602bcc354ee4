#pragma once

#include <cstdint>
#include <xcb/xcb.h>

// The events of the X server, as the toolkit reads them, handed to the parts of the program
// that act on them. One native event filter of the toolkit's serves them all: it hears each
// event before the toolkit handles it, and hands it to every listener in turn.
class TX11EventListener
{
  public:
    TX11EventListener(const TX11EventListener&) = delete;
    TX11EventListener& operator=(const TX11EventListener&) = delete;

    // Hears event, whose type is the one of its response_type without the flag that marks an
    // event sent by another client. The toolkit handles the event once every listener has
    // heard it, so a listener that acts on what the toolkit makes of the event waits for that.
    virtual void Hear(std::uint8_t type, const xcb_generic_event_t& event) = 0;

  protected:
    // Listens from now on, for as long as it exists.
    TX11EventListener();
    ~TX11EventListener();
};

// Hands event to every listener, as the filter does with each event that the toolkit reads.
// A listener that goes while the others hear it hears it no more.
void HandToListeners(const xcb_generic_event_t& event);
