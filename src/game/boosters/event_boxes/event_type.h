#pragma once
// The kinds of event box, and the template component that names a box's kind and panel texts.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/component.h"

namespace GameEvents {

enum class EventType : int32_t {
  TicketsBox = 0,
  WeaponBox = 1,
  MagnetBox = 2,
  CoinsBox = 3,
  LevelUpBox = 4,
  SpeedBoostBox = 5,
  BoogieBomb = 6,
};

std::string_view EventTypeName(EventType type);

class GameEvent : public engine::Behaviour {
 public:
  GameEvents::EventType EventType = GameEvents::EventType::MagnetBox;
  std::string Title;
  std::string Icon;
  std::string Description;
  std::string WatchButtonText;
  std::string DestroyButtonText;
};

}  // namespace GameEvents
