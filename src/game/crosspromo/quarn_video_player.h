#pragma once
// Plays a local promotion video on the Image of its object: pictures at the video's own rate on real
// frame time, the first audio track through an AudioSource. Without drawing (headless) the same
// pictures are decoded and counted, but not converted.
#include <memory>
#include <string>

#include "engine/component.h"
#include "platform/media/video_decoder.h"

namespace engine {
class AudioSource;
}

class QuarnVideoPlayer : public engine::Behaviour {
 public:
  QuarnVideoPlayer() = default;
  // A copy (from a panel template) keeps the settings, not a running video.
  QuarnVideoPlayer(const QuarnVideoPlayer& o) : engine::Behaviour(o), drawFrames(o.drawFrames), url(o.url) {}

  bool drawFrames = true;
  std::string url;  // the local file
  engine::Ref<engine::AudioSource> audioOutput;

  void Prepare();
  void Play();
  void Stop();

  bool isPrepared() const { return prepared_; }
  bool isPlaying() const { return playing_; }
  // The video could not be opened or one of its pictures could not be decoded.
  bool failed() const { return failed_; }
  const std::string& error() const { return error_; }
  // Played to its end (the decoder has no picture left).
  bool finished() const { return finished_; }
  int frameCount() const { return decoder_ ? decoder_->frameCount() : 0; }
  // Index of the picture on screen; -1 before the first.
  int frame() const { return frame_; }
  int width() const { return decoder_ ? decoder_->width() : 0; }
  int height() const { return decoder_ ? decoder_->height() : 0; }
  // The sprite the pictures are shown as.
  const std::string& texture() const { return sprite_; }

  void Update() override;
  void OnDestroy() override;

 private:
  void Fail(std::string why);
  bool ShowNextPicture();

  std::unique_ptr<platform::VideoDecoder> decoder_;
  std::string sprite_;
  std::string clipName_;
  double clock_ = 0;
  int frame_ = -1;
  bool prepareAsked_ = false;
  bool prepared_ = false;
  bool playing_ = false;
  bool failed_ = false;
  bool finished_ = false;
  std::string error_;
};
