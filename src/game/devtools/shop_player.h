#pragma once
// The developer bot's shopping habit once the tutorial is over: now and then it opens the weapon
// shop, takes the gift when it is free, buys the best weapon it can pay for and closes the shop
// again, through the event system.
#include "engine/component.h"
#include "engine/game_object.h"
#include "game/devtools/scene_lookup.h"

class MinionItem;
class Shop;

class ShopPlayer : public engine::Behaviour {
 public:
  static constexpr int kPointerId = 7;
  float lookEverySeconds = 0.5f;  // real time
  float shopEverySeconds = 15;    // real time between two visits, so the bot also saves up
  int scrollsPerVisit = 30;

  void Update() override;

 private:
  void Visit(Shop& shop);
  // The highest tier the player can pay for, or nullptr.
  static MinionItem* BestAffordable(const Shop& shop);
  void ScrollTowards(const Shop& shop, const MinionItem& item);
  // Taps the gift entry while its gift is free and a cell can take it.
  static bool TakeGift(const Shop& shop);
  void Leave(Shop& shop);

  float sinceLook_ = 0;
  float sinceVisit_ = 0;
  int scrolls_ = 0;
  NamedLookup shopButton_{"ShopButton"};
  bool giftTried_ = false;
};
