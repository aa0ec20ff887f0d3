#pragma once
// Places a player in one of the document's A/B tests once, keeps the choice in the store and
// re-applies the chosen test's values at every start.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/ui/ui.h"
#include "game/config/parse_json.h"

namespace Configuration {

class ConfigHandler;

class ABTestsManager : public engine::Behaviour {
 public:
  static constexpr const char* kTestKey = "ABTEST";
  static constexpr const char* kCohortKey = "ABTestCurrentCohort";
  static constexpr const char* kReferenceGroup = "NONE_REFERENCE_GROUP";

  int32_t currentCohort = 0;
  std::vector<ABTest> abTests;
  engine::Ref<ConfigHandler> configHandler;
  engine::Ref<engine::Text> debugText, versionText;
  // A uniform draw between the two bounds, both included.
  std::function<float(float, float)> draw;

  ABTestsManager();

  // Re-applies the stored test, or draws one for a player who never had a draw.
  void TryJoinToTestGroup(const parseJSON& config);
  void ApplyABTestParamethers(const std::map<std::string, std::string, std::less<>>& paramethers,
                              std::string_view cohortName);
  void SaveABTest(std::string_view testName);
  // A stored test the document no longer has sends the player to the reference group for good.
  void CheckIfABTestTurnedOff(const std::vector<std::string>& currTestNames);

  // The values the player's test applied this run, by key.
  const std::map<std::string, std::string, std::less<>>& AppliedValues() const { return applied_; }

 private:
  void JoinNewPlayer(const parseJSON& config);
  void ShowCohortInVersion(std::string_view cohortName);
  void AppendDebug(std::string_view text);

  std::map<std::string, std::string, std::less<>> applied_;
  std::string versionBase_;
  bool versionShown_ = false;
};

}  // namespace Configuration
