#pragma once
// The parts the tuning table builds its receivers from: a value read for a component's field, set on
// it and read back as text.
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>

#include "game/config/config_handler.h"
#include "game/config/tuning_keys.h"

namespace Configuration::Receivers {

using H = ConfigHandler;

// nullopt, with the key's one line, for a text the game does not play.
std::optional<bool> ParseSwitch(const Reading& r);
std::optional<double> ParseNumber(const Reading& r);

// A value read for a field of type F; nullopt (logged) when it is not one the field can hold.
template <class F>
std::optional<F> Parse(const Reading& r) {
  if constexpr (std::is_same_v<F, bool>) {
    return ParseSwitch(r);
  } else {
    const std::optional<double> value = ParseNumber(r);
    if (!value) return std::nullopt;
    const ValueKind fieldKind = std::is_integral_v<F> ? ValueKind::Integer : ValueKind::Decimal;
    if (std::abs(*value) > static_cast<double>(std::numeric_limits<F>::max()) ||
        (std::is_integral_v<F> && *value != std::floor(*value))) {
      LogNotOfItsKind(r.key.name, r.text, fieldKind);
      return std::nullopt;
    }
    return static_cast<F>(*value);
  }
}

inline std::string Text(bool value) { return value ? "true" : "false"; }
template <class F>
std::string Text(F value) {
  return ShortestText(value);
}

// A component the handler holds, and one that is its own single instance.
template <auto Member>
auto* Of(const H& h) {
  return (h.*Member).get();
}
template <class T>
T* Single(const H&) {
  return T::Existing();
}

template <auto Get, auto Field>
void SetField(H& h, const Reading& r) {
  auto* component = Get(h);
  if (!component) return;
  using F = std::remove_reference_t<decltype(component->*Field)>;
  if (const std::optional<F> value = Parse<F>(r)) component->*Field = *value;
}

template <auto Get, auto Field>
std::string ReadField(const H& h) {
  const auto* component = Get(h);
  return component ? Text(component->*Field) : std::string();
}

// The field `Field` of the component `Get` finds, set at `step`.
template <auto Get, auto Field>
constexpr Receiver Plain(int step, bool fromTests = true) {
  return {step, 0, &SetField<Get, Field>, &ReadField<Get, Field>, fromTests};
}

}  // namespace Configuration::Receivers
