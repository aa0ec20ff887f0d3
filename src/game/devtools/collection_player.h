#pragma once
// The developer bot's habit with the weapon collection: now and then it opens the collection,
// raises the rarity of a tile it can pay for and closes it again, through the event system.
#include "engine/component.h"
#include "game/devtools/scene_lookup.h"

class CollectionPlayer : public engine::Behaviour {
 public:
  static constexpr int kPointerId = 9;
  float visitEverySeconds = 90;  // real time
  float lookEverySeconds = 1;

  void Update() override;

 private:
  // One tap inside the open collection; false when there is nothing left to do there.
  bool RaiseARarity();

  float sinceLook_ = 0;
  float sinceVisit_ = 0;
  NamedLookup details_{"CollectionDetailsPanel"};
  NamedLookup panel_{"CollectionPanel"};
  NamedLookup button_{"CollectionButton"};
};
