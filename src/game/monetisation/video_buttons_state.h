#pragma once
// The game's video buttons, restyled all at once: colourful and live when a video can be watched,
// grey and dead when it cannot.
#include <string>
#include <vector>

#include "engine/animator.h"
#include "engine/singleton_behaviour.h"
#include "engine/ui/ui.h"

namespace Ads {

struct VideoButton {
  engine::Ref<engine::Image> Image;
  engine::Ref<engine::Animator> Animator;  // optional
  engine::Ref<engine::Button> Button;
  engine::Ref<engine::GameObject> Shine;  // optional
  std::string ColorfulSprite;
  std::string GraySprite;
};

class VideoButtonsState : public engine::SingletonBehaviour<VideoButtonsState> {
 public:
  static constexpr float kFirstCheckDelay = 1;

  std::vector<VideoButton> Buttons;

  void Start() override;

  // Features call it when a panel with video buttons opens, the ad layer when a video has loaded.
  // The buttons keep their look.
  void CheckVideoAvailability() {}
  void SetAvailable();
  void OnVideoWatched();
};

}  // namespace Ads
