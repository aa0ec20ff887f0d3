/*
 * Walks the scene tree once per update and turns it into a flat list of draw items, which the
 * compositor compares and paints. Update resets the caches' frame state and the clip stack,
 * DrawNode recurses with the inherited alpha, and DrawImage, DrawRadial and DrawText each build
 * items that end in Add. The top of the clip stack is shared state: Culled tests against it and
 * Add copies it into the item. Cache sweeps come last, after the compositor has used the list.
 */
#include "desktop/scene_renderer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/game_object.h"
#include "engine/pixel_images.h"

namespace desktop {

namespace {

constexpr double kPi = 3.14159265358979323846;
// An alpha this small rounds to byte 0 (255 / 512 is 0.498), so whatever is skipped for it could
// not have shown.
constexpr float kInvisible = 1.f / 512;
constexpr double kEvictEvery = 1;  // seconds between cache sweeps
constexpr double kSpriteIdleSeconds = 30;
constexpr double kTextIdleSeconds = 5;

uint8_t Byte(float v) { return static_cast<uint8_t>(std::lround(engine::Clamp01(v) * 255)); }

// A canvas rectangle with negative sides (a mirrored scale) made positive.
engine::Rect Normalized(engine::Rect r) {
  // The far edge becomes the origin: x 10 with width -4 turns into x 6 with width 4, the same
  // area.
  if (r.width < 0) r = {r.x + r.width, r.y, -r.width, r.height};
  if (r.height < 0) r = {r.x, r.y + r.height, r.width, -r.height};
  return r;
}

// With y growing downwards, positive degrees turn clockwise on screen: a point just right of the
// centre lands below it at 90 degrees. This agrees with SDL's own angles.
SDL_FPoint Rotate(SDL_FPoint p, SDL_FPoint centre, double degrees) {
  if (degrees == 0) return p;
  const double a = degrees * kPi / 180, c = std::cos(a), s = std::sin(a);
  const double dx = p.x - centre.x, dy = p.y - centre.y;
  return {static_cast<float>(centre.x + dx * c - dy * s), static_cast<float>(centre.y + dx * s + dy * c)};
}

// The point on the border of the unit square seen from its centre at `turn` (0..1) of a full
// circle, starting at the top and going clockwise on screen.
SDL_FPoint SquareBorder(double turn) {
  // The direction is stretched until its longer component is 0.5, which puts it on the border. A
  // turn of 0.125 points at 45 degrees and gives the top right corner (1, 0); 0.25 gives (1, 0.5).
  const double a = turn * 2 * kPi;
  const double dx = std::sin(a), dy = -std::cos(a);
  const double t = 0.5 / std::max(std::abs(dx), std::abs(dy));
  return {static_cast<float>(0.5 + dx * t), static_cast<float>(0.5 + dy * t)};
}

}  // namespace

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, FontSet& fonts)
    : renderer_(renderer),
      sprites_(renderer),
      pixels_(renderer),
      texts_(renderer, fonts),
      compositor_(renderer, FrameCompositor::ClippingOf(renderer)) {}

bool SceneRenderer::Update(const engine::Scene& scene, const Letterbox& box, double now) {
  box_ = box;
  stats_ = {};
  items_.clear();
  // A negative budget means no limit, so the first frame comes out with all its art instead of
  // filling in over several frames.
  sprites_.BeginFrame(now, firstFrame_ ? -1 : paintBudgetMs_);
  texts_.BeginFrame(now);
  const engine::Rect v = box.viewport();
  // The viewport is the bottom of the clip stack and stays there for the whole walk, so
  // clips_.back() has a value and nothing is drawn over the letterbox bars.
  clips_.assign(1, SDL_Rect{static_cast<int>(std::lround(v.x)), static_cast<int>(std::lround(v.y)),
                            static_cast<int>(std::lround(v.width)), static_cast<int>(std::lround(v.height))});
  for (const auto& root : scene.roots()) DrawNode(*root, 1);
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  const bool changed = compositor_.Update(std::move(items_), width, height);
  // The list was moved from; a fresh one puts the member back into a known state.
  items_ = DrawList();
  firstFrame_ = false;
  if (now - lastEvict_ >= kEvictEvery) {
    sprites_.Evict(kSpriteIdleSeconds);
    pixels_.Prune();
    texts_.Evict(kTextIdleSeconds);
    lastEvict_ = now;
  }
  return changed;
}

void SceneRenderer::Draw(const engine::Scene& scene, const Letterbox& box, double now) {
  Update(scene, box, now);
  Show();
}

// Takes the clip in force at this moment, so it must run before the matching PopClip. Items whose
// Seal returns false are left out of the list.
void SceneRenderer::Add(DrawItem item) {
  item.clip = clips_.back();
  if (item.Seal()) items_.push_back(std::move(item));
}

// Draws the object's own components first and its children after, so children lie on top. Alpha
// multiplies on the way down: a group of 0.5 inside another of 0.5 draws at 0.25. An inactive or
// invisible object ends the walk for its whole subtree.
void SceneRenderer::DrawNode(const engine::GameObject& o, float alpha) {
  if (!o.activeSelf()) return;
  if (auto* g = o.GetComponent<engine::CanvasGroup>(); g && g->enabled()) alpha *= g->alpha;
  if (alpha <= kInvisible) return;
  for (const auto& c : o.components()) {
    if (auto* image = dynamic_cast<const engine::Image*>(c.get()); image && image->enabled())
      DrawImage(*image, alpha);
    else if (auto* text = dynamic_cast<const engine::Text*>(c.get()); text && text->enabled())
      DrawText(*text, alpha);
  }
  const auto* mask = o.GetComponent<engine::RectMask>();
  const bool masked = mask && mask->enabled();
  // The mask clips the children but not the object's own image, drawn above. When nothing of the
  // mask is visible PushClip has pushed nothing, so returning without PopClip keeps the stack
  // balanced.
  if (masked && !PushClip(o.transform().DrawRect())) return;
  for (int i = 0; i < o.childCount(); ++i) DrawNode(*o.GetChild(i), alpha);
  if (masked) PopClip();
}

bool SceneRenderer::Culled(const SDL_FRect& dst, double angle) const {
  float minX = dst.x, minY = dst.y, maxX = dst.x + dst.w, maxY = dst.y + dst.h;
  if (angle != 0) {
    // Bounds of the rectangle turned about its centre by any angle.
    const float r = std::hypot(dst.w, dst.h);
    const float cx = dst.x + dst.w / 2, cy = dst.y + dst.h / 2;
    minX = cx - r, maxX = cx + r, minY = cy - r, maxY = cy + r;
  }
  const SDL_Rect& clip = clips_.back();
  // A rectangle that merely touches the clip's edge shares no pixel with it and counts as outside.
  return maxX <= static_cast<float>(clip.x) || maxY <= static_cast<float>(clip.y) ||
         minX >= static_cast<float>(clip.x + clip.w) || minY >= static_cast<float>(clip.y + clip.h);
}

void SceneRenderer::DrawImage(const engine::Image& image, float alpha) {
  const float a = image.color.a * alpha;
  if (a <= kInvisible) return;
  const engine::RectTransform& t = image.gameObject()->transform();
  const engine::Rect raw = t.DrawRect();
  if (raw.width == 0 || raw.height == 0) return;
  // The mirroring must be read from the raw rectangle, because Normalized removes the signs.
  const bool flipX = raw.width < 0, flipY = raw.height < 0;
  const engine::Rect s = box_.ToScreen(Normalized(raw));
  const SDL_FRect dst{s.x, s.y, s.width, s.height};
  const double angle = -t.WorldRotation();
  // Culling comes before the texture lookup, so images out of view neither cost painting time nor
  // keep their textures from going idle.
  if (Culled(dst, angle)) return;
  SDL_Texture* texture = image.sprite.empty()                               ? sprites_.White()
                         : engine::PixelImages::IsPixelSprite(image.sprite) ? pixels_.Get(image.sprite)
                                                                            : sprites_.Get(image.sprite, dst.w, dst.h);
  // Also the case for a new sprite once this frame's paint budget is spent; a later update tries
  // again.
  if (!texture) return;
  ++stats_.images;
  DrawItem item;
  item.texture = texture;
  item.colour = {Byte(image.color.r), Byte(image.color.g), Byte(image.color.b), Byte(a)};
  item.dst = dst;
  item.angle = angle;
  // Needs both a full alpha byte and a texture without see-through pixels. An alpha of 0.999 still
  // rounds to 255 and passes.
  item.opaque = item.colour.a == 255 && sprites_.Opaque(texture);
  const SDL_RendererFlip flip =
      static_cast<SDL_RendererFlip>((flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0));
  item.flip = flip;
  // The pivot counts from the bottom left, SDL's centre from the top left of dst, hence 1 - y; a
  // flipped axis reverses that. A pivot of (0.25, 0) on a 100 by 40 image gives (25, 40), or (75,
  // 40) when mirrored in x.
  item.centre = {(flipX ? 1 - t.pivot.x : t.pivot.x) * dst.w, (flipY ? t.pivot.y : 1 - t.pivot.y) * dst.h};
  const float fill = engine::Clamp01(image.fillAmount);
  using Fill = engine::Image::FillMethod;
  if (image.fillMethod == Fill::None || fill >= 1) {
    Add(std::move(item));
    return;
  }
  if (fill <= 0) return;
  int tw = 0, th = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
  if (image.fillMethod == Fill::Horizontal) {
    // From the left edge.
    item.hasSource = true;
    // At least one texel column, since a tiny fill would otherwise round to an empty source. A
    // fill of 0.25 takes 16 columns of a 64-wide texture and a quarter of the width on screen.
    item.source = {0, 0, std::max(1, static_cast<int>(std::lround(tw * fill))), th};
    item.dst = {dst.x, dst.y, dst.w * fill, dst.h};
    Add(std::move(item));
  } else if (image.fillMethod == Fill::Vertical) {
    // From the bottom edge.
    const int srcH = std::max(1, static_cast<int>(std::lround(th * fill)));
    item.hasSource = true;
    item.source = {0, th - srcH, tw, srcH};
    const float cut = dst.h * (1 - fill);
    item.dst = {dst.x, dst.y + cut, dst.w, dst.h - cut};
    // The centre is measured from the top of dst, which has just moved down by the cut; taking it
    // off keeps the turning point where it was. At height 40 and fill 0.25 the cut is 30, and a
    // centre of 20 becomes -10.
    item.centre.y -= cut;
    Add(std::move(item));
  } else {
    DrawRadial(std::move(item), image);
  }
}

// A pie of the picture: a fan of triangles from the centre to the border, starting at the top.
void SceneRenderer::DrawRadial(DrawItem item, const engine::Image& image) {
  const SDL_FRect dst = item.dst;
  const SDL_RendererFlip flip = item.flip;
  const double angle = item.angle;
  const SDL_Color colour = item.colour;
  const SDL_FPoint centre = item.centre;
  const double fill = engine::Clamp01(image.fillAmount);
  // Each corner of the square that the pie has passed needs its own vertex, or a triangle would
  // cut straight across it. A fill of 0.5 gives the turns 0, 0.125, 0.375 and 0.5: three triangles
  // around the centre.
  std::vector<double> turns{0};
  for (double corner : {0.125, 0.375, 0.625, 0.875})
    if (corner < fill) turns.push_back(corner);
  turns.push_back(fill);
  const SDL_FPoint pivot{dst.x + centre.x, dst.y + centre.y};
  auto vertex = [&](SDL_FPoint uv) {
    // Mirroring before the texture point is copied moves the pie to the other side but leaves the
    // picture the right way round. The flips below change the texture point alone.
    if (!image.fillClockwise) uv.x = 1 - uv.x;
    SDL_FPoint tex = uv;
    if (flip & SDL_FLIP_HORIZONTAL) tex.x = 1 - tex.x;
    if (flip & SDL_FLIP_VERTICAL) tex.y = 1 - tex.y;
    const SDL_FPoint at = Rotate({dst.x + uv.x * dst.w, dst.y + uv.y * dst.h}, pivot, angle);
    return SDL_Vertex{at, colour, tex};
  };
  item.kind = DrawItem::Kind::Fan;
  item.fan.push_back(vertex({0.5f, 0.5f}));
  for (double turn : turns) item.fan.push_back(vertex(SquareBorder(turn)));
  Add(std::move(item));
}

void SceneRenderer::DrawText(const engine::Text& text, float alpha) {
  const float a = text.color.a * alpha;
  if (a <= kInvisible || text.text.empty()) return;
  const engine::RectTransform& t = text.gameObject()->transform();
  const engine::Rect layoutRect = Normalized(t.WorldRect());
  const engine::Rect drawn = Normalized(t.DrawRect());
  if (drawn.width == 0 || drawn.height == 0) return;
  // The font is rendered at its size on screen: 24 at a canvas scale of 1.5 is 36 pixels. Text
  // that rounds to nothing is skipped.
  const int px = static_cast<int>(std::lround(static_cast<float>(text.fontSize) * box_.scale()));
  if (px < 1) return;
  // Laid out at the unscaled size: a scale tween stretches the texture instead of re-rendering it.
  const int boxW = static_cast<int>(std::lround(layoutRect.width * box_.scale()));
  const int boxH = static_cast<int>(std::lround(layoutRect.height * box_.scale()));
  const engine::Rect s = box_.ToScreen(drawn);
  // How far the drawn rectangle is stretched against the layout: 220 over 200 gives 1.1. An empty
  // layout side counts as unscaled, which avoids dividing by zero.
  const engine::Vec2 scale{layoutRect.width > 0 ? drawn.width / layoutRect.width : 1,
                           layoutRect.height > 0 ? drawn.height / layoutRect.height : 1};
  const double angle = -t.WorldRotation();
  if (Culled({s.x, s.y, s.width, s.height}, angle)) return;
  const TextCache::Block& block = texts_.Get(text, px, boxW, boxH);
  if (!block.texture) return;
  ++stats_.texts;
  const float w = static_cast<float>(block.width) * scale.x, h = static_cast<float>(block.height) * scale.y;
  const int column = AlignmentColumn(text.alignment), row = AlignmentRow(text.alignment);
  // The block is placed inside the drawn rectangle by its alignment: 80 wide in 200 and centred,
  // it starts 60 in.
  float x = column == 0 ? s.x : column == 1 ? s.x + (s.width - w) / 2 : s.x + s.width - w;
  float y = row == 0 ? s.y : row == 1 ? s.y + (s.height - h) / 2 : s.y + s.height - h;
  // Turned or stretched text keeps its fractions, since rounding would make it move in jumps
  // during a tween.
  if (angle == 0 && scale.x == 1 && scale.y == 1) {
    x = std::round(x);  // whole pixels keep glyphs sharp
    y = std::round(y);
  }
  // A block that is not tinted is drawn with white, which leaves the colours in its texture
  // unchanged; the alpha applies either way.
  const engine::Color tint = block.tinted ? text.color : engine::Color::White();
  DrawItem item;
  item.texture = block.texture;
  item.colour = {Byte(tint.r), Byte(tint.g), Byte(tint.b), Byte(a)};
  item.dst = {x, y, w, h};
  item.angle = angle;
  // The rectangle's pivot relative to the block's corner, so the text turns with its rectangle and
  // not about its own middle.
  item.centre = {s.x + t.pivot.x * s.width - x, s.y + (1 - t.pivot.y) * s.height - y};
  Add(std::move(item));
}

// Rounds outwards to whole pixels, so partly covered edge pixels stay: 10.4 to 20.2 becomes 10 to
// 21. Intersecting with the clip below means nested masks can only shrink the area. Returns false,
// with the stack unchanged, when nothing is left.
bool SceneRenderer::PushClip(const engine::Rect& canvasRect) {
  const engine::Rect s = box_.ToScreen(Normalized(canvasRect));
  const int x0 = static_cast<int>(std::floor(s.x)), y0 = static_cast<int>(std::floor(s.y));
  const SDL_Rect want{x0, y0, static_cast<int>(std::ceil(s.x + s.width)) - x0,
                      static_cast<int>(std::ceil(s.y + s.height)) - y0};
  SDL_Rect clip;
  if (!SDL_IntersectRect(&clips_.back(), &want, &clip)) return false;
  clips_.push_back(clip);
  return true;
}

// Call once for each PushClip that returned true; one more would remove the viewport that Add and
// Culled rely on.
void SceneRenderer::PopClip() { clips_.pop_back(); }

}  // namespace desktop
