// The upgrades' and levels' art: their row icons, the level star and the pressed buy buttons.
#pragma once

#include <cairo.h>

namespace desktop {

enum class ProgressionIcon { Clock, Star, Double, ArrowUp, Moon, Storm };
enum class PressedButton { Green, Blue, Gray };

void PaintProgressionIcon(cairo_t* cr, ProgressionIcon icon, double width, double height);
// A buy button held down: darker, and without the raised edge's depth.
void PaintPressedButton(cairo_t* cr, PressedButton look, double width, double height);

}  // namespace desktop
