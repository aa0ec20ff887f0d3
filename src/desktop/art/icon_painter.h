// Small symbols: video, close, shop, upgrade, lock, and the tutorial's pointing finger.
#pragma once

#include <cairo.h>

namespace desktop {

enum class Icon { Video, Close, Shop, Upgrade, Lock, Unlock, Sell, Finger };

void PaintIcon(cairo_t* cr, Icon icon, double width, double height);
// A padlock whose body is centred on (cx, cy) and `size` tall overall.
void Padlock(cairo_t* cr, double cx, double cy, double size, bool open = false);

}  // namespace desktop
