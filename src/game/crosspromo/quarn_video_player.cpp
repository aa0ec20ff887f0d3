/*
 * Decodes a video step by step from Update and publishes its pictures under one sprite name.
 * Prepare only leaves a request; the next Update opens the decoder and registers the sound, and
 * once isPrepared is true Play shows the first picture. Later Updates advance a clock until the
 * end, a failure or Stop.
 */
#include "game/crosspromo/quarn_video_player.h"

#include "engine/audio.h"
#include "engine/game_object.h"
#include "engine/pcm_clips.h"
#include "engine/pixel_images.h"
#include "engine/time.h"
#include "engine/ui/ui.h"

namespace {
uint64_t NextPlayerId() {
  static uint64_t id = 0;
  return ++id;
}
}  // namespace

// The url is read in the next Update, so it can still be set after this call.
void QuarnVideoPlayer::Prepare() {
  prepareAsked_ = true;
  prepared_ = failed_ = false;
}

void QuarnVideoPlayer::Fail(std::string why) {
  failed_ = true;
  playing_ = false;
  error_ = std::move(why);
  if (engine::AudioSource* audio = audioOutput.get()) audio->Stop();
}

void QuarnVideoPlayer::Play() {
  if (!prepared_ || failed_) return;
  playing_ = true;
  clock_ = 0;
  // The first picture comes before the sound, so a video that fails here stays silent.
  if (!ShowNextPicture()) return;
  if (engine::AudioSource* audio = audioOutput.get(); audio && !clipName_.empty()) {
    audio->clip = clipName_;
    audio->loop = false;
    audio->Play();
  }
}

void QuarnVideoPlayer::Stop() {
  playing_ = false;
  if (engine::AudioSource* audio = audioOutput.get()) audio->Stop();
}

bool QuarnVideoPlayer::ShowNextPicture() {
  engine::PixelImage picture;
  if (!decoder_->NextFrame(drawFrames ? &picture : nullptr)) {
    if (!decoder_->error().empty()) {
      Fail(decoder_->error());
    } else if (frame_ < 0) {
      // frame_ is still -1, so the decoder ended without giving a single picture.
      Fail("the video has no pictures");
    } else {
      playing_ = false;  // the last picture stays on screen
      finished_ = true;
    }
    return false;
  }
  ++frame_;
  if (drawFrames) engine::PixelImages::Set(sprite_, std::move(picture));
  return true;
}

void QuarnVideoPlayer::Update() {
  if (prepareAsked_) {
    prepareAsked_ = false;
    decoder_ = platform::MakeVideoDecoder();
    frame_ = -1;
    if (!decoder_->Open(url)) {
      Fail(decoder_->error());
      return;
    }
    if (decoder_->frameCount() == 0) {
      Fail("the video has no pictures");
      return;
    }
    const uint64_t id = NextPlayerId();
    sprite_ = engine::PixelImages::SpriteName("quarn-video-" + std::to_string(id));
    if (std::optional<engine::PcmClip> track = decoder_->FirstAudioTrack(); track && !track->samples.empty()) {
      clipName_ = "quarn-video-sound-" + std::to_string(id);
      engine::PcmClips::Set(clipName_, std::move(*track));
    }
    prepared_ = true;
    return;
  }
  if (!playing_) return;
  // Unscaled time keeps the video at its own speed when the game's time scale changes.
  clock_ += engine::Time::unscaledDeltaTime();
  const double step = 1.0 / decoder_->frameRate();
  // A slow frame shows the picture due now; the ones in between are decoded but never drawn.
  while (playing_ && clock_ >= step * (frame_ + 1)) {
    // At 25 pictures a second step is 0.04; with frame_ 0 and clock_ 0.13, pictures 1 and 2 are
    // skipped and 3 is drawn. The first test makes sure the final picture is drawn however late
    // the frame is, because it stays on screen.
    const bool last = frame_ + 1 >= decoder_->frameCount() - 1 || clock_ < step * (frame_ + 2);
    if (!last) {
      if (!decoder_->NextFrame(nullptr)) {
        if (!decoder_->error().empty()) {
          Fail(decoder_->error());
        } else {
          playing_ = false;
          finished_ = true;
        }
        break;
      }
      ++frame_;
      continue;
    }
    ShowNextPicture();
  }
}

// Playback stops before the clip it uses is removed.
void QuarnVideoPlayer::OnDestroy() {
  Stop();
  if (!sprite_.empty()) engine::PixelImages::Remove(sprite_);
  if (!clipName_.empty()) engine::PcmClips::Remove(clipName_);
}
