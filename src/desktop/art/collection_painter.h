// The art of the weapon collection: its button, the weapon-experience drop and the rarity ribbons.
#pragma once
#include <cairo.h>

namespace desktop {

// A shelf of four framed weapons: the collection button.
void PaintCollectionIcon(cairo_t* cr, double width, double height);
// A cut gem in teal: weapon experience.
void PaintWExp(cairo_t* cr, double width, double height);
// A ribbon across a tile's top: grey at level 0, warmer and brighter and with a star more for each
// rarity level up to 6.
void PaintRarityRibbon(cairo_t* cr, int level, double width, double height);

}  // namespace desktop
