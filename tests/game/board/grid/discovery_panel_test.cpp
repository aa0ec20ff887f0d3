/*
 * Merges pairs of weapons to reach new tiers and checks the panel that announces them: when it
 * opens, when a tap may close it, when it closes by itself and what is reported. Analytics events
 * go to a recorder in memory, where tests look them up by name. Stored options decide whether a
 * tier known from earlier play is announced at all. Time moves in steps that end shortly before or
 * after the panel's delays, so changing a delay means changing these steps too.
 */
#include <algorithm>
#include <string>

#include "platform/analytics/recording_analytics_service.h"
#include "support/board_fixture.h"

namespace {

class DiscoveryPanelTest : public BoardFixture {
 protected:
  void SetUp() override {
    // Installed before the board starts, so that reports made during the start reach the recorder
    // as well.
    platform::AnalyticsService::Use(&analytics);
    StartBoard();
    clicker().StopTimer();
  }
  void TearDown() override {
    // The base goes first, so reports made while it shuts down still have a recorder. The service
    // is then cleared because the recorder is a member of this fixture and dies with it.
    BoardFixture::TearDown();
    platform::AnalyticsService::Use(nullptr);
  }
  // Two weapons of a tier, merged by a drag.
  void MergePair(int tier, int from, int to) {
    Place(tier, from);
    Place(tier, to);
    DragWeapon(from, to);
    Settle();
  }
  engine::GameObject& panel() { return *minions().NewMinionDiscGO; }
  // Counts instead of just finding, since a close that is reported twice would otherwise go
  // unnoticed.
  long Reports(const std::string& name) const {
    return std::count_if(analytics.events.begin(), analytics.events.end(),
                         [&](const auto& e) { return e.name == name; });
  }
  bool Reported(const std::string& name) const { return Reports(name) > 0; }
  std::string PanelName() { return panel().Find("Name")->GetComponent<engine::Text>()->text; }
  std::string PanelSprite() { return panel().Find("MinionImage")->GetComponent<engine::Image>()->sprite; }

  platform::RecordingAnalyticsService analytics;
};

TEST_F(DiscoveryPanelTest, ANewTierOpensThePanelThatClosesItselfAfterFiveSeconds) {
  MergePair(4, 0, 1);
  EXPECT_EQ(minions().LastUnlockedMinion, 5);
  EXPECT_TRUE(panel().activeSelf());
  EXPECT_TRUE(minions().newMinionDiscoveredActivated);
  // Two weapons of tier 4 make one of tier 5. The name counts tiers from one and so shows 6, while
  // the sprite uses the tier itself.
  EXPECT_EQ(PanelName(), "6. Pump Gun");
  EXPECT_EQ(PanelSprite(), "weapon_5");
  EXPECT_FALSE(minions().canTapToContinue);

  Seconds(1.6);
  EXPECT_TRUE(minions().canTapToContinue);
  EXPECT_TRUE(panel().Find("TapToContinue")->activeSelf());
  EXPECT_TRUE(minions().discoveredCloseButton->activeSelf());

  // This is 6.4 s after the merge with the panel still up, so its five seconds do not run from the
  // merge itself. By 6.7 s it has closed.
  Seconds(4.8);
  EXPECT_TRUE(panel().activeSelf()) << "still up just before the five seconds";
  Seconds(0.3);
  EXPECT_FALSE(minions().canTapToContinue);
  EXPECT_FALSE(minions().newMinionDiscoveredActivated);
  EXPECT_TRUE(Reported("MinionDiscovered5"));
  EXPECT_TRUE(Reported("DiscoverWorld1_Minion5"));
  Seconds(0.6);
  EXPECT_FALSE(panel().activeSelf()) << "hidden half a second after it closes";
}

TEST_F(DiscoveryPanelTest, ATapClosesItOnlyOnceItIsTappable) {
  MergePair(0, 3, 4);
  events().Tap(engine::CenterOf(&panel()));
  EXPECT_TRUE(minions().newMinionDiscoveredActivated) << "too early: the tap does nothing";
  Seconds(1.6);
  events().Tap(engine::CenterOf(&panel()));
  EXPECT_FALSE(minions().newMinionDiscoveredActivated);
  EXPECT_FALSE(minions().discoveredCloseButton->activeSelf());
  EXPECT_TRUE(Reported("MinionDiscovered1"));
  Seconds(0.6);
  EXPECT_FALSE(panel().activeSelf());
  // 1.6 + 0.6 + 5 = 7.2 s after the merge, later than the 6.7 s by which the panel closes itself
  // in the test above, so a pending close would have reported by now.
  Seconds(5);
  EXPECT_EQ(Reports("MinionDiscovered1"), 1) << "the cancelled five-second close does not report again";
}

TEST_F(DiscoveryPanelTest, ASecondMergeToAKnownTierShowsNothing) {
  MergePair(0, 0, 1);
  // Lets the first panel close and hide by itself, so that a panel seen later could only come from
  // the second merge.
  Seconds(7.5);
  ASSERT_FALSE(panel().activeSelf());
  MergePair(0, 2, 3);
  EXPECT_EQ(minions().LastUnlockedMinion, 1);
  EXPECT_FALSE(panel().activeSelf());
  EXPECT_FALSE(minions().newMinionDiscoveredActivated);
}

TEST_F(DiscoveryPanelTest, ATierSeenBeforeAPrestigeIsSkippedWhenThePlayerAsked) {
  // Both values are written after the board has started, so they take effect at the merge. With
  // the option on and tier 30 reached earlier, tier 3 counts as known, yet it still becomes the
  // last unlocked one.
  store.SetInt("HideKnownWeapon", 1);
  store.SetInt("HighestMinionLevelEvenReached", 30);
  MergePair(2, 0, 1);
  EXPECT_EQ(minions().LastUnlockedMinion, 3);
  EXPECT_FALSE(panel().activeSelf());
  Seconds(7.5);
  EXPECT_FALSE(Reported("MinionDiscovered3")) << "its closing never runs";
  EXPECT_TRUE(minions().canStartDiscoveredEffect);
}

TEST_F(DiscoveryPanelTest, TheOptionToggleFlipsTheStoredChoiceAndCloses) {
  gm().TotalGold = 5;
  MergePair(1, 0, 1);
  ASSERT_TRUE(minions().hideKnowsWeapon->activeSelf()) << "offered once the player holds gun parts";
  engine::GameObject* toggle = minions().hideKnowsWeapon.get();
  events().Tap(engine::CenterOf(toggle));
  EXPECT_EQ(store.GetInt("HideKnownWeapon", 0), 1);
  EXPECT_TRUE(minions().knownWeaponCheckbox->activeSelf());
  EXPECT_FALSE(minions().newMinionDiscoveredActivated);
  // No time has passed since the first tap, so this one falls into the toggle's rest and the
  // stored 1 stays.
  events().Tap(engine::CenterOf(toggle));
  EXPECT_EQ(store.GetInt("HideKnownWeapon", 0), 1) << "the toggle rests for four seconds";
}

}  // namespace
