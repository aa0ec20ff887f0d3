/*
 * Maps the player kinds to their command-line names and to the habits the simulator plays by. One
 * name table serves both directions, so a name that is printed can also be parsed.
 */
#include "app/simulator/player_profile.h"

#include <array>
#include <utility>

namespace {

// The size is fixed at four, so a new kind needs a larger size here as well as its own case in
// HabitsOf.
constexpr std::array<std::pair<PlayerProfile, std::string_view>, 4> kNames{{{PlayerProfile::Casual, "casual"},
                                                                            {PlayerProfile::Engaged, "engaged"},
                                                                            {PlayerProfile::NoVideos, "no-videos"},
                                                                            {PlayerProfile::AlwaysOn, "always-on"}}};

// Morning, lunch and evening: a player who opens the game three times a day.
PlayHabits Casual() { return {{8, 13, 20}, 10, 5, platform::AdMode::Instant}; }

}  // namespace

std::optional<PlayerProfile> ParsePlayerProfile(std::string_view name) {
  for (const auto& [profile, text] : kNames)
    if (text == name) return profile;
  return std::nullopt;
}

std::string_view PlayerProfileName(PlayerProfile profile) {
  for (const auto& [p, text] : kNames)
    if (p == profile) return text;
  return "casual";
}

// Casual plays three sessions of 10 minutes, 30 minutes a day with at most 15 videos. Engaged
// plays six of 20 minutes, two hours a day, with every video offered.
PlayHabits HabitsOf(PlayerProfile profile) {
  switch (profile) {
    case PlayerProfile::Casual:
      return Casual();
    case PlayerProfile::Engaged:
      // Every three hours of the waking day.
      return {{7, 10, 13, 16, 19, 22}, 20, -1, platform::AdMode::Instant};
    case PlayerProfile::NoVideos: {
      // Starts from the casual hours and changes only the videos, so a difference between the two
      // runs comes from the ads.
      PlayHabits habits = Casual();
      habits.videosPerSession = 0;
      habits.ads = platform::AdMode::None;
      return habits;
    }
    case PlayerProfile::AlwaysOn:
      // No hours means one unbroken session, so the 0 minutes are not a session length.
      return {{}, 0, -1, platform::AdMode::Instant};
  }
  return Casual();
}
