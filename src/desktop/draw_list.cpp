/*
 * Stores textured quads and fans as data that can be compared and drawn again within any area. The
 * inputs of an item come first; Seal then derives its bounds, texture tag, exactness and digest,
 * and a later change to an input needs a new Seal. SameAs relies on the digest and tag, Replay on
 * the exactness. Replay sets the clip, colour and texture modes for itself, because they are SDL
 * state that other items change too, and leaves them set.
 */
#include "desktop/draw_list.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "desktop/texture_tag.h"

namespace desktop {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Mixes in one byte at a time, xor before multiply as in FNV-1a, so the order of the Add calls
// affects the result.
class Digest {
 public:
  template <typename T>
  void Add(const T& value) {
    unsigned char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    for (unsigned char b : bytes) hash_ = (hash_ ^ b) * 1099511628211ull;
  }
  // These overloads are chosen over the template for SDL's structs and feed them field by field.
  void Add(const SDL_Rect& r) { Add(r.x), Add(r.y), Add(r.w), Add(r.h); }
  void Add(const SDL_FRect& r) { Add(r.x), Add(r.y), Add(r.w), Add(r.h); }
  void Add(const SDL_FPoint& p) { Add(p.x), Add(p.y); }
  void Add(const SDL_Color& c) { Add(c.r), Add(c.g), Add(c.b), Add(c.a); }
  uint64_t value() const { return hash_; }

 private:
  uint64_t hash_ = 14695981039346656037ull;
};

// The box starts inside out, so the first Take sets all four sides. Pixels needs at least one Take
// before it, because infinity has no int value.
struct Extent {
  float minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
  void Take(float x, float y) {
    minX = std::min(minX, x), maxX = std::max(maxX, x);
    minY = std::min(minY, y), maxY = std::max(maxY, y);
  }
  // Whole pixels around it, one more on each side for filtering and rounding.
  SDL_Rect Pixels() const {
    // For x from 10.2 to 20.5, the left edge is 10 - 1 = 9 and the right is 21 + 1 = 22, giving a
    // width of 13.
    const int x0 = static_cast<int>(std::floor(minX)) - 1, y0 = static_cast<int>(std::floor(minY)) - 1;
    return {x0, y0, static_cast<int>(std::ceil(maxX)) + 1 - x0, static_cast<int>(std::ceil(maxY)) + 1 - y0};
  }
};

// The quad turned about its centre both ways, so the bounds hold whichever way the backend turns.
Extent CopyExtent(const DrawItem& item) {
  Extent e;
  const SDL_FRect& d = item.dst;
  if (item.angle == 0) {
    e.Take(d.x, d.y);
    e.Take(d.x + d.w, d.y + d.h);
    return e;
  }
  const double a = item.angle * kPi / 180, c = std::cos(a), s = std::sin(a);
  // The item's centre is relative to the corner of `dst`, so it is moved into screen coordinates
  // first.
  const double cx = d.x + item.centre.x, cy = d.y + item.centre.y;
  for (const SDL_FPoint p : {SDL_FPoint{d.x, d.y}, SDL_FPoint{d.x + d.w, d.y}, SDL_FPoint{d.x, d.y + d.h},
                             SDL_FPoint{d.x + d.w, d.y + d.h}}) {
    const double dx = p.x - cx, dy = p.y - cy;
    // Reversing a turn flips only the sine terms: at 90 degrees, a corner 10 to the right of the
    // centre lands both 10 below and 10 above it.
    for (const double sign : {1.0, -1.0})
      e.Take(static_cast<float>(cx + dx * c - dy * s * sign), static_cast<float>(cy + dx * s * sign + dy * c));
  }
  return e;
}

bool SameRect(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }
bool SameRect(const SDL_FRect& a, const SDL_FRect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }
bool SamePoint(const SDL_FPoint& a, const SDL_FPoint& b) { return a.x == b.x && a.y == b.y; }
bool SameColour(const SDL_Color& a, const SDL_Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

bool Whole(float v) { return v == std::floor(v); }

// Sampled at texel centres only, a copy looks the same filtered or not; a software rasteriser
// spends half as long on it unfiltered, and on an opaque one unblended.
bool PixelForPixel(const DrawItem& item) {
  if (item.kind != DrawItem::Kind::Copy || item.angle != 0 || !Whole(item.dst.x) || !Whole(item.dst.y)) return false;
  int w = 0, h = 0;
  if (item.hasSource) {
    w = item.source.w, h = item.source.h;
  } else if (SDL_QueryTexture(item.texture, nullptr, nullptr, &w, &h) != 0) {
    return false;
  }
  // Source and target sizes must match: a 32x32 source drawn 32 wide and 32 high passes, but at 33
  // wide it needs filtering.
  return item.dst.w == static_cast<float>(w) && item.dst.h == static_cast<float>(h);
}

// A mode is set only where it differs from the current one; if the query fails, that mode is left
// as it is.
void UseModes(SDL_Texture* texture, SDL_ScaleMode scale, SDL_BlendMode blend) {
  SDL_ScaleMode hasScale;
  if (SDL_GetTextureScaleMode(texture, &hasScale) == 0 && hasScale != scale) SDL_SetTextureScaleMode(texture, scale);
  SDL_BlendMode hasBlend;
  if (SDL_GetTextureBlendMode(texture, &hasBlend) == 0 && hasBlend != blend) SDL_SetTextureBlendMode(texture, blend);
}

}  // namespace

bool DrawItem::Seal() {
  Extent e;
  if (kind == Kind::Copy) {
    e = CopyExtent(*this);
  } else {
    for (const SDL_Vertex& v : fan) e.Take(v.position.x, v.position.y);
  }
  const SDL_Rect touched = e.Pixels();
  // An item wholly outside its clip stops here, with tag, exactness and digest not filled in, so
  // it should not be compared or replayed.
  if (!SDL_IntersectRect(&touched, &clip, &bounds)) return false;
  // The tag must be set before hashing, since the digest includes it.
  textureTag = TextureTag(texture);
  exact = PixelForPixel(*this);
  Digest d;
  d.Add(kind);
  d.Add(texture);
  d.Add(textureTag);
  d.Add(colour);
  d.Add(hasSource);
  // An unused source is left out here just as SameAs ignores it; otherwise leftover values would
  // make equal items differ.
  if (hasSource) d.Add(source);
  d.Add(dst);
  d.Add(angle);
  d.Add(centre);
  d.Add(flip);
  d.Add(clip);
  for (const SDL_Vertex& v : fan) {
    d.Add(v.position);
    d.Add(v.color);
    d.Add(v.tex_coord);
  }
  digest = d.value();
  return true;
}

bool DrawItem::SameAs(const DrawItem& o) const {
  // The digest is compared by bytes, so 0.0 and -0.0 count as different although the field tests
  // below would call them equal. That costs a needless redraw but misses no change.
  if (digest != o.digest || kind != o.kind || texture != o.texture || textureTag != o.textureTag ||
      !SameColour(colour, o.colour) || hasSource != o.hasSource || (hasSource && !SameRect(source, o.source)) ||
      !SameRect(dst, o.dst) || angle != o.angle || !SamePoint(centre, o.centre) || flip != o.flip ||
      !SameRect(clip, o.clip) || fan.size() != o.fan.size())
    return false;
  for (size_t i = 0; i < fan.size(); ++i) {
    const SDL_Vertex &a = fan[i], &b = o.fan[i];
    if (!SamePoint(a.position, b.position) || !SameColour(a.color, b.color) || !SamePoint(a.tex_coord, b.tex_coord))
      return false;
  }
  return true;
}

bool DrawItem::Covers(const SDL_Rect& area) const {
  // Turned quads and fans are never claimed to cover an area, even when they do.
  if (!opaque || kind != Kind::Copy || angle != 0) return false;
  SDL_Rect inside;
  // The clip must contain the whole area: a partial overlap gives a smaller intersection and fails
  // the comparison.
  if (!SDL_IntersectRect(&clip, &area, &inside) || !SameRect(inside, area)) return false;
  // A pixel is drawn when its centre lies inside the quad.
  return dst.x <= static_cast<float>(area.x) && dst.y <= static_cast<float>(area.y) &&
         dst.x + dst.w >= static_cast<float>(area.x + area.w) && dst.y + dst.h >= static_cast<float>(area.y + area.h);
}

void DrawItem::Replay(SDL_Renderer* renderer, const SDL_Rect& area) const {
  SDL_Rect limit;
  if (!SDL_IntersectRect(&clip, &area, &limit)) return;
  SDL_RenderSetClipRect(renderer, &limit);
  SDL_SetTextureColorMod(texture, colour.r, colour.g, colour.b);
  SDL_SetTextureAlphaMod(texture, colour.a);
  // An exact copy needs no filtering, and an opaque one no blending. A fan is blended even when
  // marked opaque.
  UseModes(texture, exact ? SDL_ScaleModeNearest : SDL_ScaleModeLinear,
           opaque && kind == Kind::Copy ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  if (kind == Kind::Copy) {
    SDL_RenderCopyExF(renderer, texture, hasSource ? &source : nullptr, &dst, angle, &centre, flip);
    return;
  }
  std::vector<int> indices;
  // Five vertices give the triangles 0-1-2, 0-2-3 and 0-3-4. Nothing links the last border point
  // to the first, so a closed fan must repeat its first border point at the end.
  for (int i = 1; i + 1 < static_cast<int>(fan.size()); ++i) indices.insert(indices.end(), {0, i, i + 1});
  SDL_RenderGeometry(renderer, texture, fan.data(), static_cast<int>(fan.size()), indices.data(),
                     static_cast<int>(indices.size()));
}

}  // namespace desktop
