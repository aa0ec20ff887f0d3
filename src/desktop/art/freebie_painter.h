// The art of the timed freebies: free coins, the flying item and the golden finger.
#pragma once
#include <cairo.h>

namespace desktop {

// A pile of coins under a small clock: the free-coins button.
void PaintFreeCoins(cairo_t* cr, double width, double height);
// A balloon carrying a bag of coins: the flying item.
void PaintFlyingItem(cairo_t* cr, double width, double height);
// A golden pointing hand.
void PaintGoldenFinger(cairo_t* cr, double width, double height);
// A gift-wrapped box with the golden hand on its lid: the sticky-finger box.
void PaintStickyFingerBox(cairo_t* cr, double width, double height);

}  // namespace desktop
