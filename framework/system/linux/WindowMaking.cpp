#include "system/WindowMaking.h"

TWindowMaking ProbeWindowMaking()
{
    // Qt's platforms on Linux connect to their display while they start, and a display that
    // they reached makes their windows: whatever stands in the way has been said by then.
    return TWindowMaking::Possible;
}
