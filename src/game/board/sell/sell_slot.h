#pragma once
// The sell slot on the board's edge: a weapon dropped on it is sold for a share of its shop price,
// so a full board of distinct tiers always has a way out. Selling a weapon of the player's best
// tier (or above) asks first.
#include <cstdint>
#include <string>

#include "engine/singleton_behaviour.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui.h"
#include "game/board/grid/cell.h"
#include "game/board/grid/minion.h"

class SellSlot : public engine::SingletonBehaviour<SellSlot>, public engine::IDropHandler {
 public:
  // A sold weapon pays a quarter of its tier's production price (Shop::ProductionPriceOf), never
  // more than the shop asks: never worth buying to sell, and the shop's steeper step for higher
  // tiers does not turn merging to sell into a coin mine.
  static constexpr double kShareOfProductionPrice = 0.25;
  static constexpr const char* kSoldCountKey = "SoldWeaponsCount";
  static constexpr const char* kIdleLabel = "SELL";

  engine::Ref<engine::GameObject> ConfirmPanel;
  engine::Ref<engine::Text> ConfirmText;
  engine::Ref<engine::Text> Label;            // "SELL", or what the lifted weapon would fetch
  engine::Ref<engine::GameObject> Highlight;  // shown while a weapon is lifted
  int32_t SoldCount = 0;

  void Start() override;
  void Update() override;
  void OnDrop(engine::PointerEventData& eventData) override;

  // Coins a weapon of this tier sells for.
  static double SellPrice(int32_t tier);
  // True when selling this weapon must be confirmed: its tier is the best reached, or above.
  static bool AsksFirst(const Minion& m);
  static std::string ConfirmLine(const Minion& m);

  void OnClick_ConfirmSell();
  void OnClick_KeepWeapon();

  Minion* pending() const;

 private:
  // Takes the weapon off the board and pays for it, once its drag is over.
  void Sell(Minion& m);
  void ShowLabel();
  void ShowWhileTutorialRuns();

  engine::Ref<Minion> pending_;
  bool confirmed_ = false;
};
