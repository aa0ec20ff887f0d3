/*
 * Turns a box kind into its name by table index, so the table must keep the enum's order; values
 * outside it give an empty view.
 */
#include "game/boosters/event_boxes/event_type.h"

#include <array>

namespace GameEvents {

std::string_view EventTypeName(EventType type) {
  static constexpr std::array<std::string_view, 7> kNames = {"TicketsBox", "WeaponBox",     "MagnetBox", "CoinsBox",
                                                             "LevelUpBox", "SpeedBoostBox", "BoogieBomb"};
  // A negative value wraps to a huge size_t, so the single upper bound check covers it.
  const auto i = static_cast<size_t>(type);
  return i < kNames.size() ? kNames[i] : std::string_view{};
}

}  // namespace GameEvents
