// The art of the pinata event and the X-coins storm.
#pragma once
#include <cairo.h>

namespace desktop {

enum class PinataCardLook { Back, XCoins, Coins, DoubleTime };

// A seven-tipped star pinata; each of the six hits before the break adds a crack and a missing tip.
void PaintPinata(cairo_t* cr, int hits, double width, double height);
// The small pinata with a face that waits on a board cell.
void PaintPinataHead(cairo_t* cr, double width, double height);
// The burst of the breaking pinata.
void PaintPinataBurst(cairo_t* cr, double width, double height);
// Scattered paper bits.
void PaintConfetti(cairo_t* cr, double width, double height);
void PaintPinataCard(cairo_t* cr, PinataCardLook look, double width, double height);
// A clock face centred on (cx, cy).
void PaintClock(cairo_t* cr, double cx, double cy, double radius);
// An X-coin in a glint, as it falls in a storm.
void PaintFallingXCoin(cairo_t* cr, double width, double height);

}  // namespace desktop
