#include "game/config/simple_version.h"

#include "game/progression/levels/levels_manager.h"

namespace Configuration {

void SimpleVersion::OnAttached() {
  if (gameObject()->isTemplate()) return;
  instance_ = this;
}

void SimpleVersion::Activate() {
  for (const engine::Ref<engine::GameObject>* part :
       {&level, &topCoins, &coinsBoostX2, &collection, &upgrade, &upgradeDetails, &settings, &speed, &speedDetails,
        &profit, &profitDetails}) {
    if (*part) (*part)->SetActive(true);
  }
  if (auto* levels = Levels::LevelsManager::Instance()) levels->EnableLevels();
}

void SimpleVersion::ShowTop() {
  if (top) top->SetActive(true);
}

}  // namespace Configuration
