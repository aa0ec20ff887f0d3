#pragma once
// The full-screen result of a prestige, shown on the discovery panel's objects; any touch closes it
// once it has been up for a second.
#include <array>
#include <cstdint>
#include <string>

#include "engine/animator.h"
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/ui/ui.h"
#include "game/progression/prestige/prestige_type.h"

namespace Prestige {

class PrestigeEffect : public engine::Behaviour {
 public:
  static constexpr float kCloseAllowedAfter = 1;
  static constexpr float kHideDelay = 0.5f;

  engine::Ref<engine::GameObject> effectPanel;
  engine::Ref<engine::Text> nameText, descriptionText;
  engine::Ref<engine::Image> prestigeTypeImage;
  std::string gunsSpr = "gunparts", tankSpr = "tank";
  engine::Ref<engine::Animator> titleAnim, imageAnim, nameAnim, raysAnim, mediumCircleAnim, smallCircleAnim;
  engine::Ref<engine::GameObject> autoHideWeaponsElement;
  bool canCloseEffect = false;
  bool autoHideWeaponsElementWasActive = false;
  bool effectShown = false;

  void ShowEffect(PrestigeType type, int32_t gunsParts);
  // The panel covers the screen; every touch of it arrives here.
  void OnClick_Panel();
  // The discovery flow may hide the shared panel under the result; the result then ends with it.
  void OnDisable() override;

 private:
  void CloseEffect();
  void HidePanel();
};

}  // namespace Prestige
