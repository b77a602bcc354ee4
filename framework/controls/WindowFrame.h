#pragma once

// The frame that the window manager draws around a top-level window.

#include <QMargins>

class QWindow;

// The frame around window in the screen's own pixels, which the window manager draws unscaled
// however the program's pixels are scaled; empty while the window has no frame yet. On X11
// it is what the window manager announces (_NET_FRAME_EXTENTS), exactly; elsewhere Qt's
// margins, converted to screen pixels.
QMargins WindowFramePixels(const QWindow& window);
