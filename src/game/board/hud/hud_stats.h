#pragma once
// What a player reads at a glance under the counters: the coins earned per second, and how many
// tiers are discovered, beside the silhouette of the next one still to find.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "engine/component.h"
#include "engine/ui/ui.h"
#include "game/board/state/number_notation.h"

class HudStats : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> IncomeText;
  engine::Ref<engine::Text> DiscoveryText;
  engine::Ref<engine::Image> NextTierImage;

  void Start() override { Refresh(); }
  void Update() override { Refresh(); }

  // "+1.25 K/s": what the board earns per second, every factor included.
  static std::string IncomeLine(double coinsPerSecond);

 private:
  void Refresh();

  // The figures last shown, with their texts: a frame whose figures did not move formats nothing.
  std::optional<double> shownIncome_;
  Notation shownNotation_ = Notation::Suffixes;
  std::string incomeLine_;
  std::optional<std::pair<int32_t, int32_t>> shownDiscovery_;
  std::string discoveryLine_;
};
