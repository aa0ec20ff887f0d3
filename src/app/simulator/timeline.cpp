/*
 * Turns timeline rows into CSV text and writes them to a file. WriteTimelineCsv builds the whole
 * table in memory, the header first and then one line per row, and hands it over in a single
 * write.
 */
#include "app/simulator/timeline.h"

#include "app/simulator/csv_text.h"
#include "engine/files.h"
#include "engine/log.h"

std::string TimelineCsvHeader() {
  // The order of these names must match the order in which AppendTimelineCsv adds its values; a
  // new column needs a change in both.
  return "date,day,session,kind,play_minutes,game_seconds,highest_tier,board_tier,level,coins,income,"
         "earned_per_sec,xcoins,tickets,gun_parts,tanks,prestiges,rarity_levels,achievement_levels,videos,"
         "daily_rewards,offline_coins\n";
}

void AppendTimelineCsv(std::string& out, const TimelineRow& row) {
  const GameState& s = row.state;
  out += row.at.date;
  out += ',';
  AppendCsvFixed(out, row.at.day, 4);
  out += ',';
  AppendCsvInt(out, row.at.session);
  // This text brings the commas on both sides of the kind column.
  out += row.sessionEnd ? ",session," : ",minute,";
  AppendCsvFixed(out, row.at.playMinutes, 2);
  out += ',';
  AppendCsvFixed(out, row.at.gameSeconds, 1);
  // The conversions give the list the single element type that it needs.
  for (const int64_t n : {int64_t{s.marks.highestTier}, int64_t{s.boardTier}, int64_t{s.marks.level}}) {
    out += ',';
    AppendCsvInt(out, n);
  }
  for (const double x : {s.coins, s.income, s.earnedPerSecond, s.xCoins}) {
    out += ',';
    AppendCsvNumber(out, x);
  }
  for (const int64_t n :
       {int64_t{s.tickets}, int64_t{s.gunParts}, int64_t{s.marks.tanks}, int64_t{s.marks.prestiges},
        int64_t{s.rarityLevels}, int64_t{s.achievementLevels}, int64_t{s.videos}, int64_t{s.dailyRewards}}) {
    out += ',';
    AppendCsvInt(out, n);
  }
  out += ',';
  AppendCsvNumber(out, s.offlineCoins);
  out += '\n';
}

bool WriteTimelineCsv(const std::filesystem::path& file, const std::vector<TimelineRow>& rows) {
  std::string text = TimelineCsvHeader();
  // Room for 160 bytes a row saves repeated regrowth; the string still grows if the rows are
  // longer.
  text.reserve(rows.size() * 160);
  for (const TimelineRow& row : rows) AppendTimelineCsv(text, row);
  if (engine::WriteFileAtomic(file, text)) return true;
  engine::Log::Error("Could not write the timeline to " + file.string());
  return false;
}
