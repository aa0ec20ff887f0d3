#include "game/config/config_receivers.h"

namespace Configuration::Receivers {

std::optional<bool> ParseSwitch(const Reading& r) {
  if (!Playable(r.key, r.text)) return std::nullopt;
  return ReadTrueOrFalse(r.text);
}

std::optional<double> ParseNumber(const Reading& r) {
  if (!Playable(r.key, r.text)) return std::nullopt;
  if (r.key.kind == ValueKind::Integer) return ReadInteger(r.text);
  return ReadDecimal(r.text);
}

}  // namespace Configuration::Receivers
