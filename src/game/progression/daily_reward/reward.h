#pragma once
// One day tile of the daily reward panel: a given weapon in colour, a coming one as a black
// silhouette under a question mark.
#include <string>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/ui/ui.h"

namespace DailyReward {

class Reward : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> minionImage;
  engine::Ref<engine::GameObject> question;

  void MarkRewardWasGiven(const std::string& sprite);
  void SetReward(const std::string& sprite);
};

}  // namespace DailyReward
