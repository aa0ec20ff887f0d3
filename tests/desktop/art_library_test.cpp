/*
 * Renders pictures by name and checks their pixels: whether something is visible, how far two
 * pictures differ, what their mean colour is. The helpers read a pixel as a 32-bit word with alpha
 * in the top byte, then red, green and blue, the colours premultiplied by alpha. Tests normally go
 * through ArtLibrary::Render, while Paint calls the weapon painter directly so that design, finish
 * and look can be chosen separately. Tests about messages hold a LogCapture while they render.
 */
#include "desktop/art/art_library.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "desktop/art/canvas.h"
#include "desktop/art/weapon_design.h"
#include "desktop/art/weapon_finish.h"
#include "desktop/art/weapon_painter.h"
#include "engine/log.h"

namespace desktop {
namespace {

// Five groups of 101 designs: a tier is design + 101 * group, so the last one is 100 + 404 = 504.
constexpr int kTiers = 505;
constexpr int kDesigns = 101;

struct Rgb {
  double r = 0, g = 0, b = 0;
};

bool HasVisiblePixel(const Bitmap& b) {
  for (uint32_t p : b.pixels) {
    if ((p >> 24) != 0) return true;
  }
  return false;
}

// front() is read only inside the loop, so an empty bitmap counts as uniform.
bool IsUniform(const Bitmap& b) {
  for (uint32_t p : b.pixels) {
    if (p != b.pixels.front()) return false;
  }
  return true;
}

// Mean colour of the visible pixels, undoing the premultiplication.
Rgb MeanColour(const Bitmap& b) {
  Rgb sum;
  double weight = 0;
  for (uint32_t p : b.pixels) {
    const double a = (p >> 24) / 255.0;
    // Faint edge pixels are left out, as rounding in premultiplied colours weighs most at low
    // alpha.
    if (a < 0.5) continue;
    sum.r += ((p >> 16) & 0xff) / 255.0;
    sum.g += ((p >> 8) & 0xff) / 255.0;
    sum.b += (p & 0xff) / 255.0;
    // Dividing the sums by the summed alpha undoes the premultiplication: one pixel with alpha
    // 0x80 and red 0x80 gives a red of 1.
    weight += a;
  }
  // With no pixel counted the result is black, not a division by zero.
  if (weight == 0) return sum;
  return {sum.r / weight, sum.g / weight, sum.b / weight};
}

// Straight-line distance with channels from 0 to 1, so black to white is about 1.73; the
// thresholds below are on this scale.
double Distance(Rgb a, Rgb b) {
  return std::sqrt((a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b));
}

// Both bitmaps must have the same size and hold pixels. A pixel counts as different however small
// the change.
double ShareOfDifferentPixels(const Bitmap& a, const Bitmap& b) {
  size_t differ = 0;
  for (size_t i = 0; i < a.pixels.size(); ++i) differ += a.pixels[i] != b.pixels[i];
  return static_cast<double>(differ) / a.pixels.size();
}

std::string Weapon(int tier) { return "weapon_" + std::to_string(tier); }

TEST(ArtLibrary, EveryFixedNameIsKnownAndDrawsSomething) {
  const std::vector<std::string> names = ArtLibrary::AllNames();
  ASSERT_FALSE(names.empty());
  // Solid fills are meant to be one colour; everything else must show a picture.
  const std::set<std::string> solid = {"white", "panel_dark"};
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(ArtLibrary::Known(name));
    const Bitmap b = ArtLibrary::Render(name, 96, 64);
    ASSERT_EQ(b.width, 96);
    ASSERT_EQ(b.height, 64);
    ASSERT_GE(b.stride, 96 * 4);
    // The stride is in bytes and may include padding, so the pixel count follows the stride, not
    // the width.
    ASSERT_EQ(b.pixels.size(), static_cast<size_t>(b.stride / 4) * 64);
    EXPECT_TRUE(HasVisiblePixel(b));
    // Works both ways: a solid fill must be uniform, and a picture must not be.
    EXPECT_EQ(IsUniform(b), solid.contains(name));
  }
}

TEST(ArtLibrary, ListsTheNamesTheSceneUses) {
  const std::vector<std::string> names = ArtLibrary::AllNames();
  const std::set<std::string> listed(names.begin(), names.end());
  // A set drops duplicates, so equal sizes prove that no name is listed twice.
  EXPECT_EQ(listed.size(), names.size());
  for (const char* name :
       {"badge_0",     "badge_11",      "crate",       "crate_open", "crate_golden", "cell",       "cell_glow",
        "cell_locked", "box_removable", "coin",        "xcoin",      "gunparts",     "ticket",     "button_green",
        "button_blue", "button_orange", "button_gray", "button_red", "button_round", "icon_video", "icon_close",
        "icon_shop",   "icon_upgrade",  "icon_lock",   "panel",      "panel_header", "panel_dark", "bar_bg",
        "bar_fill",    "white",         "circle",      "finger",     "rays",         "flash",      "background"}) {
    EXPECT_TRUE(listed.contains(name)) << name;
  }
  // Weapons are known by name but are not part of the fixed list.
  EXPECT_FALSE(listed.contains("weapon_0"));
}

TEST(ArtLibrary, SolidFillsHaveTheirColour) {
  const Bitmap white = ArtLibrary::Render("white", 8, 8);
  EXPECT_EQ(white.pixels.front(), 0xffffffffu);
  const Bitmap dark = ArtLibrary::Render("panel_dark", 8, 8);
  const uint32_t alpha = dark.pixels.front() >> 24;
  // The dark panel must be see-through, yet dense enough to dim what lies behind it.
  EXPECT_GT(alpha, 100u);
  EXPECT_LT(alpha, 230u);
}

TEST(ArtLibrary, TwelveBadgesHaveTwelveColours) {
  std::vector<Rgb> colours;
  for (int i = 0; i < 12; ++i) colours.push_back(MeanColour(ArtLibrary::Render("badge_" + std::to_string(i), 48, 48)));
  for (int i = 0; i < 12; ++i) {
    // Starting at i + 1 compares each pair once, 66 in all.
    for (int j = i + 1; j < 12; ++j) EXPECT_GT(Distance(colours[i], colours[j]), 0.08) << i << " vs " << j;
  }
}

TEST(ArtLibrary, EveryWeaponTierIsKnownAndDrawn) {
  for (int tier = 0; tier < kTiers; ++tier) {
    SCOPED_TRACE(tier);
    ASSERT_TRUE(ArtLibrary::Known(Weapon(tier)));
    const Bitmap b = ArtLibrary::Render(Weapon(tier), 48, 48);
    ASSERT_FALSE(b.Empty());
    EXPECT_TRUE(HasVisiblePixel(b));
    EXPECT_FALSE(IsUniform(b));
  }
}

TEST(ArtLibrary, WeaponNamesOutsideTheTiersAreUnknown) {
  // Covers one past the last tier, a sign, a leading zero, missing digits, trailing and leading
  // junk, a number too large for a 32-bit int, wrong case and one past the last badge.
  for (const char* name : {"weapon_505", "weapon_-1", "weapon_07", "weapon_", "weapon_1x", "weapon_ 1",
                           "weapon_99999999999", "Weapon_1", "badge_12", "", "nope"}) {
    EXPECT_FALSE(ArtLibrary::Known(name)) << name;
  }
}

TEST(ArtLibrary, EveryDesignLooksDifferent) {
  std::vector<Bitmap> designs;
  for (int d = 0; d < kDesigns; ++d) designs.push_back(ArtLibrary::Render(Weapon(d), 64, 64));
  for (int i = 0; i < kDesigns; ++i) {
    for (int j = i + 1; j < kDesigns; ++j) {
      // At 64 by 64 this asks for about 123 of 4096 pixels to differ, over 5050 pairs.
      EXPECT_GT(ShareOfDifferentPixels(designs[i], designs[j]), 0.03) << "designs " << i << " and " << j;
    }
  }
}

// Through Render the tier fixes design, finish and size together; here each is passed on its own,
// so a test can change one and hold the others.
Bitmap Paint(int design, int group, const TierLook& look, int side = 64) {
  Canvas canvas(side, side);
  WeaponPainter::Paint(canvas.Context(), DesignWeapon(design), FinishForGroup(group), side, look);
  return canvas.ToBitmap();
}

size_t OpaquePixels(const Bitmap& b) {
  size_t n = 0;
  // The high alpha limit counts firmly covered pixels and leaves out soft edges.
  for (uint32_t p : b.pixels) n += (p >> 24) > 200;
  return n;
}

TEST(ArtLibrary, TheDesignRepeatsInEachGroup) {
  // The same base weapon in another metal, at the same size and trim, keeps its outline.
  const TierLook look = LookForTier(14);
  const Bitmap plain = Paint(14, 0, look);
  const Bitmap gold = Paint(14, 3, look);
  size_t sameShape = 0, visible = 0;
  for (size_t i = 0; i < plain.pixels.size(); ++i) {
    const bool a = (plain.pixels[i] >> 24) > 200;
    const bool b = (gold.pixels[i] >> 24) > 200;
    visible += a;
    // Counts the plain weapon's pixels that are also covered in gold; equality with visible means
    // that none was lost.
    sameShape += a && b;
  }
  ASSERT_GT(visible, 0u);
  EXPECT_EQ(sameShape, visible);
}

// A higher tier reads as better at a glance: it is drawn bigger and with more trim, across all 505.
TEST(ArtLibrary, AHigherTierIsDrawnBiggerWithMoreTrim) {
  for (int tier = 1; tier < kWeaponTierCount; ++tier) {
    ASSERT_GT(LookForTier(tier).share, LookForTier(tier - 1).share) << tier;
    // Trim is not compared where a group begins, such as tier 101 against 100, but the drawn share
    // must grow even there.
    if (tier % kDesigns != 0) ASSERT_GE(LookForTier(tier).trim, LookForTier(tier - 1).trim) << tier;
  }
  EXPECT_EQ(LookForTier(0).trim, 0);
  EXPECT_EQ(LookForTier(kDesigns - 1).trim, kMostTrim);
  for (int design : {0, 2, 23, 60}) {
    size_t previous = 0;
    for (int group = 0; group < 5; ++group) {
      // Follows one design through the groups: design 2 is tiers 2, 103, 204, 305 and 406.
      // Starting from zero, the first step only asks for some opaque pixels.
      const int tier = design + group * kDesigns;
      const size_t area = OpaquePixels(ArtLibrary::Render(Weapon(tier), 96, 96));
      EXPECT_GT(area, previous) << "tier " << tier;
      previous = area;
    }
  }
  // The first merges show it too: the third tier is no smaller than the first.
  EXPECT_GE(OpaquePixels(ArtLibrary::Render(Weapon(2), 96, 96)), OpaquePixels(ArtLibrary::Render(Weapon(0), 96, 96)));
}

// The parameter is a design number from 0 to 100; each one is compared with itself across the five
// groups.
class WeaponFinishTest : public testing::TestWithParam<int> {};

TEST_P(WeaponFinishTest, FiveFinishesDifferInDominantColour) {
  const int design = GetParam();
  std::array<Rgb, 5> mean;
  for (int group = 0; group < 5; ++group)
    mean[group] = MeanColour(ArtLibrary::Render(Weapon(design + group * kDesigns), 96, 96));
  for (int i = 0; i < 5; ++i) {
    for (int j = i + 1; j < 5; ++j) EXPECT_GT(Distance(mean[i], mean[j]), 0.07) << "groups " << i << " and " << j;
  }
  // Each metal moves the whole picture its own way: bronze and gold warmer than gunmetal,
  // silver brighter, diamond icier than silver.
  auto warmth = [](Rgb c) { return c.r - c.b; };
  auto brightness = [](Rgb c) { return c.r + c.g + c.b; };
  auto iciness = [](Rgb c) { return (c.g + c.b) / 2 - c.r; };
  // By index the groups are gunmetal, bronze, silver, gold and diamond. The margins demand a clear
  // shift, not just a different rounding.
  EXPECT_GT(warmth(mean[1]), warmth(mean[0]) + 0.1);
  EXPECT_GT(warmth(mean[3]), warmth(mean[0]) + 0.15);
  EXPECT_GT(brightness(mean[2]), brightness(mean[0]) + 0.3);
  EXPECT_GT(iciness(mean[4]), iciness(mean[2]) + 0.05);
}

INSTANTIATE_TEST_SUITE_P(Designs, WeaponFinishTest,
                         testing::Values(0, 1, 5, 14, 19, 21, 22, 26, 29, 46, 51, 60, 66, 100),
                         [](const auto& info) { return "Design" + std::to_string(info.param); });

TEST(ArtLibrary, PlainWeaponsKeepAClearMargin) {
  for (int design = 0; design < kDesigns; ++design) {
    const Bitmap b = ArtLibrary::Render(Weapon(design), 100, 100);
    for (int i = 0; i < 100; ++i) {
      // These are the two outermost lines on each side; swapping the arguments of At covers rows
      // and columns in one loop.
      for (int edge : {0, 1, 98, 99}) {
        ASSERT_EQ(b.At(i, edge) >> 24, 0u) << "design " << design << " at " << i << "," << edge;
        ASSERT_EQ(b.At(edge, i) >> 24, 0u) << "design " << design << " at " << edge << "," << i;
      }
    }
  }
}

TEST(ArtLibrary, NonSquareWeaponIsCentred) {
  const Bitmap b = ArtLibrary::Render(Weapon(5), 200, 100);
  ASSERT_EQ(b.width, 200);
  for (int y = 0; y < 100; ++y) {
    // A centred 100-pixel square spans columns 50 to 149, so these four must stay empty.
    for (int x : {0, 20, 179, 199}) EXPECT_EQ(b.At(x, y) >> 24, 0u) << x << "," << y;
  }
  EXPECT_TRUE(HasVisiblePixel(b));
}

TEST(ArtLibrary, UnknownNameGivesPlaceholderAndLogsOnce) {
  engine::LogCapture log;
  const Bitmap first = ArtLibrary::Render("nope", 32, 32);
  const Bitmap second = ArtLibrary::Render("nope", 32, 32);
  // Two renders but one message: the library has to remember which missing names it has reported.
  EXPECT_EQ(log.Count("Missing art: nope"), 1u);
  ASSERT_EQ(first.pixels, second.pixels);
  size_t magenta = 0, black = 0;
  for (uint32_t p : first.pixels) {
    EXPECT_EQ(p >> 24, 0xffu);
    magenta += p == 0xffff00ffu;
    black += p == 0xff000000u;
  }
  // For 32 by 32 this means more than 256 magenta and 128 black pixels, enough to show a pattern
  // without fixing its exact layout.
  EXPECT_GT(magenta, first.pixels.size() / 4);
  EXPECT_GT(black, first.pixels.size() / 8);
  EXPECT_FALSE(ArtLibrary::Known("nope"));
}

TEST(ArtLibrary, KnownNamesLogNothing) {
  engine::LogCapture log;
  ArtLibrary::Render("coin", 16, 16);
  // 504 is the last valid tier, so the upper end of the range must be quiet too.
  ArtLibrary::Render(Weapon(504), 16, 16);
  EXPECT_TRUE(log.Lines().empty());
}

TEST(ArtLibrary, SizeOutOfRangeGivesEmptyBitmap) {
  engine::LogCapture log;
  // Zero in either direction, a negative side and a width of 8193 must each give an empty bitmap.
  for (auto [w, h] : {std::pair{0, 10}, std::pair{10, 0}, std::pair{-4, 4}, std::pair{8193, 2}}) {
    EXPECT_TRUE(ArtLibrary::Render("coin", w, h).Empty()) << w << "x" << h;
  }
  EXPECT_TRUE(log.Contains("Art size out of range: coin 0x10"));
}

TEST(ArtLibrary, RenderingIsRepeatable) {
  // Tier 321 is design 18 in group 3; two calls must agree in every pixel.
  EXPECT_EQ(ArtLibrary::Render(Weapon(321), 40, 40).pixels, ArtLibrary::Render(Weapon(321), 40, 40).pixels);
  EXPECT_EQ(ArtLibrary::Render("crate", 40, 40).pixels, ArtLibrary::Render("crate", 40, 40).pixels);
}

}  // namespace
}  // namespace desktop
