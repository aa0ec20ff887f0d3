#pragma once
// The prestige of the simplified version: once drop speed, weapon level and profit have all been
// bought up to a threshold, a button offers to start from scratch for a video, with the income
// multiplied by the number of prestiges plus one.
#include <array>
#include <cstdint>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/ui/ui.h"

namespace Tickets {
class MagnetMerge;
}
namespace RoundBooster {
class RoundBoosterHandler;
class RoundBoosterManager;
}  // namespace RoundBooster
namespace GameEvents {
class BoxesSpawner;
namespace WeaponBox {
class WeaponsBoxSpawner;
namespace Golden {
class GoldenBoxManager;
}
}  // namespace WeaponBox
}  // namespace GameEvents

namespace Upgrades {

class UpgradeBase;

class UpgradePrestige : public engine::Behaviour {
 public:
  static constexpr const char* kCounterKey = "UpgradePrestigesCounter";
  static constexpr float kButtonSeconds = 600;
  static constexpr int32_t kMostPrestiges = 4;

  static UpgradePrestige* Instance() { return instance_.get(); }

  bool Enabled = false;
  int32_t prestigesCounter = 0;
  std::array<int32_t, 4> levelsToPrestige = {4, 14, 24, 39};
  int32_t fasterWeaponsLevel = 0, betterWeaponsLevel = 0, profitLevel = 0;
  float buttonTimer = 0;
  bool canBeActivated = true;
  engine::Ref<engine::GameObject> sceneButton, panel;
  engine::Ref<engine::Text> description;
  engine::Ref<engine::Text> fasterBoxesText, betterBoxesText, profitText, totalCoinsText;
  // What a new start resets besides the board.
  engine::Ref<Tickets::MagnetMerge> magnetMerge;
  engine::Ref<RoundBooster::RoundBoosterManager> roundBoosterManager;
  engine::Ref<RoundBooster::RoundBoosterHandler> roundBoosterHandler;
  engine::Ref<GameEvents::BoxesSpawner> boxesSpawner;
  engine::Ref<GameEvents::WeaponBox::WeaponsBoxSpawner> weaponsBoxSpawner;
  engine::Ref<GameEvents::WeaponBox::Golden::GoldenBoxManager> goldenBoxManager;

  void OnAttached() override;
  void Awake() override;
  void Start() override;
  void Update() override;

  int32_t GetIncomeFactor() const { return prestigesCounter + 1; }
  void OnUpgrade(const UpgradeBase* upgrade);
  void OpenPanel();
  void OnClick_ClosePanel();
  void OnClick_Prestige();
  void OnVideoWatched();

  bool ButtonShown() const { return sceneButton && sceneButton->activeSelf(); }

 private:
  void CheckActivation();
  // Event boxes, removable boxes and the pinata head leave the board with the weapons.
  void RemoveBoardBoxes();
  void RestartBoxesAndBoosters();

  static inline engine::Ref<UpgradePrestige> instance_;
};

}  // namespace Upgrades
