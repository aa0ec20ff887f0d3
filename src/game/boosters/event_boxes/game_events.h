#pragma once
// The box panel and the video router for tapped boxes: each kind of box asks for its own video.
#include "engine/game_object.h"
#include "engine/object.h"
#include "engine/singleton_behaviour.h"
#include "engine/ui/ui.h"
#include "game/boosters/event_boxes/event_type.h"

namespace Tickets {
class Tickets;
}

namespace GameEvents {

class CoinsBoxManager;

class GameEvents : public engine::SingletonBehaviour<GameEvents> {
 public:
  static constexpr int kTicketsPrice = 2;

  float DestroyBoxTimer = 30;
  engine::Ref<engine::GameObject> panel;
  engine::Ref<engine::Text> title;
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Text> description, watchButtonText, destroyButtonText;
  engine::Ref<engine::GameObject> videoPart, freePart;
  engine::Ref<Tickets::Tickets> tickets;
  // The reward coins box asks for the same purpose, so this box's ask names its own receiver.
  engine::Ref<CoinsBoxManager> coinsBoxManager;
  ::GameEvents::EventType eventType = ::GameEvents::EventType::MagnetBox;

  void ShowPanel(const GameEvent& gameEvent, bool forVideo);
  void ShowVideoByTapOnBox(const GameEvent& e);
  void OnClick_WatchVideo();
  void OnClick_GetForTickets();
  void OnClick_GetForFree();
  void OnClick_Close();

  bool PanelShown() const { return panel && panel->activeSelf(); }

 private:
  void HidePanel();

  // The free panel's box was granted: its close grants nothing more.
  bool freeGranted_ = false;
};

}  // namespace GameEvents
