#pragma once
// How many videos the developer bot may start in this run, as a player who takes a few of the offers
// and leaves the rest. Every habit that would start a video asks here first.
#include "engine/singleton_behaviour.h"

class VideoBudget : public engine::SingletonBehaviour<VideoBudget> {
 public:
  int videos = -1;  // negative: every video offered

  void Start() override;
  void OnDestroy() override;

  int shown() const { return shown_; }
  // A video is ready and the budget has one left; without a budget in the scene, whether one is ready.
  static bool AllowsVideo();

 private:
  int shown_ = 0;
  int token_ = 0;
};
