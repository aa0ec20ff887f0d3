// The player services' sprites: the rate and sharing boxes, rating stars, switches, the consent
// shield, the photo frame; and pictures read from PNG files.
#pragma once

#include <cairo.h>

#include <filesystem>

namespace desktop {

enum class ServiceArt { RateBox, ShareBox, StarOn, StarOff, ToggleOn, ToggleOff, Shield, PhotoFrame };

void PaintServiceArt(cairo_t* cr, ServiceArt art, double width, double height);
// The PNG file scaled to cover the area, centred; a grey field when it cannot be read.
void PaintPictureFile(cairo_t* cr, const std::filesystem::path& file, double width, double height);

}  // namespace desktop
