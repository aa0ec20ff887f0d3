/*
 * Presents a picture while copying only what the back buffer lacks. During the first presents,
 * Probe reads one corner pixel and Mark then paints it a new colour, so a colour read back tells
 * how many presents ago that buffer was drawn. Once an age is settled, Present copies the pending
 * areas and those of the presents in between. Probe must run before the frame is drawn over the
 * mark, and Mark after the drawing, just before the present.
 */
#include "desktop/back_buffer.h"

#include <algorithm>

namespace desktop {

namespace {

constexpr SDL_Rect kProbePixel{0, 0, 1, 1};

// An odd multiplier modulo 2^24 gives each probe a different colour, so no two marks can be
// confused.
Uint32 ProbeColour(int probe) { return (static_cast<Uint32>(probe) * 0x3B5D27u + 0x1F6Bu) & 0xFFFFFFu; }

}  // namespace

void BackBuffer::Note(const std::vector<SDL_Rect>& areas) {
  pending_.insert(pending_.end(), areas.begin(), areas.end());
}

void BackBuffer::Forget() { wholeCopies_ = kMostAge; }

void BackBuffer::BeforeDrawing() {
  SDL_SetRenderTarget(renderer_, nullptr);
  if (probing()) Probe();
}

void BackBuffer::PresentDrawn() {
  if (probing()) Mark();
  SDL_RenderPresent(renderer_);
  pending_.clear();
  if (wholeCopies_ > 0) --wholeCopies_;
}

void BackBuffer::Present(SDL_Texture* picture, int width, int height) {
  if (width != width_ || height != height_) {
    width_ = width, height_ = height;
    Forget();
  }
  SDL_SetRenderTarget(renderer_, nullptr);
  const bool probing = this->probing();
  if (probing) Probe();
  if (probing || age_ == 0 || wholeCopies_ > 0) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderCopy(renderer_, picture, nullptr, nullptr);
  } else {
    std::vector<SDL_Rect> areas = pending_;
    // At age 1 the pending areas suffice; at age 3 the areas of the last two presents are added,
    // since that buffer missed them too.
    for (int i = 0; i + 1 < age_ && i < static_cast<int>(history_.size()); ++i)
      areas.insert(areas.end(), history_[static_cast<size_t>(i)].begin(), history_[static_cast<size_t>(i)].end());
    for (const SDL_Rect& a : areas) {
      SDL_RenderSetClipRect(renderer_, &a);
      SDL_RenderCopy(renderer_, picture, &a, &a);
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
  }
  if (probing) Mark();
  SDL_RenderPresent(renderer_);
  history_.push_front(std::move(pending_));
  pending_.clear();
  while (history_.size() > kMostAge) history_.pop_back();
  if (wholeCopies_ > 0) --wholeCopies_;
}

// What the back buffer holds at (0, 0) tells which earlier present drew it.
void BackBuffer::Probe() {
  if (probes_ == 0) return;
  Uint32 pixel = 0;
  int found = 0;
  if (SDL_RenderReadPixels(renderer_, &kProbePixel, SDL_PIXELFORMAT_ARGB8888, &pixel, 4) == 0) {
    // Marks are newest first, so a match at index 0 means the buffer was drawn one present ago.
    for (size_t n = 0; n < marks_.size() && n < kMostAge && !found; ++n)
      if ((pixel & 0xFFFFFFu) == marks_[n]) found = static_cast<int>(n) + 1;
  }
  seen_.push_back(found);
  // Mark raises the count after this, so the last probe sees 7. The first frame took no reading,
  // which leaves seven: three are skipped and the last four must agree.
  if (probes_ + 1 < kProbes) return;
  // Only probes with enough marks behind them can tell every age apart.
  const auto settled = seen_.begin() + std::min<std::ptrdiff_t>(kMostAge, static_cast<std::ptrdiff_t>(seen_.size()));
  const int first = settled == seen_.end() ? 0 : *settled;
  const bool agree = std::all_of(settled, seen_.end(), [first](int a) { return a == first; });
  age_ = agree ? first : 0;
  wholeCopies_ = kMostAge + 1;  // this present's and every buffer's marks must go
}

void BackBuffer::Mark() {
  const Uint32 colour = ProbeColour(probes_++);
  marks_.insert(marks_.begin(), colour);
  SDL_RenderSetClipRect(renderer_, nullptr);
  // Without blending, the exact colour lands in the buffer and can be matched later.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, static_cast<Uint8>(colour >> 16), static_cast<Uint8>(colour >> 8),
                         static_cast<Uint8>(colour), 255);
  SDL_RenderFillRect(renderer_, &kProbePixel);
}

}  // namespace desktop
