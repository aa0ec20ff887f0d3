#pragma once
// Promotion videos read from a local file: the pictures one by one (for the window) and the first
// audio track at once (for the game's mixer). Headless runs decode the same pictures without
// converting them, so the frame counter moves exactly as in the window.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/pcm_clips.h"
#include "engine/pixel_images.h"

namespace platform {

class VideoDecoder {
 public:
  // Larger videos are refused: a promotion is a short clip. The size a file declares is checked
  // before anything is decoded, and the decoder itself never makes a larger picture.
  static constexpr int kMaxSide = 4096;
  static constexpr int64_t kMaxPixels = int64_t{8} << 20;  // 4096 x 2048
  static constexpr int kMaxFrames = 40 * 60 * 5;

  virtual ~VideoDecoder() = default;
  // False, with error(), when the file is not a video the decoder can play.
  virtual bool Open(const std::filesystem::path& file) = 0;
  // Number of pictures in the file, counted when it was opened.
  virtual int frameCount() const = 0;
  virtual int width() const = 0;
  virtual int height() const = 0;
  virtual double frameRate() const = 0;
  // Decodes the next picture, converted into `out` when one is given. False at the end of the
  // video or when a picture cannot be decoded (then error() says why).
  virtual bool NextFrame(engine::PixelImage* out) = 0;
  // The first audio track as mono samples; nullopt when the video has none.
  virtual std::optional<engine::PcmClip> FirstAudioTrack() = 0;
  virtual const std::string& error() const = 0;
};

std::unique_ptr<VideoDecoder> MakeVideoDecoder();

}  // namespace platform
