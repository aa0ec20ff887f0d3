#include "app_icon.h"

#include <cairo.h>

#include "desktop/art/badge_painter.h"
#include "desktop/art/canvas.h"
#include "desktop/art/weapon_painter.h"

namespace icon_maker {
namespace {

constexpr int kBadgeColour = 9;  // purple, against which the diamond's cyan stands out
constexpr int kTier = desktop::kWeaponTierCount - 1;

}  // namespace

bool WriteAppIcon(const std::filesystem::path& file, int size) {
  desktop::Canvas canvas(size, size);
  cairo_t* cr = canvas.Context();
  desktop::PaintBadge(cr, kBadgeColour, size, size);
  // The weapon reaches past the badge's rim a little, as a weapon on a cell does over its badge.
  const double weapon = size * 0.96;
  cairo_save(cr);
  cairo_translate(cr, (size - weapon) / 2, (size - weapon) / 2);
  desktop::WeaponPainter::PaintTier(cr, kTier, weapon);
  cairo_restore(cr);
  return canvas.WritePng(file.string());
}

}  // namespace icon_maker
