#pragma once
// The developer bot's video habit: it taps the video buttons the game offers while a video is
// ready, sits through the ad to its end, closes it, and collects the after-video message. It taps
// through the event system like a player, only with no other finger down.
#include "engine/component.h"
#include "engine/game_object.h"

class VideoTapper : public engine::Behaviour {
 public:
  float lookEverySeconds = 1;    // real time
  float videoEverySeconds = 20;  // real time between two video buttons, so the bot also plays

  void Update() override;

 private:
  bool CloseFinishedAd();
  bool CollectMessage();
  bool WatchOfferedVideo();
  engine::GameObject* OfferedVideoButton() const;
  // Taps the object's centre when the tap would land on it; false when something covers it.
  bool Tap(engine::GameObject* target);

  float sinceLook_ = 0;
  float sinceVideo_ = 0;
};
