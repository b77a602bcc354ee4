#include "system/WindowManager.h"

// Windows shows a window when the program asks, with no window manager in between that could
// miss the request while it starts; there is nothing to ask again.

class TMapRequestRetry::TListener
{
};

TMapRequestRetry::TMapRequestRetry(TNativeWindow, std::function<bool()>)
{
}

TMapRequestRetry::~TMapRequestRetry() = default;

void TMapRequestRetry::Start()
{
}
