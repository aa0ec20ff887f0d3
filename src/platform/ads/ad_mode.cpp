/*
 * Maps ad modes to their text names and back through one table, so both directions agree.
 */
#include "platform/ads/ad_mode.h"

#include <array>
#include <utility>

namespace platform {

namespace {

// The size must match the entries: a spare slot would hold Normal with an empty name and make ""
// parse as Normal.
constexpr std::array<std::pair<AdMode, std::string_view>, 5> kNames{{{AdMode::Normal, "normal"},
                                                                     {AdMode::Instant, "instant"},
                                                                     {AdMode::None, "none"},
                                                                     {AdMode::Flaky, "flaky"},
                                                                     {AdMode::Scripted, "scripted"}}};

}  // namespace

// The match is exact and case-sensitive: "Flaky" yields nullopt.
std::optional<AdMode> ParseAdMode(std::string_view name) {
  for (const auto& [mode, text] : kNames)
    if (text == name) return mode;
  return std::nullopt;
}

std::string_view AdModeName(AdMode mode) {
  for (const auto& [m, text] : kNames)
    if (m == mode) return text;
  return "normal";
}

}  // namespace platform
