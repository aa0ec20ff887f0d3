/*
 * Paints one weapon icon from a design, a finish and a tier look. Small part builders share a Kit,
 * which holds the geometry and materials; each puts a path on the sticker's pen and then hands it
 * over as a plate, tube, line or glow. The order of those calls decides what covers what, so
 * BuildWeapon runs from the back of the weapon to the front. The target context stays untouched
 * until the whole sticker exists, because its extent and measured coverage set the final scale.
 * Then the background glow goes down first, the sticker over it and the sparkles last.
 */
#include "desktop/art/weapon_painter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "desktop/art/shapes.h"
#include "desktop/art/sticker.h"

namespace desktop {
namespace {

constexpr double kDegree = std::numbers::pi / 180.0;
// The part of its square a weapon covers at a share of 1; a share s covers s squared of that.
constexpr double kCoverageAtFullShare = 0.3;
// Coverage is measured on a mask of 32 by 32 pixels, so it comes in steps of 1/1024: coarse, but
// enough to choose a scale and cheap to do for each painted icon.
constexpr int kCoverageSide = 32;

Material Shades(Colour c) { return {Lighter(c, 0.35), c, Darker(c, 0.45)}; }

// Precious metals reach into the furniture too, so the finish reads before the design does.
Material Tinted(const Material& m, const WeaponFinish& f) {
  // Facets carry over only when the tint is above 0. Of the five finishes just the last is
  // faceted, and its tint is 0.6, so its furniture and accent parts get facets along with the
  // metal.
  return {Mix(m.light, f.metal.light, f.tint), Mix(m.mid, f.metal.mid, f.tint), Mix(m.dark, f.metal.dark, f.tint),
          f.metal.faceted && f.tint > 0};
}

// Near-black for recesses such as holes, notches and seams. It is slightly transparent, so some of
// the part underneath shows through.
const Colour kSlot = Hex(0x121418, 0.9);
const Colour kShine = Hex(0xffffff, 0.45);

// Everything the part builders share: the design, where its shapes go and what they are made of.
struct Kit {
  // The design and the sticker are held by reference and must outlive the Kit, while the finish is
  // needed only during construction, since its two metals are copied.
  const WeaponDesign& d;
  Sticker& s;
  Material metal, darkMetal, furniture, accent, glass, energy, brass, copper, rubber;
  double L, H, top, bottom, by, t, B, xm;

  Kit(const WeaponDesign& design, const WeaponFinish& finish, Sticker& sticker)
      : d(design),
        s(sticker),
        metal(finish.metal),
        darkMetal(finish.darkMetal),
        accent(Shades(design.accent)),
        glass({Hex(0xd8f4ff), Hex(0x5ab0e0), Hex(0x1d4e7a)}),
        energy(Shades(design.glow)),
        brass({Hex(0xfff0a0), Hex(0xd8a838), Hex(0x8a5f14)}),
        copper({Hex(0xffc090), Hex(0xc8703a), Hex(0x7a3a14)}),
        rubber({Hex(0x4a4d52), Hex(0x2a2c30), Hex(0x141518)}),
        L(design.bodyLength),
        H(design.bodyHeight),
        top(-design.bodyHeight / 2),
        bottom(design.bodyHeight / 2),
        by(-design.bodyHeight / 2 + design.bodyHeight * design.barrelLine),
        t(design.barrelThickness),
        B(design.barrelLength),
        xm(design.bodyLength + design.barrelLength) {
    switch (design.furniture) {
      case FurnitureStyle::Wood:
        furniture = {Hex(0xd89a58), Hex(0x9a5c2a), Hex(0x5a3214)};
        break;
      case FurnitureStyle::Polymer:
        furniture = {Hex(0x62676e), Hex(0x383c42), Hex(0x1c1f23)};
        break;
      case FurnitureStyle::Accent:
        furniture = accent;
        break;
    }
    // The switch above copies the accent before it is tinted, so accent furniture goes through
    // Tinted once like the rest. Tinting the accent first would mix the finish into such furniture
    // twice.
    furniture = Tinted(furniture, finish);
    accent = Tinted(accent, finish);
  }

  cairo_t* Pen() const { return s.Pen(); }
  bool SciFi() const {
    return d.kind == WeaponKind::Plasma || d.kind == WeaponKind::Beam || d.kind == WeaponKind::Blaster;
  }
};

void LineBetween(Kit& k, Point a, Point b, Colour c, double width) {
  cairo_move_to(k.Pen(), a.x, a.y);
  cairo_line_to(k.Pen(), b.x, b.y);
  k.s.Line(c, width);
}

// ---- behind the receiver ------------------------------------------------------------

void Bipod(Kit& k) {
  // The legs meet 62% of the way along the barrel and spread unevenly: for a height of 10 the feet
  // land 6 units back and 4.5 forward, both 12.5 down. The small clamp comes last so that it
  // covers the joint.
  if (!k.d.bipod) return;
  const double bx = k.L + k.B * 0.62;
  const double y0 = k.by + k.t * 0.3;
  cairo_move_to(k.Pen(), bx, y0);
  cairo_line_to(k.Pen(), bx - k.H * 0.6, y0 + k.H * 1.25);
  k.s.Rod(k.darkMetal, 1.2);
  cairo_move_to(k.Pen(), bx, y0);
  cairo_line_to(k.Pen(), bx + k.H * 0.45, y0 + k.H * 1.25);
  k.s.Rod(k.darkMetal, 1.2);
  RoundedRect(k.Pen(), bx - 1.8, y0 - 1.2, 3.6, 2.8, 0.8);
  k.s.Part(k.darkMetal, Shading::Plate);
}

// A solid stock running from x = 2 back to -S. The two units inside the receiver are hidden when
// the body is drawn later, so no gap shows at the joint. The drop lowers heel and toe by its full
// amount but the middle of the underside by only 0.4 of it, which gives the bent lower edge.
void FixedStock(Kit& k) {
  const double S = k.d.stockLength, dr = k.d.stockDrop, H = k.H;
  const double heel = k.top + H * 0.12 + dr;
  const double toe = k.bottom + H * 0.45 + dr;
  cairo_t* p = k.Pen();
  cairo_move_to(p, 2, k.top + H * 0.08);
  cairo_line_to(p, -S, heel);
  cairo_line_to(p, -S - 0.8, toe);
  cairo_curve_to(p, -S * 0.7, toe - H * 0.1, -S * 0.35, k.bottom + dr * 0.4, 2, k.bottom - H * 0.18);
  cairo_close_path(p);
  k.s.Part(k.furniture, Shading::Plate);
  // The butt pad overlaps the end of the stock by a fraction of a unit and follows the same heel
  // and toe, so it stays attached whatever the drop.
  Polygon(p, {{-S - 2.2, heel}, {-S + 0.2, heel}, {-S - 0.6, toe}, {-S - 3.0, toe}});
  k.s.Part(k.rubber, Shading::Plate);
  if (k.d.furniture == FurnitureStyle::Wood) {
    LineBetween(k, {-S * 0.85, heel + H * 0.35}, {-S * 0.2, k.top + H * 0.45}, Hex(0x4a2810, 0.45), 0.5);
  }
}

void SkeletonStock(Kit& k) {
  const double S = k.d.stockLength, dr = k.d.stockDrop, H = k.H;
  // Thin struts are not made of wood here: a wooden design gets dark metal for the frame instead,
  // and other furniture is used as it is.
  const Material& m = k.d.furniture == FurnitureStyle::Wood ? k.darkMetal : k.furniture;
  const double heel = k.top + H * 0.1 + dr;
  const double toe = k.bottom + H * 0.45 + dr;
  Bar(k.Pen(), {2, k.top + H * 0.28}, {-S + 1, heel + H * 0.12}, H * 0.2);
  k.s.Part(m, Shading::Plate);
  Bar(k.Pen(), {2, k.bottom - H * 0.25}, {-S + 1, toe - H * 0.25}, H * 0.2);
  k.s.Part(m, Shading::Plate);
  RoundedRect(k.Pen(), -S - 1.5, heel, 3.2, toe - heel, 1.2);
  k.s.Part(k.rubber, Shading::Plate);
}

void PadStock(Kit& k) {
  // On a launcher the pad hangs under the rear of the tube instead of sticking out behind it. The
  // other kinds get a stub of fixed length, from x = -11 to 2, so stockLength and stockDrop have
  // no effect on this style.
  if (k.d.kind == WeaponKind::Launcher) {
    RoundedRect(k.Pen(), k.L * 0.05, k.bottom - 1.5, k.L * 0.13, k.H * 0.55, 1.5);
    k.s.Part(k.rubber, Shading::Plate);
    return;
  }
  RoundedRect(k.Pen(), -9, k.top + k.H * 0.22, 11, k.H * 0.55, 2.5);
  k.s.Part(k.furniture, Shading::Plate);
  RoundedRect(k.Pen(), -11, k.top + k.H * 0.16, 3.2, k.H * 0.67, 1.2);
  k.s.Part(k.rubber, Shading::Plate);
}

void Stock(Kit& k) {
  switch (k.d.stock) {
    case StockStyle::None:
      return;
    case StockStyle::Fixed:
      return FixedStock(k);
    case StockStyle::Skeleton:
      return SkeletonStock(k);
    case StockStyle::Pad:
      return PadStock(k);
  }
}

void CarryHandle(Kit& k) {
  if (!k.d.carryHandle) return;
  const bool mini = k.d.kind == WeaponKind::Minigun;
  const double x0 = k.L * (mini ? 0.2 : 0.24), w = k.L * (mini ? 0.55 : 0.4), h = k.H * (mini ? 0.55 : 0.5);
  cairo_t* p = k.Pen();
  // Under the even-odd rule the inner rectangle cuts a hole in the outer one, leaving a frame. The
  // inner one also reaches 1.8 units lower, and that strip is filled rather than cut, but it lies
  // below the top edge, where the receiver is drawn over it later.
  RoundedRect(p, x0, k.top - h, w, h + 2, 1.5);
  RoundedRect(p, x0 + 2, k.top - h + 1.8, w - 4, h + 2, 0.8);
  k.s.Part(k.darkMetal, Shading::Plate, CAIRO_FILL_RULE_EVEN_ODD);
}

void Fins(Kit& k) {
  if (!k.d.fins) return;
  const double H = k.H, L = k.L;
  // Launcher fins have a fixed base in design units, while the others stretch with the body
  // length. Both start one unit below the top edge, so the receiver hides their foot.
  if (k.d.kind == WeaponKind::Launcher) {
    Polygon(k.Pen(), {{3, k.top + 1}, {14, k.top + 1}, {5, k.top - H * 0.4}, {-1, k.top - H * 0.4}});
  } else {
    Polygon(k.Pen(),
            {{L * 0.04, k.top + 1}, {L * 0.32, k.top + 1}, {L * 0.12, k.top - H * 0.4}, {-L * 0.05, k.top - H * 0.4}});
  }
  k.s.Part(k.accent, Shading::Plate);
}

void Hump(Kit& k) {
  // This part has no flag of its own and comes with the rounded body. Only the upper 0.16 of the
  // body height rises above the receiver; the remaining 0.24 sits behind it and is covered later.
  if (k.d.body != BodyShape::Rounded) return;
  RoundedRect(k.Pen(), k.L * 0.18, k.top - k.H * 0.16, k.L * 0.52, k.H * 0.4, k.H * 0.16);
  k.s.Part(k.darkMetal, Shading::Plate);
}

// ---- under the receiver -------------------------------------------------------------

void StraightMagazine(Kit& k, double mx) {
  // The width is 0.45 of the body height but at least 4.5, so a body of height 8 gets 4.5 instead
  // of 3.6. The lean moves the lower end forward by 12% of the length, which is 1.68 units for a
  // length of 14.
  const double mw = std::max(k.H * 0.45, 4.5), M = k.d.magazineLength, lean = M * 0.12;
  const double y0 = k.bottom - 1;
  Polygon(k.Pen(), {{mx - mw / 2, y0}, {mx + mw / 2, y0}, {mx + mw / 2 + lean, y0 + M}, {mx - mw / 2 + lean, y0 + M}});
  // Plasma weapons carry an energy cell: the body takes the glow material, the base plate swaps to
  // dark metal to stand out from it, and a bright line replaces the dark seam.
  const bool cell = k.d.kind == WeaponKind::Plasma;
  k.s.Part(cell ? k.energy : k.darkMetal, Shading::Plate);
  RoundedRect(k.Pen(), mx - mw / 2 + lean - 0.7, y0 + M - 1.4, mw + 1.4, 2, 0.6);
  k.s.Part(cell ? k.darkMetal : k.metal, Shading::Plate);
  if (cell) {
    LineBetween(k, {mx, y0 + 2}, {mx + lean * 0.85, y0 + M - 2.5}, WithAlpha(Lighter(k.d.glow, 0.7), 0.9), 1.0);
  } else {
    LineBetween(k, {mx - mw * 0.15, y0 + 2.5}, {mx - mw * 0.15 + lean * 0.8, y0 + M - 2.5}, kSlot, 0.5);
  }
}

// Follows a parabola that starts straight down and ends 0.45 of the length further forward, and
// sets the two edges half a width to either side of it. The length has to be above 0, since the
// normal is divided by the length of the tangent.
void CurvedMagazine(Kit& k, double mx) {
  const double mw = std::max(k.H * 0.45, 4.5), M = k.d.magazineLength;
  constexpr int kSteps = 10;
  std::array<Point, kSteps + 1> front{}, back{};
  for (int i = 0; i <= kSteps; ++i) {
    const double u = static_cast<double>(i) / kSteps;
    const double cx = mx + M * 0.45 * u * u, cy = k.bottom - 1 + M * u;
    // The tangent is the derivative of the centre line, and turning it a quarter gives the normal.
    // For length 14 and width 4.5, the tangent at u = 1 is (12.6, 14), about 18.8 long, so the
    // front edge is offset by about (1.67, -1.50). This keeps the width even around the bend.
    const double tx = M * 0.9 * u, ty = M;
    const double len = std::hypot(tx, ty);
    const double nx = ty / len * mw / 2, ny = -tx / len * mw / 2;
    front[i] = {cx + nx, cy + ny};
    back[i] = {cx - nx, cy - ny};
  }
  cairo_t* p = k.Pen();
  // The outline goes down the back edge and returns up the front one, so the two arrays form one
  // closed shape. Walking both in the same direction would make the outline cross itself.
  cairo_move_to(p, back[0].x, back[0].y);
  for (int i = 1; i <= kSteps; ++i) cairo_line_to(p, back[i].x, back[i].y);
  for (int i = kSteps; i >= 0; --i) cairo_line_to(p, front[i].x, front[i].y);
  cairo_close_path(p);
  k.s.Part(k.darkMetal, Shading::Plate);
  // Ribs at steps 3, 6 and 9 join matching points of both edges, so they stay square to the curve.
  for (int i = 3; i < kSteps; i += 3) LineBetween(k, back[i], front[i], kSlot, 0.45);
}

void DrumMagazine(Kit& k, double mx) {
  const double R = std::max(k.H * 0.72, 6.0);
  RoundedRect(k.Pen(), mx - R * 0.4, k.bottom - 1, R * 0.8, R * 0.6, 0.8);
  k.s.Part(k.darkMetal, Shading::Plate);
  // For a height of 10 the radius is 7.2 and the centre lies 6.84 below the receiver. The drum
  // therefore reaches 0.36 above the lower edge, where the body covers it, and the neck drawn
  // first fills in around the contact.
  const double cy = k.bottom + R * 0.95;
  Circle(k.Pen(), mx, cy, R);
  k.s.Part(k.darkMetal, Shading::Plate);
  // cairo_arc draws a connecting line from the current point if there is one. Starting a new
  // sub-path keeps the ring free of such a stray line.
  cairo_new_sub_path(k.Pen());
  cairo_arc(k.Pen(), mx, cy, R * 0.68, 0, 2 * std::numbers::pi);
  k.s.Line(kSlot, 0.5);
  Circle(k.Pen(), mx, cy, R * 0.25);
  k.s.Part(k.metal, Shading::Plate);
}

// A round centred on x and y and pointing forward. The brass case takes the first 72% of the
// length and the copper tip starts at 70%, so they overlap; the tip ends at 0.7 + 0.3, exactly the
// full length.
void Cartridge(Kit& k, double x, double y, double length, double height) {
  RoundedRect(k.Pen(), x - length / 2, y - height / 2, length * 0.72, height, height * 0.2);
  k.s.Part(k.brass, Shading::Tube);
  cairo_t* p = k.Pen();
  const double x0 = x - length / 2 + length * 0.7;
  cairo_move_to(p, x0, y - height * 0.42);
  cairo_curve_to(p, x0 + length * 0.2, y - height * 0.42, x0 + length * 0.3, y - height * 0.1, x0 + length * 0.3, y);
  cairo_curve_to(p, x0 + length * 0.3, y + height * 0.1, x0 + length * 0.2, y + height * 0.42, x0, y + height * 0.42);
  cairo_close_path(p);
  k.s.Part(k.copper, Shading::Tube);
}

void BeltMagazine(Kit& k, double mx) {
  const double H = k.H;
  const double bw = H * 1.1, bh = H * 0.85;
  const double bx = mx - bw / 2, boxTop = k.bottom - 0.5;
  // The belt leaves the feed at the front of the receiver and sags back into the box.
  const Point p0{k.L * 0.97, k.bottom - 1}, p1{k.L * 1.02, k.bottom + H * 1.1}, p2{bx + bw, boxTop + bh * 0.55};
  // The rounds sit on a quadratic curve from p0 to p2, with p1 only pulling it downwards. Taking u
  // at 0.1, 0.3, 0.5, 0.7 and 0.9 keeps them off both ends, and the box is drawn after them so
  // that the belt seems to run into it.
  constexpr int kRounds = 5;
  for (int i = 0; i < kRounds; ++i) {
    const double u = (i + 0.5) / kRounds;
    const double x = (1 - u) * (1 - u) * p0.x + 2 * (1 - u) * u * p1.x + u * u * p2.x;
    const double y = (1 - u) * (1 - u) * p0.y + 2 * (1 - u) * u * p1.y + u * u * p2.y;
    Cartridge(k, x, y, H * 0.7, H * 0.26);
  }
  const Material box = k.d.furniture == FurnitureStyle::Accent ? k.accent : Shades(Hex(0x55602e));
  RoundedRect(k.Pen(), bx, boxTop, bw, bh, 1.2);
  k.s.Part(box, Shading::Plate);
  LineBetween(k, {bx + 0.8, boxTop + bh * 0.25}, {bx + bw - 0.8, boxTop + bh * 0.25}, kSlot, 0.5);
  LineBetween(k, {bx + bw * 0.35, boxTop + bh * 0.55}, {bx + bw * 0.65, boxTop + bh * 0.55}, kSlot, 0.8);
}

void Magazine(Kit& k) {
  const double mx = k.L * k.d.magazineAt;
  switch (k.d.magazine) {
    case MagazineStyle::None:
      return;
    case MagazineStyle::Straight:
      return StraightMagazine(k, mx);
    case MagazineStyle::Curved:
      return CurvedMagazine(k, mx);
    case MagazineStyle::Drum:
      return DrumMagazine(k, mx);
    case MagazineStyle::Belt:
      return BeltMagazine(k, mx);
  }
}

void Grip(Kit& k) {
  if (!k.d.grip) return;
  const double gx = k.L * k.d.gripAt;
  // TriggerGuard repeats this width formula to find the front edge of the grip, so a change here
  // must be made there too or the guard will drift away from the grip.
  const double gw = k.d.kind == WeaponKind::Pistol ? k.H * 0.95 : std::max(k.H * 0.58, 5.5);
  const double G = k.d.gripLength;
  // The rake turned into a backward shift of the lower end: a length of 12 at 15 degrees gives 12
  // * tan(15) = about 3.2 units. The shift is subtracted because the muzzle is towards positive x.
  const double dx = G * std::tan(k.d.gripAngle * kDegree);
  const double y0 = k.bottom - 1;
  cairo_t* p = k.Pen();
  cairo_move_to(p, gx + gw / 2, y0);
  cairo_line_to(p, gx + gw / 2 - dx, y0 + G - 1);
  cairo_curve_to(p, gx + gw / 2 - dx, y0 + G + 0.5, gx - gw / 2 - dx, y0 + G + 0.5, gx - gw / 2 - dx - 0.6,
                 y0 + G - 1.5);
  cairo_line_to(p, gx - gw / 2, y0);
  cairo_close_path(p);
  k.s.Part(k.furniture, Shading::Plate);
  const Colour texture = k.d.furniture == FurnitureStyle::Wood ? Hex(0x4a2810, 0.5) : Hex(0x000000, 0.35);
  // Texture lines at a quarter, half and three quarters of the length. Each moves back by the same
  // share of dx, so the pattern follows the rake.
  for (int i = 1; i <= 3; ++i) {
    const double f = i / 4.0;
    LineBetween(k, {gx - gw * 0.3 - dx * f, y0 + G * f}, {gx + gw * 0.3 - dx * f, y0 + G * f - 1}, texture, 0.5);
  }
}

void TriggerGuard(Kit& k) {
  // The guard depends on the grip flag, since it is placed against the front edge of the grip.
  if (!k.d.grip) return;
  const double gw = k.d.kind == WeaponKind::Pistol ? k.H * 0.95 : std::max(k.H * 0.58, 5.5);
  const double gx = k.L * k.d.gripAt + gw / 2 - 0.6;
  // The limits keep the opening usable on very flat and very tall bodies. A height of 10 falls
  // inside them and gives 7 by 4.8; a height of 20 is held to 7.5 by 6.
  const double w = std::clamp(k.H * 0.7, 5.0, 7.5), h = std::clamp(k.H * 0.48, 4.2, 6.0);
  const double x0 = gx - 1, y0 = k.bottom - 1.5;
  cairo_t* p = k.Pen();
  RoundedRect(p, x0, y0, w + 1, h + 1.5, h * 0.5);
  // The even-odd fill makes this the hole of the guard. Its top pokes half a unit above the outer
  // shape, and that sliver disappears behind the receiver.
  RoundedRect(p, x0 + 1.1, y0 - 0.5, w - 1.2, h + 0.9, h * 0.4);
  k.s.Part(k.darkMetal, Shading::Plate, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_move_to(p, gx + w * 0.35, k.bottom - 0.5);
  cairo_curve_to(p, gx + w * 0.45, k.bottom + h * 0.4, gx + w * 0.3, k.bottom + h * 0.6, gx + w * 0.15,
                 k.bottom + h * 0.7);
  k.s.Line(Hex(0x1a1c20), 0.9);
}

void FrontGrip(Kit& k) {
  // The grip hangs from whatever is there to hold it: the tube on a launcher, the barrel or
  // handguard when the barrel is longer than 6, otherwise the receiver itself. On a long barrel it
  // stays within 9 units of the body.
  if (!k.d.frontGrip) return;
  double fx, fy;
  if (k.d.kind == WeaponKind::Launcher) {
    fx = k.L * 0.64, fy = k.bottom - 1;
  } else if (k.B > 6) {
    fx = k.L + std::min(k.B * 0.35, 9.0);
    // The first branch is the lower edge of the handguard, worked out with the same height formula
    // as in Handguard: it starts 0.42 of its height above the barrel centre, so 0.58 lies below.
    // With thickness 3 and height 10 that is 0.58 * 6.3 = about 3.65. Keep both formulas in step.
    fy = k.d.handguardLength > 0 ? k.by + std::max(k.t * 2.1, k.H * 0.55) * 0.58 : k.by + k.t * 0.5;
  } else {
    fx = k.L * 0.85, fy = k.bottom - 1;
  }
  RoundedRect(k.Pen(), fx - 2.3, fy - 1, 4.6, k.d.gripLength * 0.72 + 1, 2);
  k.s.Part(k.furniture, Shading::Plate);
}

void Tank(Kit& k, TankPlace where) {
  // BuildWeapon calls this twice, early for the lower place and late for the upper one, and the
  // design matches at most one of them. A lower tank is thus tucked behind the receiver while an
  // upper one lies over it.
  if (k.d.tank != where) return;
  const bool under = where == TankPlace::Under;
  const bool big = k.d.kind == WeaponKind::Sprayer;
  const double tx = under ? k.L * 0.55 : k.L * 0.2;
  const double tw = under ? k.L * 0.5 : k.L * (big ? 0.62 : 0.46);
  const double th = under ? k.H * (big ? 0.9 : 0.75) : k.H * (big ? 0.75 : 0.46);
  // Both places overlap the receiver a little, 1.5 units below and 1 above, so the tank touches
  // the body instead of floating.
  const double ty = under ? k.bottom - 1.5 : k.top - th + 1;
  RoundedRect(k.Pen(), tx, ty, tw, th, th / 2);
  k.s.Part({Hex(0xe8f6ff), Hex(0x8fb8d0), Hex(0x3a5a70)}, Shading::Tube);
  // The liquid is inset within the shell and fills the part from 36% to 86% of its height. The
  // glow goes over it, and the end caps follow to cover the rounded ends.
  RoundedRect(k.Pen(), tx + 1.4, ty + th * 0.36, tw - 2.8, th * 0.5, th * 0.22);
  k.s.Part(k.energy, Shading::Tube);
  cairo_move_to(k.Pen(), tx + 2.5, ty + th * 0.5);
  cairo_line_to(k.Pen(), tx + tw - 2.5, ty + th * 0.5);
  k.s.Glow(WithAlpha(k.d.glow, 0.6), th * 0.12);
  RoundedRect(k.Pen(), tx - 0.8, ty - 0.6, 2.8, th + 1.2, 1);
  k.s.Part(k.darkMetal, Shading::Plate);
  RoundedRect(k.Pen(), tx + tw - 2, ty - 0.6, 2.8, th + 1.2, 1);
  k.s.Part(k.darkMetal, Shading::Plate);
  // Only a sprayer with a lower tank has a hose. It leaves the front end of the tank and curves up
  // to the barrel just ahead of the receiver.
  if (under && k.d.kind == WeaponKind::Sprayer) {
    cairo_move_to(k.Pen(), tx + tw + 0.5, ty + th * 0.5);
    cairo_curve_to(k.Pen(), tx + tw + 5, ty + th * 0.6, k.L + 2, k.by + k.t * 2.2, k.L + 5, k.by + k.t * 0.3);
    k.s.Rod(k.rubber, 1.6);
  }
}

// ---- barrel and muzzle ----------------------------------------------------------------

void ShotgunTube(Kit& k) {
  if (!k.d.pump) return;
  // The tube starts 0.45 of the barrel thickness below the barrel centre while the barrel reaches
  // 0.5, so the barrel, drawn next, covers the small overlap.
  RoundedRect(k.Pen(), k.L - 2, k.by + k.t * 0.45, k.B * 0.82, k.t * 0.85, k.t * 0.4);
  k.s.Part(k.darkMetal, Shading::Tube);
}

void BarrelCluster(Kit& k) {
  // At least two barrels are needed, because the spacing below divides by n - 1. With six barrels
  // and a height of 10 the span is 6.2 and the offsets are 3.1, 1.86 and 0.62 to either side of
  // the centre.
  const int n = std::max(2, k.d.barrelCount);
  const double span = k.H * 0.62;
  std::vector<double> offsets;
  for (int i = 0; i < n; ++i) offsets.push_back(span * (static_cast<double>(i) / (n - 1) - 0.5));
  // Outer barrels first, so the middle ones, nearest the viewer, cover them.
  std::sort(offsets.begin(), offsets.end(), [](double a, double b) { return std::fabs(a) > std::fabs(b); });
  for (double offset : offsets) {
    RoundedRect(k.Pen(), k.L - 2, k.by + offset - k.t / 2, k.B + 2, k.t, k.t * 0.3);
    k.s.Part(k.darkMetal, Shading::Tube);
  }
  // Two clamps and the front ring come after the barrels and reach beyond the outermost ones, so
  // the cluster looks bound together.
  for (double f : {0.3, 0.72}) {
    RoundedRect(k.Pen(), k.L + k.B * f, k.by - span / 2 - k.t * 0.9, 3.4, span + k.t * 1.8, 1.2);
    k.s.Part(k.metal, Shading::Plate);
  }
  RoundedRect(k.Pen(), k.xm - 2, k.by - span / 2 - k.t * 0.75, 3, span + k.t * 1.5, 1);
  k.s.Part(k.metal, Shading::Plate);
}

void Barrels(Kit& k) {
  if (k.B <= 0) return;
  if (k.d.kind == WeaponKind::Minigun) return BarrelCluster(k);
  const int n = k.d.barrelCount;
  // Barrels are stacked around the barrel line with a step of 1.02 thicknesses, so two barrels 3
  // thick sit 1.53 above and below it. The lowest goes first and the upper ones may overlap it.
  // Each begins 2 units inside the receiver, which hides the root.
  for (int i = n - 1; i >= 0; --i) {
    const double y = k.by + (i - (n - 1) / 2.0) * k.t * 1.02;
    RoundedRect(k.Pen(), k.L - 2, y - k.t / 2, k.B + 2, k.t, k.t * 0.25);
    k.s.Part(k.darkMetal, Shading::Tube);
  }
  // A revolver gets a rib along the top of the barrel and a front sight near the muzzle.
  // FrontSight leaves this kind out, so the sight is not drawn twice.
  if (k.d.kind == WeaponKind::Revolver) {
    RoundedRect(k.Pen(), k.L - 2, k.by - k.t * 0.5 - 1.3, k.B + 1, 1.7, 0.5);
    k.s.Part(k.metal, Shading::Plate);
    Polygon(k.Pen(), {{k.xm - 3.5, k.by - k.t * 0.5 - 1},
                      {k.xm - 2.5, k.by - k.t * 0.5 - 3},
                      {k.xm - 1, k.by - k.t * 0.5 - 3},
                      {k.xm - 0.8, k.by - k.t * 0.5 - 1}});
    k.s.Part(k.metal, Shading::Plate);
  }
}

void Handguard(Kit& k) {
  const double HG = k.d.handguardLength;
  if (HG <= 0) return;
  // FrontGrip uses the same height formula to find the underside, so the two must change together.
  const double hh = std::max(k.t * 2.1, k.H * 0.55);
  const double y0 = k.by - hh * 0.42;
  RoundedRect(k.Pen(), k.L - 1, y0, HG, hh, hh * 0.3);
  if (k.d.shroud) {
    k.s.Part(k.metal, Shading::Tube);
    // Holes are spaced 3.2 apart from 2.5 units in and stop before the front end. A length of 12
    // gives three, at 2.5, 5.7 and 8.9; a very short jacket gets none.
    for (double x = k.L + 2.5; x < k.L + HG - 2; x += 3.2) {
      Circle(k.Pen(), x, y0 + hh * 0.5, hh * 0.16);
      k.s.Detail(kSlot);
    }
    return;
  }
  k.s.Part(k.furniture, Shading::Plate);
  if (k.d.furniture == FurnitureStyle::Wood) {
    LineBetween(k, {k.L + 1, y0 + hh * 0.35}, {k.L + HG - 3, y0 + hh * 0.5}, Hex(0x4a2810, 0.45), 0.5);
    return;
  }
  for (double x = k.L + 2; x < k.L + HG - 3.5; x += 4.2) {
    RoundedRect(k.Pen(), x, y0 + hh * 0.3, 2.4, hh * 0.34, 0.8);
    k.s.Detail(kSlot);
  }
}

void Pump(Kit& k) {
  if (!k.d.pump) return;
  // The sleeve covers 36% of the barrel length and begins at 20%. It starts just below the barrel
  // centre and hangs down over the tube from ShotgunTube, which the same flag switches on.
  const double x0 = k.L + k.B * 0.2, w = k.B * 0.36, y0 = k.by + k.t * 0.2, h = k.t * 1.7;
  RoundedRect(k.Pen(), x0, y0, w, h, k.t * 0.55);
  k.s.Part(k.furniture, Shading::Plate);
  for (double x = x0 + 2; x < x0 + w - 1.5; x += 2)
    LineBetween(k, {x, y0 + 0.8}, {x, y0 + h - 0.8}, Hex(0x000000, 0.4), 0.55);
}

void Coils(Kit& k) {
  const int n = k.d.coils;
  if (n <= 0) return;
  // Blasters wear slim rings up to 3 units short of the muzzle. Other kinds get tall ones between
  // 12% and 78% of the barrel.
  const bool atMuzzle = k.d.kind == WeaponKind::Blaster;
  const double from = atMuzzle ? k.L + k.B * 0.2 : k.L + k.B * 0.12;
  const double to = atMuzzle ? k.xm - 3 : k.L + k.B * 0.78;
  const double h = atMuzzle ? k.t * 1.35 : k.t * 2.3;
  for (int i = 0; i < n; ++i) {
    // Coils are spread evenly with one at each end of the range. For four coils on a barrel of 10
    // that starts at x = 30 they land at 31.2, 33.4, 35.6 and 37.8. A single coil is handled
    // apart, because n - 1 would be 0.
    const double x = n == 1 ? from : from + (to - from) * i / (n - 1);
    RoundedRect(k.Pen(), x - 1.5, k.by - h / 2, 3, h, 1);
    k.s.Part(k.darkMetal, Shading::Plate);
    RoundedRect(k.Pen(), x - 0.55, k.by - h / 2 + 0.7, 1.1, h - 1.4, 0.5);
    k.s.Glow(WithAlpha(k.d.glow, 0.7), 1.4);
  }
}

void Rocket(Kit& k) {
  if (!k.d.rocket) return;
  // The warhead is placed from the front of the receiver, not from the muzzle. For a height of 10
  // the radius is 3.2 and the tip reaches 3 + 3.1 * 3.2 = about 12.9 units ahead; the rear half of
  // the collar is hidden inside the body.
  const double x = k.L, r = k.H * 0.32;
  RoundedRect(k.Pen(), x - 3, k.by - r * 0.92, 6, r * 1.84, 1);
  k.s.Part(k.accent, Shading::Tube);
  cairo_t* p = k.Pen();
  cairo_move_to(p, x + 3, k.by - r);
  cairo_curve_to(p, x + 3 + r * 1.6, k.by - r, x + 3 + r * 2.8, k.by - r * 0.35, x + 3 + r * 3.1, k.by);
  cairo_curve_to(p, x + 3 + r * 2.8, k.by + r * 0.35, x + 3 + r * 1.6, k.by + r, x + 3, k.by + r);
  cairo_close_path(p);
  k.s.Part({Lighter(k.accent.light, 0.15), Lighter(k.accent.mid, 0.15), k.accent.mid, k.accent.faceted}, Shading::Tube);
  LineBetween(k, {x + 3 + r * 0.8, k.by - r * 0.95}, {x + 3 + r * 0.8, k.by + r * 0.95}, Hex(0x000000, 0.45), 0.8);
}

void GrenadeTip(Kit& k) {
  if (!k.d.grenadeTip) return;
  Ellipse(k.Pen(), k.xm + 0.6, k.by, k.t * 0.4, k.t * 0.38);
  k.s.Part(k.accent, Shading::Tube);
}

void Drill(Kit& k) {
  if (!k.d.drill) return;
  const double x = k.xm, r = k.t * 1.3, len = k.t * 3.2;
  Polygon(k.Pen(), {{x - 1, k.by - r}, {x + len, k.by}, {x - 1, k.by + r}});
  k.s.Part(k.metal, Shading::Tube);
  // The grooves shrink with the cone: at each quarter of the length the half height is r * (1 -
  // f), so with r = 3.9 they go 3.9, 2.9, 1.95 and 0.98. The collar comes afterwards to cover the
  // wide end.
  for (int i = 0; i < 4; ++i) {
    const double f = i / 4.0;
    const double x0 = x + len * f, h = r * (1 - f);
    LineBetween(k, {x0, k.by - h * 0.95}, {x0 + len * 0.16, k.by + h * 0.8}, Hex(0x000000, 0.45), 0.6);
  }
  RoundedRect(k.Pen(), x - 3.5, k.by - r * 1.1, 3.5, r * 2.2, 0.8);
  k.s.Part(k.darkMetal, Shading::Plate);
}

// One claw, mirrored about the barrel line by the sign: -1 bends above it and 1 below. Only the y
// offsets carry the sign, so both claws match exactly.
void Prong(Kit& k, double sign) {
  const double x = k.xm, t = k.t, y = k.by;
  cairo_t* p = k.Pen();
  cairo_move_to(p, x - 2, y + sign * t * 0.6);
  cairo_curve_to(p, x + 3, y + sign * t * 2.0, x + 9, y + sign * t * 1.7, x + 12, y + sign * t * 0.45);
  cairo_line_to(p, x + 10.5, y + sign * t * 0.35);
  cairo_curve_to(p, x + 8, y + sign * t * 1.0, x + 3, y + sign * t * 1.1, x - 2, y + sign * t * 0.05);
  cairo_close_path(p);
  k.s.Part(k.metal, Shading::Plate);
}

void Prongs(Kit& k) {
  if (!k.d.prongs) return;
  Prong(k, -1);
  Prong(k, 1);
  Circle(k.Pen(), k.xm + 6.5, k.by, k.t * 0.42);
  k.s.Glow(WithAlpha(k.d.glow, 0.85), k.t * 0.9);
}

void Muzzle(Kit& k) {
  // Each style starts slightly behind xm, so it overlaps the end of the barrel drawn before it.
  // Launchers size their plain and bell muzzles by the body height, the other kinds by the barrel
  // thickness.
  const double x = k.xm, y = k.by, t = k.t;
  cairo_t* p = k.Pen();
  switch (k.d.muzzle) {
    case MuzzleStyle::Plain: {
      const double h = k.d.kind == WeaponKind::Launcher ? k.H * 1.08 : t * 1.45;
      RoundedRect(p, x - 2.4, y - h / 2, 3.4, h, 0.7);
      k.s.Part(k.metal, Shading::Plate);
      break;
    }
    case MuzzleStyle::Brake:
      RoundedRect(p, x - 1, y - t * 0.95, 7.5, t * 1.9, 1);
      k.s.Part(k.metal, Shading::Plate);
      for (int i = 0; i < 2; ++i) {
        RoundedRect(p, x + 1.3 + i * 2.5, y - t * 0.65, 1.2, t * 1.3, 0.4);
        k.s.Detail(kSlot);
      }
      break;
    case MuzzleStyle::Suppressor: {
      const double h = std::max(t * 2.2, 5.5);
      RoundedRect(p, x - 1.5, y - h / 2, 15, h, h * 0.35);
      k.s.Part(k.darkMetal, Shading::Tube);
      LineBetween(k, {x + 1.5, y - h * 0.4}, {x + 1.5, y + h * 0.4}, Hex(0x000000, 0.4), 0.5);
      LineBetween(k, {x + 10.5, y - h * 0.4}, {x + 10.5, y + h * 0.4}, Hex(0x000000, 0.4), 0.5);
      break;
    }
    case MuzzleStyle::Bell: {
      const bool launcher = k.d.kind == WeaponKind::Launcher;
      const double h = launcher ? k.H * 1.0 : t * 2.6, len = launcher ? 7 : 6;
      // The mouth is wider than the rear, 0.62 against 0.42 of h to each side. On a launcher of
      // height 10 the bell opens from 8.4 to 12.4 units.
      Polygon(p, {{x - 2, y - h * 0.42}, {x + len, y - h * 0.62}, {x + len, y + h * 0.62}, {x - 2, y + h * 0.42}});
      k.s.Part(k.metal, Shading::Plate);
      LineBetween(k, {x + len - 0.8, y - h * 0.55}, {x + len - 0.8, y + h * 0.55}, Hex(0x000000, 0.4), 0.7);
      break;
    }
    case MuzzleStyle::Emitter:
      RoundedRect(p, x - 2, y - t * 0.85, 3.5, t * 1.7, 0.8);
      k.s.Part(k.metal, Shading::Plate);
      Circle(p, x + 2.4, y, t * 0.45);
      k.s.Glow(WithAlpha(k.d.glow, 0.85), t * 0.8);
      break;
  }
}

void LauncherRear(Kit& k) {
  if (k.d.kind != WeaponKind::Launcher) return;
  Polygon(k.Pen(),
          {{3, k.top + k.H * 0.12}, {-5, k.top - k.H * 0.05}, {-5, k.bottom + k.H * 0.05}, {3, k.bottom - k.H * 0.12}});
  k.s.Part(k.darkMetal, Shading::Plate);
}

void Flame(Kit& k) {
  if (!k.d.flame) return;
  // The flame begins 6.5 units past the muzzle, exactly where a brake ends and half a unit beyond
  // the smaller bell. The yellow core is drawn second so that it lies over the orange.
  const double x = k.xm + 6.5, y = k.by, t = k.t;
  cairo_t* p = k.Pen();
  cairo_move_to(p, x, y - t * 0.6);
  cairo_curve_to(p, x + 3, y - t * 1.6, x + 6, y - t * 0.6, x + 9, y - t * 0.9);
  cairo_curve_to(p, x + 7.5, y + t * 0.1, x + 5, y + t * 0.9, x, y + t * 0.6);
  cairo_close_path(p);
  k.s.Glow(Hex(0xff5a00, 0.9), 1.8);
  Ellipse(p, x + 2.6, y, 2.4, t * 0.35);
  k.s.Glow(Hex(0xffe060, 0.95), 0.8);
}

// ---- the receiver and what sits on it ------------------------------------------------

void BodyOutline(Kit& k) {
  // The body is drawn after the parts behind it, and that is what hides the ends which barrels,
  // stocks, grips and magazines push inside. The cases only lay the path; the single call at the
  // end fills it, with tube shading for the tube shape alone.
  const double L = k.L, H = k.H, top = k.top, bottom = k.bottom;
  cairo_t* p = k.Pen();
  switch (k.d.body) {
    case BodyShape::Boxy: {
      const double c = H * 0.12;
      Polygon(p, {{0, top + c},
                  {c, top},
                  {L - c, top},
                  {L, top + c},
                  {L, bottom - c},
                  {L - c, bottom},
                  {c, bottom},
                  {0, bottom - c}});
      break;
    }
    case BodyShape::Slanted: {
      const double c = H * 0.1;
      Polygon(p, {{0, top + c},
                  {c, top},
                  {L - c, top},
                  {L, top + c},
                  {L, top + H * 0.58},
                  {L * 0.72, bottom},
                  {c, bottom},
                  {0, bottom - c}});
      break;
    }
    case BodyShape::Rounded:
      cairo_move_to(p, H * 0.3, top);
      cairo_line_to(p, L * 0.78, top);
      cairo_curve_to(p, L * 0.95, top, L, top + H * 0.15, L, top + H * 0.38);
      cairo_line_to(p, L, bottom - H * 0.3);
      cairo_curve_to(p, L, bottom, L * 0.9, bottom, L * 0.72, bottom);
      cairo_line_to(p, H * 0.3, bottom);
      cairo_curve_to(p, 0, bottom, 0, bottom, 0, bottom - H * 0.35);
      cairo_line_to(p, 0, top + H * 0.3);
      cairo_curve_to(p, 0, top, 0, top, H * 0.3, top);
      cairo_close_path(p);
      break;
    case BodyShape::Tube:
      RoundedRect(p, 0, top, L, H, k.d.kind == WeaponKind::Launcher ? H * 0.18 : H * 0.38);
      break;
  }
  k.s.Part(k.metal, k.d.body == BodyShape::Tube ? Shading::Tube : Shading::Plate);
}

void BodyDetails(Kit& k) {
  const double L = k.L, H = k.H, top = k.top, bottom = k.bottom;
  cairo_t* p = k.Pen();
  const WeaponKind kind = k.d.kind;
  if (kind == WeaponKind::Pistol) {
    // The long seam lies just under the barrel and separates slide from frame. The four short
    // strokes behind it end above the seam, so the grooves belong to the slide.
    LineBetween(k, {0.5, k.by + k.t * 0.9}, {L - 0.5, k.by + k.t * 0.9}, Hex(0x000000, 0.5), 0.6);
    for (int i = 0; i < 4; ++i)
      LineBetween(k, {L * 0.06 + i * 1.3, top + 1}, {L * 0.06 + i * 1.3, k.by + k.t * 0.6}, Hex(0x000000, 0.45), 0.5);
  }
  if (kind == WeaponKind::Rifle || kind == WeaponKind::Smg || kind == WeaponKind::MachineGun ||
      kind == WeaponKind::Sniper || kind == WeaponKind::BoltRifle || kind == WeaponKind::Shotgun) {
    RoundedRect(p, L * 0.48, top + H * 0.2, L * 0.18, H * 0.24, 1);
    k.s.Detail(kSlot);
  }
  // A band of the design's own colour, so same-kind designs tell apart at a glance.
  if (kind == WeaponKind::Launcher) {
    for (double f : {0.18, 0.8}) {
      RoundedRect(p, L * f, top + 0.6, L * 0.05, H - 1.2, 0.5);
      k.s.Detail(k.accent.mid);
    }
  } else {
    RoundedRect(p, L * 0.08, top + H * 0.62, L * 0.84, H * 0.12, 0.5);
    k.s.Detail(k.accent.mid);
  }
  if (k.d.stripes) {
    for (int i = 0; i < 4; ++i) {
      // Stripes lean by a fifth of the body height, and their width is the smaller of two limits.
      // A body of 30 by 10 gets min(2.2, 1.8) = 1.8, so short bodies keep gaps between the
      // stripes.
      const double x = L * (0.2 + i * 0.17), w = std::min(H * 0.22, L * 0.06);
      Polygon(p, {{x, top + H * 0.14},
                  {x + w, top + H * 0.14},
                  {x + w - H * 0.2, bottom - H * 0.14},
                  {x - H * 0.2, bottom - H * 0.14}});
      k.s.Detail(Hex(0x15161a, 0.8));
    }
  }
  if (k.d.body == BodyShape::Boxy || k.d.body == BodyShape::Slanted) {
    Circle(p, L * 0.12, bottom - H * 0.25, std::max(0.5, H * 0.05));
    k.s.Detail(kSlot);
  }
  LineBetween(k, {H * 0.25, top + 0.9}, {L - H * 0.25, top + 0.9}, kShine, 0.7);
}

void Vents(Kit& k) {
  if (!k.d.vents) return;
  for (int i = 0; i < 3; ++i) {
    RoundedRect(k.Pen(), k.L * (0.5 + i * 0.1), k.top + k.H * 0.25, k.L * 0.04, k.H * 0.28, 0.5);
    k.s.Glow(WithAlpha(k.d.glow, 0.75), 1.2);
  }
}

void Cylinder(Kit& k) {
  if (!k.d.cylinder) return;
  // On a grenade gun the cylinder becomes a larger drum: it runs from 50% to 112% of the body
  // length, past the front of the receiver, and is taller than the body. Other kinds keep it
  // within the receiver's length.
  const bool drum = k.d.kind == WeaponKind::GrenadeGun;
  const double x0 = drum ? k.L * 0.5 : k.L * 0.3;
  const double w = drum ? k.L * 0.62 : k.L * 0.42;
  const double h = drum ? k.H * 1.3 : k.H * 1.12;
  const double cy = drum ? k.by + k.H * 0.08 : k.by + k.H * 0.18;
  RoundedRect(k.Pen(), x0, cy - h / 2, w, h, h * 0.2);
  k.s.Part(k.metal, Shading::Tube);
  const int flutes = drum ? 3 : 2;
  for (int i = 0; i < flutes; ++i) {
    // Flutes are spread over 64% of the height around the centre, and the last term moves each up
    // by half its own thickness. Three flutes are centred at -0.32, 0 and 0.32 of h. The max keeps
    // the divisor above 0 should the count ever be 1.
    const double y = cy - h * 0.32 + i * h * 0.64 / std::max(1, flutes - 1) - h * 0.05;
    RoundedRect(k.Pen(), x0 + w * 0.14, y, w * 0.72, h * 0.1, h * 0.05);
    k.s.Detail(Hex(0x000000, 0.45));
  }
}

void Hammer(Kit& k) {
  if (!k.d.hammer) return;
  Polygon(k.Pen(), {{3.5, k.top + 1.2}, {-1.8, k.top - 2.6}, {0.2, k.top - 3.4}, {5.2, k.top + 0.4}});
  k.s.Part(k.darkMetal, Shading::Plate);
}

void BoltHandle(Kit& k) {
  if (!k.d.boltHandle) return;
  // The rod slopes down and back from the side of the receiver to a knob a fifth of the body
  // height below it, so the handle shows outside the outline.
  const Point a{k.L * 0.34, k.top + k.H * 0.4}, b{k.L * 0.34 - k.H * 0.3, k.bottom + k.H * 0.2};
  cairo_move_to(k.Pen(), a.x, a.y);
  cairo_line_to(k.Pen(), b.x, b.y);
  k.s.Rod(k.metal, 1.2);
  Circle(k.Pen(), b.x, b.y, 1.7);
  k.s.Part(k.metal, Shading::Plate);
}

void RedDot(Kit& k) {
  const double sx = k.d.kind == WeaponKind::Launcher ? k.L * 0.42 : k.L * 0.55;
  const double w = std::max(k.H * 0.85, 6.0), h = std::max(k.H * 0.5, 4.0);
  // The foot reaches 0.8 below the top edge and is drawn over the receiver. The housing stands on
  // it, followed by the lens at its front and the dot, each needing the one before beneath it.
  RoundedRect(k.Pen(), sx - w * 0.35, k.top - 1.6, w * 0.7, 2.4, 0.5);
  k.s.Part(k.darkMetal, Shading::Plate);
  RoundedRect(k.Pen(), sx - w / 2, k.top - 1.6 - h, w, h, h * 0.35);
  k.s.Part(k.darkMetal, Shading::Plate);
  RoundedRect(k.Pen(), sx + w / 2 - 1.4, k.top - 1.6 - h + 0.8, 1.2, h - 1.6, 0.4);
  k.s.Detail(k.glass.mid);
  Circle(k.Pen(), sx + w / 2 - 0.8, k.top - 1.6 - h / 2, 0.5);
  k.s.Glow(Hex(0xff2020, 0.9), 1.0);
}

void LongScope(Kit& k) {
  const double r = std::max(k.H * 0.2, 2.0);
  const double cy = k.top - 2.6 - r;
  // The scope is at least 24 units long. On a body of 20 it would end at 19, but the minimum
  // carries it from 2 to 26, past the front of the receiver.
  const double x0 = k.L * 0.1, x1 = std::max(k.L * 0.95, x0 + 24);
  // The mounts start at the centre line of the scope and go first, so the tube covers their upper
  // ends.
  for (double f : {0.3, 0.7}) {
    RoundedRect(k.Pen(), x0 + (x1 - x0) * f - 1.3, cy, 2.6, k.top - cy + 0.6, 0.5);
    k.s.Part(k.darkMetal, Shading::Plate);
  }
  RoundedRect(k.Pen(), x0 + 3, cy - r, x1 - x0 - 8, 2 * r, r * 0.5);
  k.s.Part(k.darkMetal, Shading::Tube);
  Polygon(k.Pen(), {{x0 + 3.5, cy - r}, {x0, cy - r * 1.35}, {x0, cy + r * 1.35}, {x0 + 3.5, cy + r}});
  k.s.Part(k.darkMetal, Shading::Tube);
  Polygon(k.Pen(), {{x1 - 5.5, cy - r}, {x1, cy - r * 1.6}, {x1, cy + r * 1.6}, {x1 - 5.5, cy + r}});
  k.s.Part(k.darkMetal, Shading::Tube);
  const double mid = (x0 + x1) / 2;
  RoundedRect(k.Pen(), mid - 1.6, cy - r - 1.8, 3.2, 2.2, 0.5);
  k.s.Part(k.metal, Shading::Plate);
  // A sniper's lens takes the design's raw accent, not the tinted material, so it keeps its colour
  // under each finish.
  const Colour lens = k.d.kind == WeaponKind::Sniper ? k.d.accent : k.glass.mid;
  Ellipse(k.Pen(), x1 - 0.3, cy, 0.8, r * 1.4);
  k.s.Detail(Lighter(lens, 0.2));
  RoundedRect(k.Pen(), x0 + 5, cy - r * 0.6, (x1 - x0) * 0.5, r * 0.35, r * 0.17);
  k.s.Detail(kShine);
}

void Scope(Kit& k) {
  switch (k.d.scope) {
    case ScopeStyle::None:
      return;
    case ScopeStyle::RedDot:
      return RedDot(k);
    case ScopeStyle::Long:
      return LongScope(k);
  }
}

// A notched mounting rail along the top of modern guns that have nothing else up there.
void TopRail(Kit& k) {
  const WeaponKind kind = k.d.kind;
  const bool modern = kind == WeaponKind::Rifle || kind == WeaponKind::Smg || kind == WeaponKind::Sniper ||
                      kind == WeaponKind::MachineGun;
  // Of the four kinds, those with a carry handle or wooden furniture go without a rail. A scope
  // does not prevent it; it is drawn later and sits over the rail.
  if (!modern || k.d.carryHandle || k.d.furniture == FurnitureStyle::Wood) return;
  const double x0 = k.L * 0.12, x1 = k.L * 0.9, h = std::max(1.4, k.H * 0.12);
  RoundedRect(k.Pen(), x0, k.top - h + 0.3, x1 - x0, h, 0.4);
  k.s.Part(k.darkMetal, Shading::Plate);
  for (double x = x0 + 1.5; x < x1 - 1; x += 2.2) {
    cairo_rectangle(k.Pen(), x, k.top - h + 0.3, 0.9, h * 0.55);
    k.s.Detail(kSlot);
  }
}

void FrontSight(Kit& k) {
  const WeaponKind kind = k.d.kind;
  if (kind != WeaponKind::Rifle && kind != WeaponKind::BoltRifle && kind != WeaponKind::Smg &&
      kind != WeaponKind::Shotgun)
    return;
  // A plain muzzle reaches 2.4 units back from xm. Setting the sight 4 back puts its front foot at
  // 2.8, clear of that ring; with the other styles the sight moves closer to the end.
  const double x = k.xm - (k.d.muzzle == MuzzleStyle::Plain ? 4 : 1.5);
  const double y = k.by - k.t * 0.5;
  Polygon(k.Pen(), {{x - 1.6, y + 0.5}, {x - 0.6, y - 2.6}, {x + 0.6, y - 2.6}, {x + 1.2, y + 0.5}});
  k.s.Part(k.darkMetal, Shading::Plate);
}

void BuildWeapon(Kit& k) {
  // The order of these calls is the stacking order. Everything before BodyOutline is partly hidden
  // by the receiver, and many parts rely on that to conceal their inner ends; everything after it
  // lies on top. When adding a part, pick its place by what it should cover.
  Bipod(k);
  Stock(k);
  LauncherRear(k);
  CarryHandle(k);
  Fins(k);
  Hump(k);
  Tank(k, TankPlace::Under);
  Magazine(k);
  Grip(k);
  TriggerGuard(k);
  ShotgunTube(k);
  Barrels(k);
  FrontGrip(k);
  Handguard(k);
  Pump(k);
  FrontSight(k);
  Coils(k);
  Rocket(k);
  GrenadeTip(k);
  Muzzle(k);
  Drill(k);
  Prongs(k);
  TopRail(k);
  BodyOutline(k);
  BodyDetails(k);
  Vents(k);
  Cylinder(k);
  Hammer(k);
  BoltHandle(k);
  Scope(k);
  Tank(k, TankPlace::Top);
  Flame(k);
}

// Trim that comes with the tier within its group of 101: a polished rail, rivets, an inlaid
// stripe of the finish's metal, then engraving; each adds to the ones before.
void Trim(Kit& k, int trim, const WeaponFinish& finish) {
  // Runs after BuildWeapon, so the trim lies over the finished weapon. Positions are shares of the
  // receiver and the small sizes have lower limits, so thin bodies still show them.
  if (trim <= 0) return;
  const double L = k.L, H = k.H, top = k.top, bottom = k.bottom;
  cairo_t* p = k.Pen();
  LineBetween(k, {L * 0.06, top + 0.45}, {L * 0.94, top + 0.45}, Hex(0xffffff, 0.8), 0.9);
  if (trim >= 2) {
    for (double f : {0.2, 0.5, 0.8}) {
      Circle(p, L * f, top + H * 0.32, std::max(0.45, H * 0.07));
      k.s.Detail(Lighter(k.metal.light, 0.4));
    }
  }
  if (trim >= 3) {
    RoundedRect(p, L * 0.1, top + H * 0.46, L * 0.8, std::max(0.6, H * 0.09), 0.4);
    // The inlay uses the finish's light metal at level 3 but turns gold at level 4, whatever the
    // finish.
    k.s.Detail(trim >= 4 ? Hex(0xffd84a) : Lighter(finish.metal.light, 0.2));
  }
  if (trim >= 4) {
    for (int i = 0; i < 3; ++i) {
      const double x = L * (0.28 + i * 0.18);
      cairo_move_to(p, x, bottom - H * 0.2);
      cairo_curve_to(p, x + H * 0.2, bottom - H * 0.45, x + H * 0.45, bottom - H * 0.05, x + H * 0.6, bottom - H * 0.3);
      k.s.Line(Hex(0xffe070, 0.85), 0.45);
    }
    // The star has the same centre as the middle rivet and is drawn later, so at the top level it
    // takes that rivet's place.
    Star(p, L * 0.5, top + H * 0.32, 5, std::max(0.9, H * 0.16), std::max(0.4, H * 0.07));
    k.s.Detail(Hex(0xfff2a0));
  }
}

// The high finishes shine: rays of their own colour behind the weapon.
void Rays(cairo_t* cr, Colour halo, double size) {
  const double c = size / 2, r = size * 0.5;
  for (int i = 0; i < 12; ++i) {
    // Each ray spans 6 degrees to either side of its axis and the axes are 30 degrees apart, which
    // leaves gaps of 18 degrees. All twelve go into one path and share a single gradient fill.
    const double a = i * std::numbers::pi / 6, w = std::numbers::pi / 30;
    cairo_move_to(cr, c, c);
    cairo_line_to(cr, c + r * std::cos(a - w), c + r * std::sin(a - w));
    cairo_line_to(cr, c + r * std::cos(a + w), c + r * std::sin(a + w));
    cairo_close_path(cr);
  }
  cairo_pattern_t* p = cairo_pattern_create_radial(c, c, 0, c, c, r);
  AddStop(p, 0.0, WithAlpha(halo, 0.55));
  AddStop(p, 1.0, WithAlpha(halo, 0));
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

// The share of a square that the weapon covers when drawn in a box of this share of its side.
double Coverage(const Sticker& sticker, double boxWidth, double boxHeight) {
  // Only opacity matters for the measurement, so an alpha-only surface will do. The sticker is
  // drawn centred, as in the final picture, with an outline of one mask pixel.
  cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, kCoverageSide, kCoverageSide);
  cairo_t* cr = cairo_create(mask);
  const double w = boxWidth * kCoverageSide, h = boxHeight * kCoverageSide;
  sticker.Draw(cr, (kCoverageSide - w) / 2, (kCoverageSide - h) / 2, w, h, 1);
  cairo_destroy(cr);
  // Cairo requires pending drawing to be flushed before the pixels are read directly.
  cairo_surface_flush(mask);
  const unsigned char* data = cairo_image_surface_get_data(mask);
  // Rows may be padded, so they are stepped by the stride and not by the width.
  const int stride = cairo_image_surface_get_stride(mask);
  int covered = 0;
  // A pixel counts once it is more than about half opaque. With 256 such pixels the result is 256
  // / 1024 = 0.25.
  for (int y = 0; y < kCoverageSide; ++y)
    for (int x = 0; x < kCoverageSide; ++x) covered += data[y * stride + x] > 128;
  cairo_surface_destroy(mask);
  return covered / static_cast<double>(kCoverageSide * kCoverageSide);
}

void Halo(cairo_t* cr, Colour halo, double size) {
  // The first finish has a halo alpha of 0 and leaves the background as it was.
  if (halo.a <= 0) return;
  cairo_pattern_t* p = cairo_pattern_create_radial(size / 2, size / 2, 0, size / 2, size / 2, size * 0.5);
  AddStop(p, 0.0, halo);
  // The glow keeps 45% of its strength at 0.6 of the radius and reaches zero at the edge of the
  // square. Painting the whole surface is fine, because the gradient continues its last,
  // transparent stop outside the circle.
  AddStop(p, 0.6, WithAlpha(halo, halo.a * 0.45));
  AddStop(p, 1.0, WithAlpha(halo, 0));
  cairo_set_source(cr, p);
  cairo_paint(cr);
  cairo_pattern_destroy(p);
}

void Sparkles(cairo_t* cr, int design, double size) {
  constexpr std::array<Point, 5> kSpots = {{{0.22, 0.3}, {0.72, 0.26}, {0.5, 0.7}, {0.86, 0.62}, {0.33, 0.62}}};
  for (size_t i = 0; i < kSpots.size(); ++i) {
    // The shift comes from the design number, not from chance, so an icon looks the same on each
    // repaint. For design 3 and spot 1 it is (21 + 13) % 10 = 4, or 0.04, which moves the spot
    // from (0.72, 0.26) to (0.71, 0.27).
    const double jitter = ((design * 7 + static_cast<int>(i) * 13) % 10) / 100.0;
    const double x = (kSpots[i].x + jitter - 0.05) * size, y = (kSpots[i].y - jitter + 0.05) * size;
    const double r = size * (i % 2 == 0 ? 0.07 : 0.045);
    cairo_pattern_t* glow = cairo_pattern_create_radial(x, y, 0, x, y, r * 1.2);
    AddStop(glow, 0, Hex(0xffffff, 0.55));
    AddStop(glow, 1, Hex(0xffffff, 0));
    cairo_set_source(cr, glow);
    Circle(cr, x, y, r * 1.2);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
    Sparkle(cr, x, y, r);
    SetSource(cr, Hex(0xffffff, 0.95));
    cairo_fill(cr);
  }
}

}  // namespace

TierLook LookForTier(int tier) {
  const int last = kWeaponTierCount - 1;
  const double t = std::clamp(tier, 0, last) / static_cast<double>(last);
  TierLook look;
  // Steep at first, so the first merges already show a bigger weapon.
  look.share = 0.56 + 0.4 * std::sqrt(t);
  // The remainder of a negative number is negative in C++, so the count is added and the remainder
  // taken again. With 101 designs, tier -1 becomes 100.
  const int local = ((tier % kWeaponDesignCount) + kWeaponDesignCount) % kWeaponDesignCount;
  look.trim = local >= 80 ? 4 : local >= 50 ? 3 : local >= 25 ? 2 : local >= 8 ? 1 : 0;
  // From the bronze finish on, every weapon wears at least the rail.
  if (tier >= kWeaponDesignCount) look.trim = std::max(look.trim, 1);
  return look;
}

void WeaponPainter::PaintTier(cairo_t* cr, int tier, double size) {
  // With 101 designs, tier 205 gives 205 % 101 = 3 and 205 / 101 = 2: the fourth design in the
  // third finish. The look is worked out from the full tier, so size keeps growing across groups.
  Paint(cr, DesignWeapon(tier % kWeaponDesignCount), FinishForGroup(tier / kWeaponDesignCount), size,
        LookForTier(tier));
}

void WeaponPainter::Paint(cairo_t* cr, const WeaponDesign& design, const WeaponFinish& finish, double size,
                          const TierLook& look) {
  Sticker sticker;
  // The sticker is built completely before anything reaches cr, since its size on the icon depends
  // on the extent of the finished weapon, trim included.
  Kit kit(design, finish, sticker);
  BuildWeapon(kit);
  Trim(kit, look.trim, finish);
  // Rays need a halo alpha of at least 0.6, which the fourth and fifth finishes reach with 0.6 and
  // 0.65 while the third stops at 0.55. They go under the halo and the weapon.
  if (finish.halo.a >= 0.6) Rays(cr, finish.halo, size);
  Halo(cr, finish.halo, size);
  const double margin = size * 0.05;
  // The outline follows the icon size but never drops below 1.2: a size of 100 gives 2.2, while a
  // size of 50 would give 1.1 and is raised.
  const double outline = std::max(1.2, size * 0.022);
  // Sized by the area the weapon covers, not by its longer side: a long rifle and a stubby pistol
  // of one share look equally big, and the share grows with the tier.
  const Bounds& b = sticker.Extent();
  const double room = size - 2 * margin;
  // This full box is what remains if the sticker is empty or has no width or height, which also
  // avoids dividing by zero below.
  double w = room, h = room;
  if (!b.empty && b.Width() > 0 && b.Height() > 0) {
    // First the largest size that fits the room with the proportions kept. It gives a known
    // starting box, and Coverage then measures how much of the square the weapon fills at that
    // size.
    const double fit = std::min(room / b.Width(), room / b.Height());
    w = b.Width() * fit;
    h = b.Height() * fit;
    const double covered = Coverage(sticker, w / size, h / size);
    if (covered > 0) {
      // Area grows with the square of the length, hence the root. With a share of 0.8 the target
      // is 0.3 * 0.64 = 0.192; a weapon covering 0.3 is scaled by sqrt(0.64) = 0.8.
      const double grow = std::sqrt(kCoverageAtFullShare * look.share * look.share / covered);
      w = std::min(room, w * grow);
      h = std::min(room, h * grow);
      // After the first fit one side already fills the room, so a factor above 1 is cut off on
      // that side and keep falls back to fit. This step can therefore shrink a weapon but not
      // enlarge it, and taking the smaller ratio prevents stretching.
      const double keep = std::min(w / b.Width(), h / b.Height());  // the weapon's own proportions
      // The box gets room for the outline on both sides, then is limited again so that the margin
      // stays free.
      w = b.Width() * keep + 2 * outline;
      h = b.Height() * keep + 2 * outline;
      w = std::min(w, room);
      h = std::min(h, room);
    }
  }
  sticker.Draw(cr, (size - w) / 2, (size - h) / 2, w, h, outline);
  // Sparkles come last so that they shine over the weapon, and they take the design's number so
  // that their places differ between designs.
  if (finish.sparkles) Sparkles(cr, design.design, size);
}

}  // namespace desktop
