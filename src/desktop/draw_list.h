// One frame's drawing as data: each textured quad or fan with everything that decides its pixels,
// so two frames can be compared and any part of a frame drawn again on its own.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace desktop {

struct DrawItem {
  enum class Kind : uint8_t { Copy, Fan };

  Kind kind = Kind::Copy;
  SDL_Texture* texture = nullptr;
  uint64_t textureTag = 0;  // filled by Seal
  SDL_Color colour{255, 255, 255, 255};
  bool hasSource = false;
  SDL_Rect source{};
  SDL_FRect dst{};
  double angle = 0;
  SDL_FPoint centre{};
  SDL_RendererFlip flip = SDL_FLIP_NONE;
  SDL_Rect clip{};
  std::vector<SDL_Vertex> fan;  // centre first, then the border, for Kind::Fan
  bool opaque = false;          // texture and colour leave no pixel of `dst` translucent
  bool exact = false;           // filled by Seal: an unturned copy pixel for pixel, on whole pixels
  // The pixels the item may touch (inside its clip), and a digest of all of the above.
  SDL_Rect bounds{};
  uint64_t digest = 0;

  // Fills `bounds` and `digest`; false when the item touches no pixel.
  bool Seal();
  bool SameAs(const DrawItem& other) const;
  // Whether the item paints every pixel of `area` opaque, so nothing drawn before shows there.
  bool Covers(const SDL_Rect& area) const;
  // Draws the item, limited to `area` as well as to its own clip.
  void Replay(SDL_Renderer* renderer, const SDL_Rect& area) const;
};

using DrawList = std::vector<DrawItem>;

}  // namespace desktop
