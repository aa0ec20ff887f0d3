// Brings the window's back buffer up to the kept picture before each present. Copying the whole
// picture costs a software rasteriser as much as drawing a screenful, so the first presents look
// at what the back buffer still holds: when it keeps what was drawn into it one, two or three
// presents ago (a software rasteriser keeps it always), later presents copy only the areas that
// changed since then. Otherwise, and whenever the window lost its pixels, the whole picture goes.
#pragma once

#include <SDL.h>

#include <deque>
#include <vector>

namespace desktop {

class BackBuffer {
 public:
  explicit BackBuffer(SDL_Renderer* renderer) : renderer_(renderer) {}

  // Areas of the picture drawn again since the last present.
  void Note(const std::vector<SDL_Rect>& areas);
  // Copies what the back buffer lacks of `picture` (width x height) and presents it.
  void Present(SDL_Texture* picture, int width, int height);
  // For a frame drawn whole straight into the back buffer: before it is drawn, and to present it.
  void BeforeDrawing();
  void PresentDrawn();
  // The window's pixels are no longer known (uncovered, resized): the next presents copy it all.
  void Forget();

  // Whether the first presents are still finding out what the back buffer keeps.
  bool probing() const { return probes_ < kProbes; }
  // How many presents ago the back buffer's pixels were drawn; 0 while unknown or not kept.
  int age() const { return age_; }

  static constexpr int kProbes = 8;
  static constexpr int kMostAge = 3;

 private:
  void Probe();
  void Mark();

  SDL_Renderer* renderer_;
  std::vector<SDL_Rect> pending_;
  std::deque<std::vector<SDL_Rect>> history_;  // areas of the last presents, newest first
  std::vector<Uint32> marks_;                  // probe colours, newest first
  std::vector<int> seen_;                      // the age each probe found (0: none)
  int probes_ = 0;
  int age_ = 0;
  int wholeCopies_ = 0;  // presents still to copy the whole picture
  int width_ = 0, height_ = 0;
};

}  // namespace desktop
