#pragma once
// What the tuning table builds its receivers from: a value read for a component's field, set on it
// and read back as text, and the receivers that take a few keys in a way of their own.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>

#include "game/boosters/event_boxes/boxes_spawner.h"
#include "game/config/config.h"
#include "game/config/config_handler.h"
#include "game/config/simple_version.h"
#include "game/config/tuning_keys.h"
#include "game/progression/upgrades/upgrade_base.h"
#include "game/progression/upgrades/upgrades_manager.h"

namespace Configuration::Receivers {

using H = ConfigHandler;
using GameEvents::EventType;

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

// The two box-time bounds and the three round-booster switches act only through a spawner.
template <auto Field>
constexpr Receiver Spawner(int step, bool fromTests = true) {
  return Plain<&Of<&H::boxesSpawner>, Field>(step, fromTests);
}

// The event-box kinds in the order their step takes them, which is not the order of their keys.
inline constexpr std::array kBoxKindsInOrder{EventType::WeaponBox, EventType::CoinsBox, EventType::MagnetBox,
                                             EventType::SpeedBoostBox};

// "false" removes the kind, "true" adds it when missing, any other text is logged and leaves it.
template <EventType Kind>
void SetBoxKind(H& h, const Reading& r) {
  const std::optional<bool> on = ParseSwitch(r);
  if (!h.boxesSpawner || !on) return;
  if (!*on)
    h.boxesSpawner->RemoveBox(Kind);
  else if (!h.boxesSpawner->Contains(Kind))
    h.boxesSpawner->AddBox(Kind);
}
template <EventType Kind>
std::string ReadBoxKind(const H& h) {
  return h.boxesSpawner ? Text(h.boxesSpawner->Contains(Kind)) : std::string();
}
template <EventType Kind>
constexpr Receiver BoxKind() {
  const auto place = std::find(kBoxKindsInOrder.begin(), kBoxKindsInOrder.end(), Kind) - kBoxKindsInOrder.begin();
  return {8, static_cast<int>(place), &SetBoxKind<Kind>, &ReadBoxKind<Kind>};
}

template <auto Member>
void SetTicketsCost(H& h, const Reading& r) {
  auto* booster = Of<Member>(h);
  if (!booster) return;
  if (const std::optional<int32_t> cost = Parse<int32_t>(r)) booster->SetTicketsCost(*cost);
}
template <auto Member>
std::string ReadTicketsCost(const H& h) {
  return Of<Member>(h) ? Text(Of<Member>(h)->TicketsCost()) : std::string();
}
template <auto Member>
constexpr Receiver TicketsCost() {
  return {12, 0, &SetTicketsCost<Member>, &ReadTicketsCost<Member>};
}

// Upgrade positions whose price factor a document sets; the profit one exists in the simplified game only.
template <UpgradeSlot Slot>
Upgrades::UpgradeBase* UpgradeAt(const H& h) {
  if (!h.upgradesManager || h.upgradesManager->Upgrades.size() <= Index(Slot)) return nullptr;
  if (Slot == UpgradeSlot::Profit && !(h.simpleVersion && h.simpleVersion->Enabled)) return nullptr;
  return h.upgradesManager->Upgrades[Index(Slot)].get();
}
template <UpgradeSlot Slot>
constexpr Receiver PriceFactor() {
  return Plain<&UpgradeAt<Slot>, &Upgrades::UpgradeBase::PriceMultiplier>(20);
}

// The flying item's keys count only in the simplified game.
template <auto Member>
auto* FlyingItemPart(const H& h) {
  return h.simpleVersion && h.simpleVersion->Enabled ? Of<Member>(h) : nullptr;
}

// A key no step applies: its value is the one the configuration holds, read where it is used.
template <const std::string_view* Key>
std::string ReadHeld(const H&) {
  const Config* config = Config::Existing();
  return config ? config->config.GetValue(*Key) : std::string();
}
template <const std::string_view* Key>
constexpr Receiver ReadWhereUsed() {
  return {0, 0, nullptr, &ReadHeld<Key>};
}

// The receivers of single keys: the simplified game, the banner, the levels, their points factor,
// the double production's period and the pinata's button.
void SetSimpleVersion(H& h, const Reading& r);
std::string ReadSimpleVersion(const H& h);
void SetBanner(H& h, const Reading& r);
std::string ReadBanner(const H& h);
void SetLevels(H& h, const Reading& r);
std::string ReadLevels(const H& h);
void SetExpFactor(H& h, const Reading& r);
std::string ReadExpFactor(const H& h);
void SetX2Length(H& h, const Reading& r);
std::string ReadX2Length(const H& h);
void SetPinataButton(H& h, const Reading& r);
std::string ReadPinataButton(const H& h);

}  // namespace Configuration::Receivers
