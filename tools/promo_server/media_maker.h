#pragma once
// Promotion media made on the spot with libavcodec: a short video with a tone, and plain pictures,
// so tests and the demonstration server need no shipped files (and no ffmpeg program).
#include <cstdint>
#include <string>

namespace promo {

struct VideoSpec {
  int width = 192;
  int height = 256;
  int frames = 12;
  int fps = 24;
  bool audio = true;
  const char* encoder = "mpeg4";   // or "libx264"
  const char* container = "mp4";  // or "matroska"
  // The picture size the container states, when it is to differ from the pictures' own (0: theirs).
  int declaredWidth = 0;
  int declaredHeight = 0;
};

// An MP4 or Matroska file (MPEG-4 part 2 or H.264 video, AAC audio); each picture shows its number as a moving bar and a
// colour, so the frame on screen can be told apart. Empty on failure.
std::string MakeVideo(const VideoSpec& spec);
// A PNG of one colour with a darker frame.
std::string MakePng(int width, int height, uint32_t rgb);
// A black one-bit PNG of side x side: a few kilobytes that would decode to side² pixels.
std::string MakeBombPng(int side);

}  // namespace promo
