#pragma once
// The disco bomb's reward: the game runs faster, every weapon produces more and coloured rays
// sweep the board for a while.
#include <string>

#include "engine/component.h"

namespace DiscoRays {
class DiscoRaysEffect;
}

namespace GameEvents::DiscoBomb {

class DiscoBombManager : public engine::Behaviour {
 public:
  static DiscoBombManager* Instance() { return instance_.get(); }
  // The production factor of every weapon: the profit factor while the effect runs, else 1.
  static double ProductionFactor();

  float MultiplySpeedFactor = 2;
  float MulpliplyProfitFactor = 2;
  float Duration = 15;
  bool EffectEnabled = false;
  std::string rewardSprite = "icon_disco";
  engine::Ref<DiscoRays::DiscoRaysEffect> discoRaysEffect;

  void OnAttached() override;
  void Awake() override;

  void OnVideoWatched();
  void OnVideoEffectClosed();
  void StartEffect();
  void StopEffect();
  std::string Message() const;

 private:
  static inline engine::Ref<DiscoBombManager> instance_;
};

}  // namespace GameEvents::DiscoBomb
