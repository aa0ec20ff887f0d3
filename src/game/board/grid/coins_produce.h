#pragma once
// The "+amount" text that rises from a cell when its weapon produces.
#include <string>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/tween.h"
#include "engine/ui/ui.h"

class CoinsProduce : public engine::Behaviour {
 public:
  static constexpr engine::Vec2 kStartPosition{0.6491f, -25};

  engine::Ref<engine::Text> coinsAmountText;

  void DisplayProduceCoins(const std::string& s);
  void FadeOffWithDelay();

 private:
  void StopTweens();

  engine::TweenPtr fade_, rise_;
};
