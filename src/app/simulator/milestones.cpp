/*
 * Turns a series of looks at the game's marks into a list of first-time records and writes them as
 * CSV. MilestoneWatch keeps the best value of each mark. HasNews is the question to ask first, as
 * it changes nothing; Look then raises the bests and appends the milestones, so a second Look at
 * the same marks adds none.
 */
#include "app/simulator/milestones.h"

#include "app/simulator/csv_text.h"
#include "engine/files.h"
#include "engine/log.h"

namespace {

// Only a strictly higher value counts, so a repeat or a fall back is ignored. A jump gives one
// milestone, not one per step: from 3 to 6 adds a single entry with value 6.
template <class T>
void Note(T now, T& best, MilestoneKind kind, const PlayMoment& at, std::vector<Milestone>& out) {
  if (now <= best) return;
  best = now;
  out.push_back({at, kind, static_cast<int64_t>(now)});
}

}  // namespace

std::string_view MilestoneKindName(MilestoneKind kind) {
  switch (kind) {
    case MilestoneKind::Tier:
      return "tier";
    case MilestoneKind::Tank:
      return "tank";
    case MilestoneKind::Prestige:
      return "prestige";
    case MilestoneKind::Level:
      return "level";
  }
  // Reached only by a value outside the enum; the switch has no default, so compilers can warn
  // about a kind left out.
  return "tier";
}

bool MilestoneWatch::HasNews(const ProgressMarks& now) const {
  return now.highestTier > best_.highestTier || now.tanks > best_.tanks || now.prestiges > best_.prestiges ||
         now.level > best_.level;
}

// Marks that rise in the same look share one moment and come out in this order: tier, tank,
// prestige, level.
void MilestoneWatch::Look(const ProgressMarks& now, const PlayMoment& at, std::vector<Milestone>& out) {
  Note(now.highestTier, best_.highestTier, MilestoneKind::Tier, at, out);
  Note(now.tanks, best_.tanks, MilestoneKind::Tank, at, out);
  Note(now.prestiges, best_.prestiges, MilestoneKind::Prestige, at, out);
  Note(now.level, best_.level, MilestoneKind::Level, at, out);
}

// The columns must stay in the order AppendMilestonesCsv writes them.
std::string MilestonesCsvHeader() { return "date,day,session,play_minutes,kind,value\n"; }

void AppendMilestonesCsv(std::string& out, const Milestone& m) {
  out += m.at.date;
  out += ',';
  // Four decimals of a day are steps of 8.64 seconds.
  AppendCsvFixed(out, m.at.day, 4);
  out += ',';
  AppendCsvInt(out, m.at.session);
  out += ',';
  AppendCsvFixed(out, m.at.playMinutes, 2);
  out += ',';
  out += MilestoneKindName(m.kind);
  out += ',';
  AppendCsvInt(out, m.value);
  out += '\n';
}

bool WriteMilestonesCsv(const std::filesystem::path& file, const std::vector<Milestone>& milestones) {
  // Built whole in memory first, so the file is written in a single atomic step. No milestones
  // still gives a file with the header.
  std::string text = MilestonesCsvHeader();
  for (const Milestone& m : milestones) AppendMilestonesCsv(text, m);
  if (engine::WriteFileAtomic(file, text)) return true;
  engine::Log::Error("Could not write the milestones to " + file.string());
  return false;
}
