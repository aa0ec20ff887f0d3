#include "desktop/frame_compositor.h"

#include <algorithm>
#include <string_view>

#include "desktop/damage.h"

namespace desktop {

namespace {

constexpr size_t kMostAreas = 48;
// Past this share of the screen one whole redraw costs less than many pieces.
constexpr double kWholeShare = 0.6;

SDL_Texture* MakeTarget(SDL_Renderer* renderer, int width, int height) {
  SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
  if (!t) return nullptr;
  // Without blending, the copy to the output replaces old pixels instead of mixing with them.
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);  // copied pixel for pixel: one tap is enough
  return t;
}

void FillBlack(SDL_Renderer* renderer, const SDL_Rect& area) {
  // Replaces any clip left by an earlier area, which could cut this fill short.
  SDL_RenderSetClipRect(renderer, &area);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderFillRect(renderer, &area);
}
}  // namespace

FrameCompositor::Clipping FrameCompositor::ClippingOf(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  // An unknown renderer counts as Loose: whole redraws cost more but do not depend on exact
  // clipping.
  if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name) return Clipping::Loose;
  return std::string_view(info.name) == "software" ? Clipping::Loose : Clipping::Exact;
}

FrameCompositor::~FrameCompositor() {
  if (picture_) SDL_DestroyTexture(picture_);
}

bool FrameCompositor::Fit(int width, int height) {
  if (direct_) return false;
  if ((picture_ || intoOutput_) && width == width_ && height == height_) return true;
  if (picture_) SDL_DestroyTexture(picture_);
  picture_ = nullptr;
  width_ = width, height_ = height;
  whole_ = true;
  if (intoOutput_) return true;
  picture_ = SDL_RenderTargetSupported(renderer_) ? MakeTarget(renderer_, width, height) : nullptr;
  // Once making the texture fails, direct_ stays set and later calls return at the top without
  // trying again.
  direct_ = picture_ == nullptr;
  return !direct_;
}

void FrameCompositor::DrawIntoPicture() {
  if (!intoOutput_) return;
  intoOutput_ = false;
  whole_ = true;
  width_ = height_ = 0;  // the next update makes the picture
}

void FrameCompositor::DrawIntoOutput() {
  if (direct_ || intoOutput_) return;
  intoOutput_ = true;
  if (picture_) SDL_DestroyTexture(picture_);
  picture_ = nullptr;
}

bool FrameCompositor::Update(DrawList items, int width, int height) {
  stats_ = {};
  changed_.clear();
  fence_.BeginFrame();
  if (!Fit(width, height)) {
    const SDL_Rect all{0, 0, width, height};
    changed_.assign(1, all);
    Redraw(items, changed_);
    SDL_RenderSetClipRect(renderer_, nullptr);
    stats_.areas = 1, stats_.pixels = static_cast<long long>(width) * height;
    return true;
  }
  changed_ = Areas(Compare(shown_, items));
  if (!changed_.empty()) {
    SDL_SetRenderTarget(renderer_, picture_);  // null when drawing into the output
    Redraw(items, changed_);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderTarget(renderer_, nullptr);
  }
  shown_ = std::move(items);
  whole_ = false;
  stats_.areas = static_cast<int>(changed_.size());
  for (const SDL_Rect& a : changed_) stats_.pixels += static_cast<long long>(a.w) * a.h;
  return !changed_.empty();
}

void FrameCompositor::Show() {
  if (!picture_) return;
  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_RenderCopy(renderer_, picture_, nullptr, nullptr);
}

std::vector<SDL_Rect> FrameCompositor::Areas(std::vector<SDL_Rect> changed) const {
  const SDL_Rect screen{0, 0, width_, height_};
  // whole_ forces a full redraw even when the lists are equal, as after a resize; Loose widens a
  // change to the full screen but still lets an unchanged frame draw nothing.
  if (whole_ || (clipping_ == Clipping::Loose && !changed.empty())) return {screen};
  std::vector<SDL_Rect> areas = Gather(std::move(changed), kMostAreas);
  long long pixels = 0;
  for (SDL_Rect& a : areas) {
    SDL_Rect inside;
    // An area wholly off screen becomes an empty rectangle, adds no pixels and is erased below.
    a = SDL_IntersectRect(&a, &screen, &inside) ? inside : SDL_Rect{};
    pixels += static_cast<long long>(a.w) * a.h;
  }
  std::erase_if(areas, [](const SDL_Rect& a) { return a.w <= 0 || a.h <= 0; });
  // On a 720 x 1280 picture the limit is 552,960 pixels; areas adding up to more become one full
  // redraw.
  if (static_cast<double>(pixels) > kWholeShare * width_ * height_) return {screen};
  return areas;
}

// Each area starts at the topmost item that paints all of it opaque (a full-screen background,
// mostly): what lies under it would be painted over, and a software rasteriser pays for every layer.
// The areas never overlap, so each item is drawn once into every area it touches before the next
// item: the picture is the same as area by area, and the textures change no more often than in one
// whole redraw, which keeps the rasteriser's queue short.
void FrameCompositor::Redraw(const DrawList& items, const std::vector<SDL_Rect>& areas) {
  std::vector<size_t> first(areas.size());
  size_t lowest = items.size();
  for (size_t a = 0; a < areas.size(); ++a) {
    size_t i = items.size();
    while (i > 0 && !items[i - 1].Covers(areas[a])) --i;
    if (i == 0)
      FillBlack(renderer_, areas[a]);
    else
      --i;
    first[a] = i;
    lowest = std::min(lowest, i);
  }
  for (size_t i = lowest; i < items.size(); ++i) {
    const DrawItem& item = items[i];
    for (size_t a = 0; a < areas.size(); ++a) {
      if (i < first[a] || !SDL_HasIntersection(&item.bounds, &areas[a])) continue;
      Replay(item, areas[a]);
      ++stats_.draws;
    }
  }
}

void FrameCompositor::Replay(const DrawItem& item, const SDL_Rect& area) {
  fence_.BeforeDraw(item.texture);
  item.Replay(renderer_, area);
}

}  // namespace desktop
