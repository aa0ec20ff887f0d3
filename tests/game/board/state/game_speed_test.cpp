// Every pair of the game's pauses and speed-ups, started and ended in every order: after each step
// the time scale is 0 while a pause holds, else the largest factor running, and the music is fast
// while an effect that raises it runs.
#include "game/board/state/game_speed.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/time.h"
#include "game/boosters/event_boxes/round_booster_handler.h"
#include "game/boosters/pinata/pinata.h"
#include "game/boosters/ticket_boosters/faster_weapon_drop.h"
#include "game/boosters/timed_boosts/disco_bomb_manager.h"
#include "game/boosters/timed_boosts/music_pitch.h"
#include "game/boosters/timed_boosts/speed_boost_manager.h"
#include "game/scene/main_scene.h"
#include "game/services/consent/gdpr_manager.h"
#include "support/case_name.h"
#include "support/progression_fixture.h"

namespace {

class GameSpeedTest : public ProgressionFixture {
 protected:
  // The time scale is global to the engine and outlives the test, so a pause left by one test
  // would freeze the next. It is reset last, so that nothing the base teardown does to it can
  // remain.
  void TearDown() override {
    ProgressionFixture::TearDown();
    engine::Time::SetTimeScale(1);
  }

 public:
  // The effects of the table below start and end through these.
  GameSpeed& speed() { return *GameSpeed::Instance(); }
  // Looked up anew on each call and not cached, so the reference belongs to the scene loaded at
  // that moment.
  Pinata::Pinata& pinata() { return *scene().FindObjectOfType<Pinata::Pinata>(); }
  Tickets::FasterWeaponDrop& faster() { return *scene().FindObjectOfType<Tickets::FasterWeaponDrop>(); }
  GameEvents::SpeedBoost::SpeedBoostManager& speedBoost() {
    return *scene().FindObjectOfType<GameEvents::SpeedBoost::SpeedBoostManager>();
  }
  GameEvents::DiscoBomb::DiscoBombManager& disco() { return *GameEvents::DiscoBomb::DiscoBombManager::Instance(); }
  RoundBooster::RoundBoosterHandler& round() { return *RoundBooster::RoundBoosterHandler::Instance(); }
  GDPRManager& gdpr() { return *scene().FindObjectOfType<GDPRManager>(); }
};

// One pause or speed-up: how the game starts and ends it, and what it does while it runs.
struct Effect {
  const char* name;
  // 0 marks a pause. 1 marks an effect that leaves the speed alone and changes only the music, as
  // FasterDrop does.
  float timeScale;
  bool fastMusic;
  std::function<void(GameSpeedTest&)> start, end;
};

// Steps of one order: which of the pair (0 or 1) starts or ends.
struct Step {
  int effect;
  bool start;
};

// The parameter holds two indexes into Effects(), and each pair is run through all the orders of
// Orders().
class SpeedPairTest : public GameSpeedTest, public ::testing::WithParamInterface<std::pair<int, int>> {
 public:
  // The table is also needed to name the tests, outside any running one, so its functions take the
  // fixture as an argument instead of holding it. Being a static local it is built once, and
  // references to its entries stay valid.
  static const std::vector<Effect>& Effects() {
    static const std::vector<Effect> effects = {
        // A first launch's wait can only begin as the game starts: held here as the ad layer holds it.
        {"FirstLaunch", 0, false,
         [](GameSpeedTest& t) { t.speed().Hold(SpeedReason::FirstLaunch, MaxManager::Instance(), {.timeScale = 0}); },
         [](GameSpeedTest& t) { t.speed().Release(SpeedReason::FirstLaunch); }},
        {"ConsentNotice", 0, false, [](GameSpeedTest& t) { t.gdpr().ShowPanel(); },
         [](GameSpeedTest& t) { t.gdpr().OnClick_OK(); }},
        {"SpeedBoost", 2, false, [](GameSpeedTest& t) { t.speedBoost().StartSpeedBoost(); },
         [](GameSpeedTest& t) { t.speedBoost().StopSpeedBoost(); }},
        {"SpeedRound", 2.5f, false, [](GameSpeedTest& t) { t.round().StartSpeedUp(); },
         [](GameSpeedTest& t) { t.round().StopSpeedUp(); }},
        {"DiscoBomb", 2, true, [](GameSpeedTest& t) { t.disco().StartEffect(); },
         [](GameSpeedTest& t) { t.disco().StopEffect(); }},
        {"Pinata", 2, true, [](GameSpeedTest& t) { t.pinata().StartTimeSpeed(20); },
         [](GameSpeedTest& t) { t.pinata().EndTimeSpeed(); }},
        {"FasterDrop", 1, true, [](GameSpeedTest& t) { t.faster().StartEffect(60); },
         [](GameSpeedTest& t) { t.faster().EndEffect(); }},
    };
    return effects;
  }
  // The six orders of two starts and two ends, each effect starting before it ends.
  static std::vector<std::array<Step, 4>> Orders() {
    std::vector<std::array<Step, 4>> orders;
    // Sorted to begin with, because next_permutation stops after the last arrangement and would
    // miss those before its starting point. Equal entries are not swapped for new results, so
    // there are 4! / (2! * 2!) = 6 arrangements.
    std::array<int, 4> who = {0, 0, 1, 1};
    do {
      std::array<Step, 4> order;
      std::array<bool, 2> started = {false, false};
      for (size_t i = 0; i < who.size(); ++i) {
        // The first time an effect appears it starts, the second time it ends. So 0, 1, 0, 1
        // becomes start a, start b, end a, end b, and 0, 1, 1, 0 nests b inside a.
        order[i] = {who[i], !started[who[i]]};
        started[who[i]] = true;
      }
      orders.push_back(order);
    } while (std::next_permutation(who.begin(), who.end()));
    return orders;
  }
};

// Spells out the steps taken so far, the one at upTo included, so a failure shows the order that
// led to it.
std::string Describe(const std::array<Step, 4>& order, const Effect& a, const Effect& b, size_t upTo) {
  std::string out;
  for (size_t i = 0; i <= upTo; ++i)
    out += std::string(order[i].start ? "start " : "end ") + (order[i].effect == 0 ? a.name : b.name) + "; ";
  return out;
}

TEST_P(SpeedPairTest, EachStepLeavesThePausesAndTheFastestEffectInCharge) {
  // One board serves all six orders. Each order ends both effects it started, so the next begins
  // with nothing running.
  StartPlaying();
  const Effect& a = Effects()[static_cast<size_t>(GetParam().first)];
  const Effect& b = Effects()[static_cast<size_t>(GetParam().second)];
  const std::array<const Effect*, 2> pair = {&a, &b};
  for (const auto& order : Orders()) {
    std::array<bool, 2> running = {false, false};
    for (size_t i = 0; i < order.size(); ++i) {
      const Step step = order[i];
      (step.start ? pair[step.effect]->start : pair[step.effect]->end)(*this);
      running[step.effect] = step.start;
      Frames(1);
      // Normal speed is the floor. The largest factor wins and factors are not multiplied:
      // SpeedBoost at 2 with SpeedRound at 2.5 gives 2.5, and falls back to 2 once the round ends.
      // A pause's 0 would lose in std::max, so pauses are tracked apart and override the result.
      float scale = 1;
      bool fast = false, paused = false;
      for (int e = 0; e < 2; ++e) {
        if (!running[e]) continue;
        paused = paused || pair[e]->timeScale == 0;
        scale = std::max(scale, pair[e]->timeScale);
        fast = fast || pair[e]->fastMusic;
      }
      const std::string trace = Describe(order, a, b, i);
      EXPECT_FLOAT_EQ(engine::Time::timeScale(), paused ? 0 : scale) << trace;
      // A pause does not slow the music: with ConsentNotice and Pinata both running the time scale
      // is 0 and the pitch is still 1.5.
      EXPECT_FLOAT_EQ(MusicPitch(), fast ? 1.5f : 1) << trace;
    }
  }
}

// The 7 is the number of entries in Effects() and has to change along with it. Starting b at a + 1
// leaves out an effect paired with itself and mirrored pairs, whose orders Orders() already
// covers, leaving 6 + 5 + 4 + 3 + 2 + 1 = 21 pairs.
std::vector<std::pair<int, int>> AllPairs() {
  std::vector<std::pair<int, int>> pairs;
  for (int a = 0; a < 7; ++a)
    for (int b = a + 1; b < 7; ++b) pairs.push_back({a, b});
  return pairs;
}

// GoogleTest needs a distinct name for each case, so the name joins those of both effects.
INSTANTIATE_TEST_SUITE_P(Pairs, SpeedPairTest, ::testing::ValuesIn(AllPairs()), [](const auto& info) {
  const auto& effects = SpeedPairTest::Effects();
  return CaseName(std::string(effects[static_cast<size_t>(info.param.first)].name) + "With" +
                  effects[static_cast<size_t>(info.param.second)].name);
});

// Neither effect is ended by its own call here; loading another scene must be enough to free what
// they held.
TEST_F(GameSpeedTest, AnEffectWhoseSceneIsGoneNoLongerHoldsTheSpeed) {
  StartPlaying();
  pinata().StartTimeSpeed(20);
  faster().StartEffect(60);
  // The 2 is the pinata's alone, as the faster drop has a factor of 1. The time scale therefore
  // could not reveal a leftover hold of the faster drop, which is why both reasons and the pitch
  // are checked below.
  ASSERT_FLOAT_EQ(engine::Time::timeScale(), 2);
  engine::SceneManager::LoadScene(kSimpleScene);
  Frames(2);
  ASSERT_EQ(engine::SceneManager::ActiveSceneName(), kSimpleScene);
  EXPECT_FALSE(speed().Holds(SpeedReason::Pinata));
  EXPECT_FALSE(speed().Holds(SpeedReason::FasterDrop));
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
  EXPECT_FLOAT_EQ(MusicPitch(), 1);
}

// The counterpart of the test above: this pause belongs to the ad layer and not to the scene, so a
// scene load must not lift it.
TEST_F(GameSpeedTest, AFirstLaunchKeepsTheGameStillAcrossASceneLoad) {
  GameOptions options = DefaultOptions();
  // In this mode the test itself reports the ad service ready, so the wait lasts until
  // ReportInitialized below.
  options.ads = platform::AdMode::Scripted;
  StartPastTutorial(options);
  Frames(1);
  // Shows that the pause was there before the load; otherwise the check after it could pass for
  // another reason.
  ASSERT_FLOAT_EQ(engine::Time::timeScale(), 0);
  engine::SceneManager::LoadScene(kSimpleScene);
  Frames(2);
  ASSERT_EQ(engine::SceneManager::ActiveSceneName(), kSimpleScene);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0) << "the ad layer still waits for its service";
  ads().ReportInitialized();
  Frames(1);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
}

}  // namespace
