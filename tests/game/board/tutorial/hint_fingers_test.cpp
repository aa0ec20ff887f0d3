// The hint fingers: one at a time, on what it points at, never over a panel.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/board/tutorial/finger_helper.h"
#include "game/progression/levels/levels_manager.h"
#include "support/first_session_fixture.h"
#include "support/pop_ups.h"

namespace {

// Brings the game to the moment a hint is due, then searches the whole scene for finger images, so
// a second finger shown by another owner is found too.
class HintFingersTest : public FirstSessionFixture {
 protected:
  // A level-up waiting on the bar long enough for its hint.
  void StartWithLevelUpWaiting(const std::vector<std::pair<int, int>>& weapons, int lastUnlocked) {
    MarkTutorialFinished();
    StoreOpenLockedCells();
    StoreBoard(weapons, lastUnlocked);
    // The store is filled before StartGame, so the session starts from this level and board.
    store.SetInt("CurrLevel", 1);
    store.SetString("CurrLevelPoints", "0");
    StartGame();
    Clicker::Instance()->StopTimer();
    Seconds(1);
    // Far more points than the level needs; the assertion below confirms that the level-up is
    // really waiting.
    levels().AddPoints(1e12);
    ASSERT_TRUE(levels().allowLevelUp);
    // One second past the delay, so the level bar's finger has had its chance to show.
    Seconds(Levels::LevelsManager::kFingerDelay + 1);
  }
  Levels::LevelsManager& levels() { return *Levels::LevelsManager::Instance(); }
  engine::GameObject* IdleFinger() { return FingerHelper::Instance()->FingerGO.get(); }
  // The hint fingers shown, leaving out those that are part of `inside` (the pinata has its own).
  std::vector<engine::GameObject*> FingersInSight(const engine::GameObject* inside = nullptr) {
    std::vector<engine::GameObject*> out;
    for (auto* image : scene().FindObjectsOfType<engine::Image>()) {
      engine::GameObject* o = image->gameObject();
      // A finger counts when its whole parent chain is active, since a hidden parent hides it as
      // well.
      if (image->sprite == "finger" && o->activeInHierarchy() && !(inside && o->IsChildOf(inside))) out.push_back(o);
    }
    return out;
  }
  static bool Overlap(const engine::GameObject* a, const engine::GameObject* b) {
    const engine::Rect r = a->transform().DrawRect(), s = b->transform().DrawRect();
    // Strict comparisons: rectangles that merely share an edge do not overlap.
    return r.x < s.x + s.width && s.x < r.x + r.width && r.y < s.y + s.height && s.y < r.y + r.height;
  }
};

TEST_F(HintFingersTest, WithAPairOnTheBoardOnlyTheIdleFingerShowsAndItPointsAtThePair) {
  StartWithLevelUpWaiting({{1, 0}, {1, 1}, {3, 2}}, 3);
  const auto fingers = FingersInSight();
  ASSERT_EQ(fingers.size(), 1u);
  EXPECT_EQ(fingers.front(), IdleFinger());
  // The lowest pair, which a new player should merge first.
  int lowest = 1000;
  // Weapon 1 stands in cells 0 and 1 and weapon 3 in cell 2, so this finds 1. Without a pair the
  // value stays at 1000, nothing matches below and the size check fails.
  for (Minion* a : Weapons())
    for (Minion* b : Weapons())
      if (a != b && a->Index == b->Index) lowest = std::min(lowest, a->Index);
  std::vector<engine::Rect> pair;
  for (Minion* m : Weapons())
    if (m->Index == lowest && pair.size() < 2) pair.push_back(m->GetCell()->gameObject()->transform().DrawRect());
  ASSERT_EQ(pair.size(), 2u);
  // The finger moves between the two cells, so its centre is checked against the box around both
  // and not against one cell.
  const engine::Vec2 tip = engine::CenterOf(IdleFinger());
  EXPECT_GE(tip.x, std::min(pair[0].x, pair[1].x));
  EXPECT_LE(tip.x, std::max(pair[0].x + pair[0].width, pair[1].x + pair[1].width));
  EXPECT_GE(tip.y, std::min(pair[0].y, pair[1].y));
  EXPECT_LE(tip.y, std::max(pair[0].y + pair[0].height, pair[1].y + pair[1].height))
      << "on the way from one weapon to its twin";
  EXPECT_FALSE(Overlap(IdleFinger(), Clicker::Instance()->gameObject())) << "not on the drop bar";
}

TEST_F(HintFingersTest, ALevelUpHintPointsAtTheLevelBarNotTheDropBar) {
  // Past tier 8 the idle hint is off, so the level bar's own hint shows.
  StartWithLevelUpWaiting({{1, 0}, {1, 1}}, 9);
  const auto fingers = FingersInSight();
  ASSERT_EQ(fingers.size(), 1u);
  engine::GameObject* finger = fingers.front();
  EXPECT_EQ(finger, levels().fingerHelper.get());
  // Being the right object is not enough: the finger must also lie on the bar it explains.
  EXPECT_TRUE(Overlap(finger, levels().levelsOnMainScreen->Find("Bar")));
  EXPECT_FALSE(Overlap(finger, Clicker::Instance()->gameObject())) << "not on the drop bar";
}

TEST_F(HintFingersTest, NoHintFingerStaysInSightUnderAnyPanel) {
  StartWithLevelUpWaiting({{1, 0}, {1, 1}, {3, 2}}, 3);
  // A finger must be in sight first, or the empty results below would prove nothing.
  ASSERT_EQ(FingersInSight().size(), 1u);
  for (engine::GameObject* panel : HiddenPopUps(scene())) {
    panel->SetActive(true);
    // Gives the hints time to notice the panel before the scene is searched.
    Frames(2);
    EXPECT_TRUE(FingersInSight(panel).empty()) << "over " << panel->name();
    // Closed again so that the next panel is tested alone.
    panel->SetActive(false);
  }
}

}  // namespace
