#pragma once
// The collection's category buttons and the marker on the collection button that tells of a new
// weapon to look at.
#include <array>
#include <cstdint>
#include <string>

#include "engine/object.h"
#include "engine/singleton_behaviour.h"
#include "engine/ui/ui.h"
#include "game/progression/collection/rarity.h"

namespace MinionsCollection {

class MinionsCollection : public engine::SingletonBehaviour<MinionsCollection> {
 public:
  static constexpr float kExclamationDelay = 2;
  static constexpr int32_t kMarkedAboveTier = 3;

  std::array<engine::Ref<engine::Image>, kCategoryCount> categoryButtons;
  std::string activeButtonSprite = "button_green", inactiveButtonSprite = "button_gray";
  engine::Ref<engine::GameObject> exclamation, panel, button;
  engine::Ref<engine::Text> unlockedText;

  // The button shows once the tutorial is over.
  void Update() override;
  void OnMinionDiscovered();
  void DisplayExclamation();
  void OnClick_SelectCategory(int32_t category);
  void OnOpenPanel();
  void OnClick_Open();
  void OnClick_Close();
  void UpdateCategorySelectorUI(int32_t category);
};

}  // namespace MinionsCollection
