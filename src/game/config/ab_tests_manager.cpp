/*
 * Decides once whether a player takes part in an A/B test and which one, then puts that test's
 * values over the configured ones. TryJoinToTestGroup is the entry: without a stored choice it
 * goes to JoinNewPlayer, which draws and stores, and with one it looks the stored id up in the
 * document. Both paths end in ApplyABTestParamethers, which passes the values to the ConfigHandler
 * and records them for AppliedValues. The reference group is stored like a test, so its players
 * are not drawn again.
 */
#include "game/config/ab_tests_manager.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/random.h"
#include "engine/store/prefs.h"
#include "game/board/save/stored_value.h"
#include "game/config/config_handler.h"
#include "game/config/tuning_keys.h"
#include "game/services/analytics_manager.h"

namespace Configuration {
namespace {

// The index of the test whose share of the cumulative weights holds the draw; nullopt past the last.
std::optional<size_t> CohortFor(const std::vector<ABTest>& tests, float draw) {
  // Weights add up to ranges on the scale of the draw, 0 to 100. With weights 30, 30 and 40 a draw
  // of 45 passes 30 and stops at 60, index 1; a draw of exactly 30 belongs to index 0. If the
  // weights add up to 60, a draw of 80 finds no test.
  float cumulative = 0;
  for (size_t i = 0; i < tests.size(); ++i) {
    cumulative += tests[i].CohortWeight;
    if (draw <= cumulative) return i;
  }
  return std::nullopt;
}

}  // namespace

// A replacement for this function must serve two ranges in order: JoinNewPlayer asks for 0 to 1
// first and, for a player who joins, for 0 to 100 next.
ABTestsManager::ABTestsManager() : draw([](float low, float high) { return engine::Random::Range(low, high); }) {}

void ABTestsManager::TryJoinToTestGroup(const parseJSON& config) {
  if (!engine::Prefs::HasKey(kTestKey)) {
    JoinNewPlayer(config);
    return;
  }
  const std::string stored = ReadStoredText(kTestKey, kReferenceGroup);
  if (stored == kReferenceGroup) return;
  currentCohort = ReadStoredInt(kCohortKey, 0);
  if (!config.aBTests) return;
  // The test is matched by its id, not by the stored index, so a document that reorders its tests
  // still gives the player the same one.
  for (const ABTest& test : *config.aBTests)
    if (test.id == stored) ApplyABTestParamethers(test.Paramethers, test.id);
}

void ABTestsManager::JoinNewPlayer(const parseJSON& config) {
  // Without tests there is nothing to join, and no choice is kept that a later document could not undo.
  if (!config.aBTests || config.aBTests->empty()) return;
  AppendDebug("\ntry join to test group");
  const std::optional<int> newUsers = ReadInteger(config.GetValue(kDefaultsOnlyKey));
  // Nothing is stored on this path, so the player stays undrawn and a later call can try again.
  if (!newUsers) {
    LogNotOfItsKind(kDefaultsOnlyKey, config.GetValue(kDefaultsOnlyKey), ValueKind::Integer, "no test joined");
    return;
  }
  const float chance = static_cast<float>(*newUsers) / 100.f;
  const float r = draw(0.f, 1.f);
  AppendDebug("\nrandom number: " + ShortestText(r * 100.f));
  AppendDebug("\nchance to be in test group: " + ShortestText(chance * 100.f));
  // The top part of the range joins. With 20 for new users the chance is 0.2: a draw of 0.5 goes
  // to the reference group and 0.85 joins a test. At 0 even a draw of 1 stays in the reference
  // group.
  if (r <= 1.f - chance) {
    engine::Prefs::SetString(kTestKey, kReferenceGroup);
    AppendDebug("\n reference group selected (no ab tests for this user)");
    return;
  }
  AppendDebug("\nconnected to test group ");
  abTests = *config.aBTests;
  AppendDebug("\ncohorts count: " + std::to_string(abTests.size()));
  const float r2 = draw(0.f, 100.f);
  AppendDebug("\nrandom cohort number: " + ShortestText(r2));
  if (const std::optional<size_t> cohort = CohortFor(abTests, r2)) {
    currentCohort = static_cast<int32_t>(*cohort);
    AppendDebug("\ncohort " + abTests[*cohort].id + " selected");
  }
  // A draw past every weight keeps the cohort it had, the first test at the first draw.
  if (currentCohort < 0 || static_cast<size_t>(currentCohort) >= abTests.size()) currentCohort = 0;
  // The list was checked to be non-empty above, so index 0, the fallback, exists.
  const ABTest& test = abTests[static_cast<size_t>(currentCohort)];
  engine::Prefs::SetInt(kCohortKey, currentCohort);
  if (AnalyticsManager* analytics = AnalyticsManager::Existing()) analytics->SendJoinToABTestPanel(test.id);
  SaveABTest(test.id);
  ApplyABTestParamethers(test.Paramethers, test.id);
}

void ABTestsManager::ApplyABTestParamethers(const std::map<std::string, std::string, std::less<>>& paramethers,
                                            std::string_view cohortName) {
  ShowCohortInVersion(cohortName);
  if (!configHandler) configHandler = gameObject()->GetComponent<ConfigHandler>();
  for (const auto& [key, value] : paramethers) {
    if (configHandler) configHandler->ApplyParametherFromABTest(key, value);
    // Recorded even without a handler; the configuration dump uses these keys to name the test as
    // a value's source.
    applied_[key] = value;
    AppendDebug("\nparamether " + key + " with value: " + value + " applied");
  }
}

void ABTestsManager::SaveABTest(std::string_view testName) {
  engine::Prefs::SetString(kTestKey, testName);
  AppendDebug("\n" + std::string(testName) + " abTest saved");
}

// Must get the ids of the current document; an empty list counts as the stored test being gone. A
// player without a stored choice is left alone, so the draw stays open.
void ABTestsManager::CheckIfABTestTurnedOff(const std::vector<std::string>& currTestNames) {
  AppendDebug("\ncheck if ab test turned off");
  const std::string stored = engine::Prefs::GetString(kTestKey, "");
  if (stored.empty()) return;
  if (std::find(currTestNames.begin(), currTestNames.end(), stored) != currTestNames.end()) {
    AppendDebug("\ncurrent abTest TURN ON");
    return;
  }
  AppendDebug("\ncurrent abTest TURN OFF");
  engine::Prefs::SetString(kTestKey, kReferenceGroup);
  AppendDebug("\n move user to default config (reference group)");
}

// The label shows the test once, however often its values are applied.
void ABTestsManager::ShowCohortInVersion(std::string_view cohortName) {
  if (!versionText) return;
  // The original label is kept the first time and each call builds on it: "1.0" with test "B"
  // gives "1.0B" again on a second call, not "1.0BB".
  if (!versionShown_) {
    versionBase_ = versionText->text;
    versionShown_ = true;
  }
  versionText->text = versionBase_ + std::string(cohortName);
}

void ABTestsManager::AppendDebug(std::string_view text) {
  if (debugText) debugText->text += std::string(text);
}

}  // namespace Configuration
