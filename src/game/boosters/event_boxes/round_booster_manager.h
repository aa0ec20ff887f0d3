/*
 * Declares a singleton that holds one booster offer at a time: its type, state, durations,
 * callbacks and widgets. ShowBooster takes the details of an offer, and State tells a waiting
 * offer from a running booster.
 */
#pragma once
// The round-booster offer of the simplified version: shown for a short video wait, then, after the
// video, the booster runs for its duration.
#include <functional>
#include <string>

#include "engine/animator.h"
#include "engine/object.h"
#include "engine/singleton_behaviour.h"
#include "engine/ui/ui.h"
#include "game/boosters/event_boxes/round_booster_handler.h"

namespace RoundBooster {

class RoundBoosterManager : public engine::SingletonBehaviour<RoundBoosterManager> {
 public:
  enum class State : int32_t { Disabled = 0, VideoWaiting = 1, Activated = 2 };

  State state = State::Disabled;
  BoosterType currentType = BoosterType::Magnet;
  float videoWaitingDuration = 30;
  float boosterDuration = 60;
  // One timer field serves the whole offer, so its meaning depends on the state.
  float timer = 0;
  // These are empty until assigned, and calling an empty std::function throws
  // std::bad_function_call.
  std::function<void()> startBoosterAction, stopBoosterAction, onWaitingVideoTimeOver;
  engine::Ref<engine::GameObject> parent;
  engine::Ref<engine::Animator> parentAnimator;
  engine::Ref<engine::Animator> pulseAnimator;
  engine::Ref<engine::Image> videoWaitingProgressbar;
  engine::Ref<engine::Image> iconImage1, iconImage2;
  engine::Ref<engine::Text> boosterNameText;
  engine::Ref<GameEvents::BoxesSpawner> boxesSpawner;
  engine::Ref<engine::GameObject> shiningStars;

  void Awake() override;
  void Update() override;

  // Several parameters share their names with fields, so inside the body a bare name such as
  // boosterDuration means the parameter and the field needs this->.
  void ShowBooster(BoosterType type, float videoWaitingDuration, float boosterDuration, std::string boosterName,
                   std::function<void()> startBoosterAction, std::function<void()> stopBoosterAction,
                   std::function<void()> onWaitingVideoTimeOver);
  void OnClick_WatchVideo();
  void OnVideoWatched();
  void OnUpgradesPrestige();
  void Disable();
  void SetIconSprite();
  void StartBounceAnimation();

 private:
  void StopStars();
  static void Run(const std::function<void()>& action);
};

}  // namespace RoundBooster
