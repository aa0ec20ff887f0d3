// The boosters' symbols (magnet, faster boxes, fast forward, x2 and x3 production, speed), the
// event boxes that drop on the board, and the round boosters' progress rings.
#pragma once

#include <cairo.h>

namespace desktop {

enum class BoosterIcon { Magnet, Faster, FastForward, X2, X3, Speed };
enum class EventBoxLook { Magnet, Coins, Speed, Weapons, GoldenWeapons, Tickets, Disco };

void PaintBoosterIcon(cairo_t* cr, BoosterIcon icon, double width, double height);
void PaintEventBox(cairo_t* cr, EventBoxLook look, double width, double height);
// A ring in the booster's colour; a radial fill of the image shows what is left of it.
void PaintRing(cairo_t* cr, BoosterIcon icon, double width, double height);

}  // namespace desktop
