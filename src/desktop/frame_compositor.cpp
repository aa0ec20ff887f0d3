#include "desktop/frame_compositor.h"

#include <algorithm>
#include <string_view>

#include "desktop/damage.h"

namespace desktop {

namespace {

constexpr size_t kMostAreas = 24;
// Past this share of the screen one whole redraw costs less than many pieces.
constexpr double kWholeShare = 0.6;

SDL_Texture* MakeTarget(SDL_Renderer* renderer, int width, int height) {
  SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
  if (!t) return nullptr;
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);  // copied pixel for pixel: one tap is enough
  return t;
}

void FillBlack(SDL_Renderer* renderer, const SDL_Rect& area) {
  SDL_RenderSetClipRect(renderer, &area);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderFillRect(renderer, &area);
}

bool Touches(const SDL_Rect& r, const std::vector<SDL_Rect>& rects) {
  return std::any_of(rects.begin(), rects.end(), [&r](const SDL_Rect& o) { return SDL_HasIntersection(&r, &o); });
}

}  // namespace

FrameCompositor::Clipping FrameCompositor::ClippingOf(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name) return Clipping::Loose;
  return std::string_view(info.name) == "software" ? Clipping::Loose : Clipping::Exact;
}

FrameCompositor::~FrameCompositor() {
  DropLayer();
  if (picture_) SDL_DestroyTexture(picture_);
}

bool FrameCompositor::Fit(int width, int height) {
  if (direct_) return false;
  if ((picture_ || intoOutput_) && width == width_ && height == height_) return true;
  DropLayer();
  if (picture_) SDL_DestroyTexture(picture_);
  picture_ = nullptr;
  width_ = width, height_ = height;
  whole_ = true;
  if (intoOutput_) return true;
  picture_ = SDL_RenderTargetSupported(renderer_) ? MakeTarget(renderer_, width, height) : nullptr;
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
  if (!Fit(width, height)) {
    const SDL_Rect all{0, 0, width, height};
    changed_.assign(1, all);
    FillBlack(renderer_, all);
    for (const DrawItem& item : items) item.Replay(renderer_, all);
    SDL_RenderSetClipRect(renderer_, nullptr);
    stats_.areas = 1, stats_.pixels = static_cast<long long>(width) * height;
    return true;
  }
  Comparison c = Compare(shown_, items);
  std::vector<int> steady(items.size(), 0);
  if (!whole_)
    for (size_t j = 0; j < items.size(); ++j)
      if (c.previous[j] >= 0) steady[j] = steady_[static_cast<size_t>(c.previous[j])] + 1;
  const std::vector<bool> inLayer = UpdateLayer(items, steady);
  changed_ = Areas(std::move(c.changed));
  if (!changed_.empty()) {
    SDL_SetRenderTarget(renderer_, picture_);  // null when drawing into the output
    for (const SDL_Rect& area : changed_) Redraw(items, inLayer, area);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderTarget(renderer_, nullptr);
  }
  shown_ = std::move(items);
  steady_ = std::move(steady);
  whole_ = false;
  stats_.areas = static_cast<int>(changed_.size());
  for (const SDL_Rect& a : changed_) stats_.pixels += static_cast<long long>(a.w) * a.h;
  stats_.layerItems = layered_.size();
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
  if (whole_ || (clipping_ == Clipping::Loose && !changed.empty())) return {screen};
  std::vector<SDL_Rect> areas = Gather(std::move(changed), kMostAreas);
  long long pixels = 0;
  for (SDL_Rect& a : areas) {
    SDL_Rect inside;
    a = SDL_IntersectRect(&a, &screen, &inside) ? inside : SDL_Rect{};
    pixels += static_cast<long long>(a.w) * a.h;
  }
  std::erase_if(areas, [](const SDL_Rect& a) { return a.w <= 0 || a.h <= 0; });
  if (static_cast<double>(pixels) > kWholeShare * width_ * height_) return {screen};
  return areas;
}

// An item joins the layer once it has stayed alike for a while, unless something that may still
// change is drawn under it: at every pixel the layer's items must come before all others.
std::vector<bool> FrameCompositor::UpdateLayer(const DrawList& items, const std::vector<int>& steady) {
  std::vector<bool> inLayer(items.size(), false);
  std::vector<SDL_Rect> moving;
  DrawList layered;
  for (size_t j = 0; j < items.size(); ++j) {
    if (steady[j] >= kSteadyFrames && !Touches(items[j].bounds, moving)) {
      inLayer[j] = true;
      layered.push_back(items[j]);
    } else {
      moving.push_back(items[j].bounds);
    }
  }
  if (layered.empty()) {
    DropLayer();
    return inLayer;
  }
  std::vector<SDL_Rect> areas;
  if (!layer_) {
    layer_ = MakeTarget(renderer_, width_, height_);
    if (!layer_) return std::vector<bool>(items.size(), false);
    areas.push_back({0, 0, width_, height_});
  } else {
    areas = Gather(Compare(layered_, layered).changed, kMostAreas);
    if (clipping_ == Clipping::Loose && !areas.empty()) areas.assign(1, {0, 0, width_, height_});
  }
  if (!areas.empty()) {
    SDL_SetRenderTarget(renderer_, layer_);
    for (const SDL_Rect& area : areas) {
      stats_.layerPixels += static_cast<long long>(area.w) * area.h;
      FillBlack(renderer_, area);
      for (const DrawItem& item : layered)
        if (SDL_HasIntersection(&item.bounds, &area)) item.Replay(renderer_, area);
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderTarget(renderer_, nullptr);
  }
  layered_ = std::move(layered);
  return inLayer;
}

void FrameCompositor::Redraw(const DrawList& items, const std::vector<bool>& inLayer, const SDL_Rect& area) {
  if (layer_) {
    SDL_RenderSetClipRect(renderer_, &area);
    SDL_RenderCopy(renderer_, layer_, &area, &area);
  } else {
    FillBlack(renderer_, area);
  }
  for (size_t k = 0; k < items.size(); ++k) {
    if (inLayer[k] || !SDL_HasIntersection(&items[k].bounds, &area)) continue;
    items[k].Replay(renderer_, area);
    ++stats_.draws;
  }
}

void FrameCompositor::DropLayer() {
  if (layer_) SDL_DestroyTexture(layer_);
  layer_ = nullptr;
  layered_.clear();
}

}  // namespace desktop
