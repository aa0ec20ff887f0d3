// A player's A/B test: drawn once and stored, re-applied at every start, dropped for the reference
// group when the document no longer has it.
#include <deque>
#include <string>

#include "engine/game_object.h"
#include "engine/store/prefs.h"
#include "game/boosters/event_boxes/boxes_spawner.h"
#include "game/config/ab_tests_manager.h"
#include "game/config/config.h"
#include "game/config/config_handler.h"
#include "game/monetisation/ads_manager.h"
#include "game/monetisation/interstitials_manager.h"
#include "game/progression/levels/levels_manager.h"
#include "support/game_fixture.h"

namespace {

using Configuration::ABTestsManager;
using Configuration::Config;

// The scene is started past the tutorial and run for one frame before each test body. Tests then
// call the manager directly, so nothing here waits for a document to be applied by the frames.
class ABTestsTest : public GameFixture {
 protected:
  void SetUp() override {
    StartPastTutorial();
    Frames(1);
  }
  Config& cfg() { return *Config::Instance(); }
  ABTestsManager& tests() { return *scene().FindDeep("Config")->GetComponent<ABTestsManager>(); }
  // The draws the next join sees, in order: first the group draw (0 to 1), then the cohort (0 to 100).
  void ScriptDraws(std::deque<float> draws) {
    // The lambda is mutable because it pops its own captured queue. It ignores the range it is
    // called with, so a scripted 30.01 comes back exactly. A script must hold at least as many
    // values as the join draws, since front() on an empty deque is undefined.
    tests().draw = [queue = std::move(draws)](float, float) mutable {
      const float next = queue.front();
      queue.pop_front();
      return next;
    };
  }
  void Read(const std::string& document) { ASSERT_TRUE(cfg().Processjson(document)); }
  // The fallback text tells a key that was never stored from one stored with other text.
  std::string Stored() { return store.GetString(ABTestsManager::kTestKey, "<absent>"); }
  // Weights and the new-user chance are pasted in as raw JSON, so "30" becomes the number 30. The
  // tests differ in their interstitials_frequency, 700 or 800, so the duration shows which one was
  // applied.
  static std::string TwoTests(const char* first, const char* second, const char* newUsers = "100") {
    return std::string(R"({"DefaultValues": {"ab_test_new_users": )") + newUsers + R"(}, "ABTests": [
        {"id": "A", "CohortWeight": )" +
           first + R"(, "values": {"interstitials_frequency": 700}},
        {"id": "B", "CohortWeight": )" +
           second + R"(, "values": {"interstitials_frequency": 800}}]})";
  }
};

// A cohortIndex of -1 marks a case that ends in the reference group, where no cohort or duration
// is checked.
struct DrawCase {
  const char* name;
  const char* newUsers;
  const char* weightA;
  const char* weightB;
  float group, cohort;
  const char* stored;
  int cohortIndex;
};

TEST_F(ABTestsTest, TheDrawPlacesANewPlayerByTheChanceAndTheCumulativeWeights) {
  // Weights 30 and 70 add up to the running sums 30 and 100: a cohort draw of 30 still falls to A,
  // 30.01 to B. Weights 30 and 30 end at 60, so a draw of 80 passes both and lands on the first
  // test.
  const DrawCase cases[] = {
      {"no new users in tests", "0", "30", "70", 1.f, 50.f, "NONE_REFERENCE_GROUP", -1},
      {"all new users, a draw of exactly 0 stays out", "100", "30", "70", 0.f, 50.f, "NONE_REFERENCE_GROUP", -1},
      {"all new users", "100", "30", "70", 0.01f, 50.f, "B", 1},
      {"a cohort draw on the first weight", "100", "30", "70", 0.5f, 30.f, "A", 0},
      {"a cohort draw above the first weight", "100", "30", "70", 0.5f, 30.01f, "B", 1},
      {"a cohort draw past every weight", "100", "30", "30", 0.5f, 80.f, "A", 0},
  };
  for (const DrawCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A stored test would be re-applied instead of drawn again. The cohort is also held in the
    // manager, which clearing the store does not touch, so it is reset separately.
    store.DeleteAll();
    tests().currentCohort = 0;
    Read(TwoTests(c.weightA, c.weightB, c.newUsers));
    ScriptDraws({c.group, c.cohort});
    tests().TryJoinToTestGroup(cfg().config);
    EXPECT_EQ(Stored(), c.stored);
    if (c.cohortIndex < 0) continue;
    EXPECT_EQ(store.GetInt(ABTestsManager::kCohortKey, -1), c.cohortIndex);
    EXPECT_FLOAT_EQ(InterstitialsManager::Instance()->duration, c.cohortIndex == 0 ? 700 : 800);
  }
}

TEST_F(ABTestsTest, WithoutATestListNoPlayerJoinsAndNothingIsStored) {
  Read(R"({"DefaultValues": {"ab_test_new_users": 100}})");
  // With a chance of 100 a draw of 0.9 would let the player in, so only the absent list keeps them
  // out.
  ScriptDraws({0.9f, 10.f});
  tests().TryJoinToTestGroup(cfg().config);
  EXPECT_FALSE(store.HasKey(ABTestsManager::kTestKey));
  EXPECT_FALSE(store.HasKey(ABTestsManager::kCohortKey));
}

TEST_F(ABTestsTest, AStoredTestIsReappliedAndOneMissingFromTheDocumentEndsInTheReferenceGroup) {
  store.SetString(ABTestsManager::kTestKey, "B");
  Read(TwoTests("50", "50"));
  tests().TryJoinToTestGroup(cfg().config);
  EXPECT_FLOAT_EQ(InterstitialsManager::Instance()->duration, 800);

  store.SetString(ABTestsManager::kTestKey, "Gone");
  // 120 is neither 700 nor 800, so applying either test would show.
  InterstitialsManager::Instance()->duration = 120;
  tests().TryJoinToTestGroup(cfg().config);
  EXPECT_FLOAT_EQ(InterstitialsManager::Instance()->duration, 120) << "a test the document lacks applies nothing";
  cfg().CheckIfABTestsTurnedOff();
  EXPECT_EQ(Stored(), "NONE_REFERENCE_GROUP");
  // These draws would place a new player in A, as 10 is within its weight of 50. The stored
  // reference group must win over them.
  ScriptDraws({0.9f, 10.f});
  tests().TryJoinToTestGroup(cfg().config);
  EXPECT_EQ(Stored(), "NONE_REFERENCE_GROUP") << "no later document places the player in a test";
}

TEST_F(ABTestsTest, TheVersionLabelShowsTheTestOnceHoweverOftenItIsApplied) {
  ASSERT_TRUE(tests().versionText);
  const std::string version = tests().versionText->text;
  store.SetString(ABTestsManager::kTestKey, "A");
  Read(TwoTests("50", "50"));
  // Adding the id at each call would end in "AAA".
  for (int i = 0; i < 3; ++i) tests().TryJoinToTestGroup(cfg().config);
  EXPECT_EQ(tests().versionText->text, version + "A");
}

TEST_F(ABTestsTest, ATestValueDiffersFromTheDocumentsWhereTheRulesSaySo) {
  Configuration::ConfigHandler& handler = *scene().FindDeep("Config")->GetComponent<Configuration::ConfigHandler>();
  const float timer = InterstitialsManager::Instance()->currTimer;
  const float boxMin = handler.boxesSpawner->SpawnBoxMinSec;
  // The same "no" in a document's default values turns levels off; from a test only a real true or
  // false counts.
  handler.ApplyParametherFromABTest("level_up", "no");
  handler.ApplyParametherFromABTest("BoosterBoxTimeMin", "5");
  handler.ApplyParametherFromABTest("interstitials_frequency", "900");
  handler.ApplyParametherFromABTest("banner_enabled", "false");
  EXPECT_TRUE(Levels::LevelsManager::Instance()->levelsEnabled) << "\"no\" from a test changes nothing";
  EXPECT_EQ(log.Count(R"(Configuration: "level_up" = "no" is not true or false; left unchanged)"), 1u);
  EXPECT_FLOAT_EQ(handler.boxesSpawner->SpawnBoxMinSec, boxMin);
  EXPECT_FLOAT_EQ(InterstitialsManager::Instance()->duration, 900);
  // No frame runs between the two readings, so the timer must match exactly. Applying the same key
  // from a document restarts it.
  EXPECT_FLOAT_EQ(InterstitialsManager::Instance()->currTimer, timer) << "the countdown runs on";
  EXPECT_FALSE(AdsManager::Instance()->BannerEnabledInConfig);
  handler.ApplyParametherFromABTest("level_up", "false");
  EXPECT_FALSE(Levels::LevelsManager::Instance()->levelsEnabled);
}

}  // namespace
