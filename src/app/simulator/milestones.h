#pragma once
// The simulator's milestones: each new highest tier, tank, prestige and player level, with the
// moment it came, and their CSV form (milestones.csv).
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "app/simulator/game_state.h"
#include "app/simulator/timeline.h"

enum class MilestoneKind { Tier, Tank, Prestige, Level };
std::string_view MilestoneKindName(MilestoneKind kind);  // "tier", "tank", "prestige", "level"

struct Milestone {
  PlayMoment at;
  MilestoneKind kind = MilestoneKind::Tier;
  int64_t value = 0;  // the new highest tier index, tank count, prestige count or level
};

// Compares each look with the best seen before it; a simulation starts from a new game's marks.
class MilestoneWatch {
 public:
  // Whether `now` beats the best seen in any mark, so the moment need only be read then.
  bool HasNews(const ProgressMarks& now) const;
  void Look(const ProgressMarks& now, const PlayMoment& at, std::vector<Milestone>& out);

 private:
  ProgressMarks best_;
};

std::string MilestonesCsvHeader();
void AppendMilestonesCsv(std::string& out, const Milestone& milestone);
bool WriteMilestonesCsv(const std::filesystem::path& file, const std::vector<Milestone>& milestones);
