#pragma once
// The kinds of player the balance simulator plays as: when they play, for how long, and how many of
// the offered videos they watch.
#include <optional>
#include <string_view>
#include <vector>

#include "platform/ads/ad_mode.h"

enum class PlayerProfile { Casual, Engaged, NoVideos, AlwaysOn };

// "casual", "engaged", "no-videos" or "always-on"; nullopt for anything else.
std::optional<PlayerProfile> ParsePlayerProfile(std::string_view name);
std::string_view PlayerProfileName(PlayerProfile profile);

struct PlayHabits {
  // Local hours of the day at which a session begins; one session from the first day's midnight to
  // the last day's end when empty.
  std::vector<double> sessionHours;
  double sessionMinutes = 0;
  int videosPerSession = -1;  // negative: every video offered
  platform::AdMode ads = platform::AdMode::Instant;
};

PlayHabits HabitsOf(PlayerProfile profile);
