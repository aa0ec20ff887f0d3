#pragma once
// The developer bot's ticket and box habits: it claims the free tickets, watches ticket videos,
// spends tickets on boosters, taps event and weapon boxes and answers their panels, through the
// same taps a player makes.
#include <map>
#include <string>

#include "engine/component.h"
#include "engine/game_object.h"
#include "game/devtools/scene_lookup.h"

namespace Tickets {
class Tickets;
class Timer;
class TicketForVideo;
class MagnetMerge;
class FasterWeaponDrop;
class ExtendBonusForVideo;
}  // namespace Tickets

class BoosterPlayer : public engine::Behaviour {
 public:
  static constexpr int kPointerId = 11;

  float lookEverySeconds = 1;    // real time
  float ticketsPanelEvery = 45;  // real seconds between visits of the tickets panel
  float ticketVideoEverySeconds = 60;

  void Update() override;

 private:
  bool AnswerOpenPanel();
  bool AnswerTicketsPanel(engine::GameObject* panel);
  bool AnswerBoostersPanel(engine::GameObject* panel);
  bool AnswerBoxPanel(engine::GameObject* panel);
  bool TapBoxOnBoard();
  bool VisitTicketsPanel();
  engine::GameObject* Shown(const char* name);
  static bool VideoReady();
  bool Tap(engine::GameObject* target);

  float sinceLook_ = 0;
  float sincePanel_ = 1000;
  float sinceTicketVideo_ = 1000;
  int nextBooster_ = 0;
  std::map<std::string, NamedLookup, std::less<>> named_;
  SceneLookup<Tickets::Tickets> tickets_;
  SceneLookup<Tickets::Timer> claimTimer_;
  SceneLookup<Tickets::TicketForVideo> ticketVideo_;
  SceneLookup<Tickets::MagnetMerge> magnet_;
  SceneLookup<Tickets::FasterWeaponDrop> faster_;
  SceneLookup<Tickets::ExtendBonusForVideo> extend_;
};
