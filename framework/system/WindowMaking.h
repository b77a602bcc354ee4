#pragma once

// Whether the system makes the program a top-level window, asked once the toolkit has started:
// a toolkit can start where no window can be made, and would then fail on the window itself.
enum class TWindowMaking
{
    // A window can be made, or nothing is known that stands in the way.
    Possible,
    // The X display on which the system shows its windows is not set or cannot be opened, as
    // for Wine, which runs the Windows program on an X display (DISPLAY), started without one.
    NoXDisplay,
    // The system refuses the window for a reason of its own.
    Refused,
};

// Makes a hidden top-level window and destroys it at once, where the system can refuse one
// after the toolkit has started (Windows); on Linux the toolkit's start has reached the
// display already, and nothing is made.
TWindowMaking ProbeWindowMaking();
