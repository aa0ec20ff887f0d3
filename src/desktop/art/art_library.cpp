/*
 * Turns a sprite name and a size into a bitmap. A name is resolved in one of three ways: as a
 * numbered weapon, as a picture for which the platform layer gives a path, or as a key in the
 * table that Painters builds. Render tries them in that order on a fresh canvas and falls back to
 * a placeholder, with one logged warning per name. Known asks the same three sources without
 * drawing. The table and the set of reported names are the state that calls share.
 */
#include "desktop/art/art_library.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>

#include "desktop/art/badge_painter.h"
#include "desktop/art/board_painter.h"
#include "desktop/art/booster_painter.h"
#include "desktop/art/button_painter.h"
#include "desktop/art/canvas.h"
#include "desktop/art/chart_painter.h"
#include "desktop/art/collection_painter.h"
#include "desktop/art/crate_painter.h"
#include "desktop/art/currency_painter.h"
#include "desktop/art/disco_painter.h"
#include "desktop/art/effect_painter.h"
#include "desktop/art/event_painter.h"
#include "desktop/art/freebie_painter.h"
#include "desktop/art/icon_painter.h"
#include "desktop/art/panel_painter.h"
#include "desktop/art/placeholder_painter.h"
#include "desktop/art/prestige_painter.h"
#include "desktop/art/progression_painter.h"
#include "desktop/art/reward_painter.h"
#include "desktop/art/service_painter.h"
#include "desktop/art/weapon_painter.h"
#include "engine/log.h"
#include "platform/share/picture_sprite.h"

namespace desktop {
namespace {

// Longest side that Render accepts: 8192 x 8192 passes, 8193 x 1 is refused.
constexpr int kMaxSide = 8192;
constexpr std::string_view kWeaponPrefix = "weapon_";

using Painter = std::function<void(cairo_t*, double width, double height)>;

// Known, Render and AllNames all read this table, so one entry here makes a picture known,
// drawable and listed. std::less<> allows a lookup by string_view without making a std::string for
// it.
const std::map<std::string, Painter, std::less<>>& Painters() {
  // Built on the first call and not changed afterwards. C++ runs the initialiser of a local static
  // once even if several threads arrive together, so lookups need no lock.
  static const std::map<std::string, Painter, std::less<>> painters = [] {
    std::map<std::string, Painter, std::less<>> p;
    // The names run from badge_0 to badge_11, as kBadgeColourCount is 12. Each painter outlives
    // the loop and so captures i by value.
    for (int i = 0; i < kBadgeColourCount; ++i) {
      p["badge_" + std::to_string(i)] = [i](cairo_t* cr, double w, double h) { PaintBadge(cr, i, w, h); };
    }
    // Makes painters: the outer lambda takes the look, and the inner one keeps a copy of it and
    // has the signature that the table needs. The copy matters, because the painter is called
    // after this initialiser's locals are gone. The similar helpers below work the same way.
    auto crate = [](CrateLook look) { return [look](cairo_t* cr, double w, double h) { PaintCrate(cr, look, w, h); }; };
    p["crate"] = crate(CrateLook::Closed);
    p["crate_open"] = crate(CrateLook::Open);
    p["crate_golden"] = crate(CrateLook::Golden);
    // A shop item not reached yet: a shadowed crate under a padlock.
    p["box - unknown"] = [](cairo_t* cr, double w, double h) {
      PaintCrate(cr, CrateLook::Closed, w, h);
      cairo_save(cr);
      // ATOP tints only where the crate has already been painted, so the transparent area around
      // it stays transparent. The restore below ends this mode, or the padlock too would show only
      // where the crate is.
      cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
      cairo_set_source_rgba(cr, 0.08, 0.09, 0.11, 0.75);
      cairo_paint(cr);
      cairo_restore(cr);
      cairo_save(cr);
      // The padlock takes half of each side. Starting at 0.25 it ends at 0.75 and is centred
      // across; starting at 0.2 it ends at 0.7, slightly above the middle.
      cairo_translate(cr, w * 0.25, h * 0.2);
      PaintIcon(cr, Icon::Lock, w * 0.5, h * 0.5);
      cairo_restore(cr);
    };
    auto cell = [](CellLook look) { return [look](cairo_t* cr, double w, double h) { PaintCell(cr, look, w, h); }; };
    p["cell"] = cell(CellLook::Plain);
    p["cell_glow"] = cell(CellLook::Glow);
    p["cell_locked"] = cell(CellLook::Locked);
    p["box_removable"] = PaintRemovableBox;
    p["background"] = PaintBackground;
    auto money = [](Currency c) { return [c](cairo_t* cr, double w, double h) { PaintCurrency(cr, c, w, h); }; };
    p["coin"] = money(Currency::Coin);
    p["xcoin"] = money(Currency::XCoin);
    p["gunparts"] = money(Currency::GunParts);
    p["ticket"] = money(Currency::Ticket);
    auto button = [](ButtonLook b) { return [b](cairo_t* cr, double w, double h) { PaintButton(cr, b, w, h); }; };
    p["button_green"] = button(ButtonLook::Green);
    p["button_blue"] = button(ButtonLook::Blue);
    p["button_orange"] = button(ButtonLook::Orange);
    p["button_gray"] = button(ButtonLook::Gray);
    p["button_red"] = button(ButtonLook::Red);
    p["button_round"] = button(ButtonLook::Round);
    p["switch_on"] = [](cairo_t* cr, double w, double h) { PaintSwitch(cr, true, w, h); };
    p["switch_off"] = [](cairo_t* cr, double w, double h) { PaintSwitch(cr, false, w, h); };
    auto icon = [](Icon i) { return [i](cairo_t* cr, double w, double h) { PaintIcon(cr, i, w, h); }; };
    p["icon_video"] = icon(Icon::Video);
    p["icon_close"] = icon(Icon::Close);
    p["icon_shop"] = icon(Icon::Shop);
    p["icon_upgrade"] = icon(Icon::Upgrade);
    p["icon_lock"] = icon(Icon::Lock);
    p["icon_unlock"] = icon(Icon::Unlock);
    p["icon_sell"] = icon(Icon::Sell);
    p["finger"] = icon(Icon::Finger);
    auto panel = [](PanelLook l) { return [l](cairo_t* cr, double w, double h) { PaintPanel(cr, l, w, h); }; };
    p["panel"] = panel(PanelLook::Panel);
    p["panel_header"] = panel(PanelLook::Header);
    p["panel_dark"] = panel(PanelLook::Dark);
    p["bar_bg"] = panel(PanelLook::BarBackground);
    p["bar_fill"] = panel(PanelLook::BarFill);
    p["white"] = panel(PanelLook::White);
    p["circle"] = panel(PanelLook::Circle);
    p["chart_ground"] = PaintChartGround;
    p["chart_bar"] = PaintChartBar;
    auto booster = [](BoosterIcon i) {
      return [i](cairo_t* cr, double w, double h) { PaintBoosterIcon(cr, i, w, h); };
    };
    p["icon_magnet"] = booster(BoosterIcon::Magnet);
    p["icon_faster"] = booster(BoosterIcon::Faster);
    p["icon_fastforward"] = booster(BoosterIcon::FastForward);
    p["icon_x2"] = booster(BoosterIcon::X2);
    p["icon_x3"] = booster(BoosterIcon::X3);
    p["icon_speed"] = booster(BoosterIcon::Speed);
    auto ring = [](BoosterIcon i) { return [i](cairo_t* cr, double w, double h) { PaintRing(cr, i, w, h); }; };
    p["ring_magnet"] = ring(BoosterIcon::Magnet);
    p["ring_speed"] = ring(BoosterIcon::Speed);
    p["ring_coins"] = ring(BoosterIcon::X3);
    auto eventBox = [](EventBoxLook l) { return [l](cairo_t* cr, double w, double h) { PaintEventBox(cr, l, w, h); }; };
    p["box_magnet"] = eventBox(EventBoxLook::Magnet);
    p["box_coins_event"] = eventBox(EventBoxLook::Coins);
    p["box_speed"] = eventBox(EventBoxLook::Speed);
    p["box_weapons"] = eventBox(EventBoxLook::Weapons);
    p["box_weapons_golden"] = eventBox(EventBoxLook::GoldenWeapons);
    p["box_tickets"] = eventBox(EventBoxLook::Tickets);
    p["box_disco"] = eventBox(EventBoxLook::Disco);
    auto progression = [](ProgressionIcon i) {
      return [i](cairo_t* cr, double w, double h) { PaintProgressionIcon(cr, i, w, h); };
    };
    p["icon_clock"] = progression(ProgressionIcon::Clock);
    p["icon_star"] = progression(ProgressionIcon::Star);
    p["icon_double"] = progression(ProgressionIcon::Double);
    p["icon_arrow_up"] = progression(ProgressionIcon::ArrowUp);
    p["icon_moon"] = progression(ProgressionIcon::Moon);
    p["icon_storm"] = progression(ProgressionIcon::Storm);
    auto pressed = [](PressedButton b) {
      return [b](cairo_t* cr, double w, double h) { PaintPressedButton(cr, b, w, h); };
    };
    p["button_green_dark"] = pressed(PressedButton::Green);
    p["button_blue_dark"] = pressed(PressedButton::Blue);
    p["button_gray_dark"] = pressed(PressedButton::Gray);
    auto box = [](RewardBoxLook l) { return [l](cairo_t* cr, double w, double h) { PaintRewardBox(cr, l, w, h); }; };
    p["box_gift"] = box(RewardBoxLook::Gift);
    // Two names share one picture here, so a change to the gift box shows under both.
    p["icon_gift"] = box(RewardBoxLook::Gift);
    p["box_mystery"] = box(RewardBoxLook::Mystery);
    p["box_coins"] = box(RewardBoxLook::Coins);
    p["box_pick"] = box(RewardBoxLook::Pick);
    auto cup = [](CupLook l) { return [l](cairo_t* cr, double w, double h) { PaintCup(cr, l, w, h); }; };
    p["cup_bronze"] = cup(CupLook::Bronze);
    p["cup_silver"] = cup(CupLook::Silver);
    p["cup_gold"] = cup(CupLook::Gold);
    p["icon_cup"] = cup(CupLook::Gold);
    p["star"] = PaintGoldStar;
    p["icon_daily"] = PaintCalendar;
    p["coin_glow"] = PaintGlowingCoin;
    p["icon_collection"] = PaintCollectionIcon;
    p["icon_wexp"] = PaintWExp;
    // Seven ribbons, rarity_0 to rarity_6; a higher level has no entry in this table.
    for (int level = 0; level <= 6; ++level)
      p["rarity_" + std::to_string(level)] = [level](cairo_t* cr, double w, double h) {
        PaintRarityRibbon(cr, level, w, h);
      };
    p["tank"] = PaintTank;
    p["icon_disco"] = PaintDiscoIcon;
    p["disco_ray"] = PaintDiscoRay;
    p["rays"] = PaintRays;
    p["flash"] = PaintFlash;
    // The bound is exclusive here: pinata_0 to pinata_6, one picture for each number of hits.
    for (int hits = 0; hits < 7; ++hits)
      p["pinata_" + std::to_string(hits)] = [hits](cairo_t* cr, double w, double h) { PaintPinata(cr, hits, w, h); };
    p["pinata_head"] = PaintPinataHead;
    p["pinata_burst"] = PaintPinataBurst;
    p["confetti"] = PaintConfetti;
    auto card = [](PinataCardLook l) { return [l](cairo_t* cr, double w, double h) { PaintPinataCard(cr, l, w, h); }; };
    p["pinata_card_back"] = card(PinataCardLook::Back);
    p["pinata_card_xcoins"] = card(PinataCardLook::XCoins);
    p["pinata_card_coins"] = card(PinataCardLook::Coins);
    p["pinata_card_x2"] = card(PinataCardLook::DoubleTime);
    p["xcoin_falling"] = PaintFallingXCoin;
    p["icon_free_coins"] = PaintFreeCoins;
    p["flying_item"] = PaintFlyingItem;
    p["golden_finger"] = PaintGoldenFinger;
    p["sticky_finger_box"] = PaintStickyFingerBox;
    auto service = [](ServiceArt a) { return [a](cairo_t* cr, double w, double h) { PaintServiceArt(cr, a, w, h); }; };
    p["box_rate"] = service(ServiceArt::RateBox);
    p["box_share"] = service(ServiceArt::ShareBox);
    p["star_on"] = service(ServiceArt::StarOn);
    p["star_off"] = service(ServiceArt::StarOff);
    p["toggle_on"] = service(ServiceArt::ToggleOn);
    p["toggle_off"] = service(ServiceArt::ToggleOff);
    p["consent_shield"] = service(ServiceArt::Shield);
    p["photo_frame"] = service(ServiceArt::PhotoFrame);
    return p;
  }();
  return painters;
}

// The tier of a canonical "weapon_<tier>" name ("weapon_7", not "weapon_07").
std::optional<int> WeaponTier(std::string_view name) {
  if (!name.starts_with(kWeaponPrefix)) return std::nullopt;
  const std::string_view digits = name.substr(kWeaponPrefix.size());
  // "weapon_0" passes, while a bare "weapon_" and "weapon_07" are refused, so leading zeros do not
  // give a tier a second spelling.
  if (digits.empty() || (digits.size() > 1 && digits[0] == '0')) return std::nullopt;
  int tier = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), tier);
  // from_chars stops at the first character that is no digit: for "7x" end points at the x, and
  // the name is refused. A number too large for an int comes back as an error.
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  // from_chars also reads a minus sign, hence the lower bound. The painter receives only tiers
  // from 0 to kWeaponTierCount - 1.
  if (tier < 0 || tier >= kWeaponTierCount) return std::nullopt;
  return tier;
}

// The first miss of each name is logged; the caller may ask again every frame.
void ReportMissing(std::string_view name) {
  // The set lasts as long as the program and holds each missing name once; the mutex lets several
  // threads report at the same time.
  static std::mutex mutex;
  static std::set<std::string, std::less<>> reported;
  {
    std::lock_guard lock(mutex);
    if (reported.contains(name)) return;
    // Added under the same lock as the check, so two threads that miss the same name cannot both
    // go on to log it. The log call itself runs outside the lock.
    reported.emplace(name);
  }
  engine::Log::Warning("Missing art: " + std::string(name));
}

}  // namespace

bool ArtLibrary::Known(std::string_view spriteName) {
  return Painters().contains(spriteName) || WeaponTier(spriteName).has_value() ||
         platform::PicturePath(spriteName).has_value();
}

Bitmap ArtLibrary::Render(std::string_view spriteName, int width, int height) {
  // A refused size gives an empty bitmap, for which Empty() is true, so callers must be ready for
  // one without pixels.
  if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide) {
    engine::Log::Warning("Art size out of range: " + std::string(spriteName) + " " + std::to_string(width) + "x" +
                         std::to_string(height));
    return {};
  }
  Canvas canvas(width, height);
  cairo_t* cr = canvas.Context();
  // The order decides which source wins: a weapon name is not looked up any further, and a picture
  // file takes precedence over a table entry of the same name.
  if (const std::optional<int> tier = WeaponTier(spriteName)) {
    // A weapon is drawn in a centred square and not stretched: at 200 x 100 the side is 100, and
    // the origin moves (200 - 100) / 2 = 50 to the right and 0 down.
    const double side = std::min(width, height);
    cairo_translate(cr, (width - side) / 2, (height - side) / 2);
    WeaponPainter::PaintTier(cr, *tier, side);
  } else if (const auto picture = platform::PicturePath(spriteName)) {
    PaintPictureFile(cr, *picture, width, height);
  } else if (const auto found = Painters().find(spriteName); found != Painters().end()) {
    found->second(cr, width, height);
  } else {
    // An unknown name still gives a bitmap of the requested size, so the caller needs no special
    // case for it.
    ReportMissing(spriteName);
    PaintPlaceholder(cr, width, height);
  }
  return canvas.ToBitmap();
}

// Lists the table's names only, in the map's sorted order; weapon tiers and picture files are not
// included.
std::vector<std::string> ArtLibrary::AllNames() {
  std::vector<std::string> names;
  for (const auto& [name, painter] : Painters()) names.push_back(name);
  return names;
}

}  // namespace desktop
