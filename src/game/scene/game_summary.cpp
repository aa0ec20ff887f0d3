/*
 * Collects the figures of a running game from its managers and writes them as one line of JSON. A
 * manager that does not exist leaves its fields at zero, so a run without it still gives a full
 * line. Summarize does not set wallMs.
 */
#include "game/scene/game_summary.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/time.h"
#include "game/board/grid/minions_manager.h"
#include "game/board/state/game_manager.h"
#include "game/boosters/tickets/tickets.h"
#include "game/scene/game_session.h"

GameSummary Summarize(GameSession& session) {
  GameSummary s;
  s.seconds = engine::Time::time();
  s.frames = engine::Time::frameCount();
  if (auto* gm = GameManager::Instance()) {
    s.coins = gm->TotalCoins;
    s.gems = gm->TotalGems;
  }
  if (auto* minions = MinionsManager::Instance()) {
    s.coinsPerSec = minions->earnings.CoinsPerSecond(engine::Time::realtimeSinceStartup());
    s.weapons = static_cast<int>(minions->MinionEntries().size());
    s.highestTier = minions->LastUnlockedMinion;
  }
  if (const auto* tickets = session.scene().FindObjectOfType<Tickets::Tickets>())
    s.tickets = tickets->GetTicketsCount();
  return s;
}

std::string ToJsonLine(const GameSummary& s) {
  // The ordered variant keeps the fields in the order they are added here; plain json would sort
  // them by name.
  nlohmann::ordered_json j;
  j["seconds"] = std::round(s.seconds * 1e6) / 1e6;  // frame sums carry float noise
  j["frames"] = s.frames;
  j["coins"] = s.coins;
  j["gems"] = s.gems;
  j["coins_per_sec"] = s.coinsPerSec;
  j["weapons"] = s.weapons;
  j["highest_tier"] = s.highestTier;
  j["tickets"] = s.tickets;
  j["wall_ms"] = s.wallMs;
  // Without an indent argument dump puts no line breaks in, which keeps the result to one line.
  return j.dump();
}
