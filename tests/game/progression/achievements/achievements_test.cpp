/*
 * Checks how counted actions turn into cup levels, how rewards are collected, and how both survive
 * a restart or come over from an older save. Most tests raise a count directly and compare it with
 * the entry's own Points and Rewards, so they don't depend on the configured numbers. Reaching a
 * level and collecting its reward are tracked separately, and the difference is what makes a
 * reward available. The last test plays on the board instead, to show that real merges, taps,
 * crates and coin drops feed the same counts.
 */
#include "game/progression/achievements/achievements.h"

#include <string>

#include "game/board/state/utilities.h"
#include "support/board_fixture.h"

namespace {

class AchievementsTest : public BoardFixture {
 protected:
  void SetUp() override {
    StartBoard();
    clicker().StopTimer();
  }
  Achievements& achievements() { return *Achievements::Instance(); }
  // The enum value doubles as the index into the list, so the two must keep the same order; at()
  // throws if an entry is missing.
  Achievement& entry(AchievementsEnum e) { return achievements().AchievementsLst.at(static_cast<size_t>(e)); }
  void Count(AchievementsEnum e, int times) {
    for (int i = 0; i < times; ++i) achievements().Increase(e);
  }
  // Returns what was paid as the change in total coins, so a collect that is refused gives 0.
  double Collect(AchievementsEnum e) {
    const double before = gm().TotalCoins;
    achievements().OnClick_GetReward(AchievementName(e));
    return gm().TotalCoins - before;
  }
};

TEST_F(AchievementsTest, EachLevelPaysTheRewardThePanelShowedForIt) {
  const AchievementsEnum e = AchievementsEnum::TinySpender;
  Achievement& a = entry(e);
  const int p0 = a.Points[0], p1 = a.Points[1], p2 = a.Points[2];
  // One short of the first threshold, to show that the level is reached exactly at p0 and not
  // before.
  Count(e, p0 - 1);
  EXPECT_FALSE(a.rewardAvailable());
  EXPECT_EQ(a.ProgressText->text, std::to_string(p0 - 1) + "/" + std::to_string(p0));
  Count(e, 1);
  ASSERT_TRUE(a.rewardAvailable());
  EXPECT_EQ(a.CupImage->sprite, "cup_silver");
  EXPECT_EQ(a.ButtonImage->sprite, "button_green");
  EXPECT_TRUE(achievements().ExclamationGO->activeSelf());
  EXPECT_EQ(achievements().PopUpText->text, a.LevelNames[1]);
  EXPECT_DOUBLE_EQ(Collect(e), a.Rewards[0]);
  EXPECT_FALSE(achievements().ExclamationGO->activeSelf());

  // Points are running totals, not amounts per level, and collecting doesn't reset the count. From
  // p0 it therefore takes only p1 - p0 more to reach the second level.
  Count(e, p1 - p0);
  EXPECT_DOUBLE_EQ(Collect(e), a.Rewards[1]);
  EXPECT_EQ(a.CupImage->sprite, "cup_gold");
  Count(e, p2 - p1);
  EXPECT_EQ(a.RewardText->text, Utilities::NiceCurrencyFormat(a.Rewards[2], 2));
  EXPECT_DOUBLE_EQ(Collect(e), a.Rewards[2]) << "gold pays its own reward";
  // Counting on past the last threshold must neither open a fourth level nor pay gold twice.
  Count(e, p2);
  EXPECT_FALSE(a.rewardAvailable()) << "nothing after gold";
  EXPECT_EQ(a.levelsReached(), 3);
}

TEST_F(AchievementsTest, ARewardNotCollectedIsKeptWhenTheNextLevelIsReached) {
  const AchievementsEnum e = AchievementsEnum::NoviceMerger;
  Achievement& a = entry(e);
  // Passes two thresholds without collecting, so the rewards of both levels add up and one collect
  // pays their sum.
  Count(e, a.Points[1]);
  EXPECT_EQ(a.levelsReached(), 2);
  EXPECT_EQ(a.RewardText->text, Utilities::NiceCurrencyFormat(a.Rewards[0] + a.Rewards[1], 2));
  EXPECT_DOUBLE_EQ(Collect(e), a.Rewards[0] + a.Rewards[1]);
  EXPECT_DOUBLE_EQ(Collect(e), 0) << "collecting with nothing waiting pays nothing";
}

TEST_F(AchievementsTest, ACountThatJumpsPastAThresholdStillReachesTheLevel) {
  Achievement& a = entry(AchievementsEnum::MergeExplorer);
  // Own thresholds make the jump certain: a count of 2 never equals 1 but lies past it and below
  // 3, so exactly one level is reached. A check for equality would miss it.
  a.Points = {1, 3, 5};
  achievements().Increase(AchievementsEnum::MergeExplorer);  // 0 -> 2 skips the count of 1
  EXPECT_EQ(a.currPoints(), 2);
  EXPECT_EQ(a.levelsReached(), 1);
}

TEST_F(AchievementsTest, ACollectIsFoundByNameAndAnUnknownNameDoesNothing) {
  const AchievementsEnum e = AchievementsEnum::Unpacker;
  Count(e, entry(e).Points[0]);
  const double before = gm().TotalCoins;
  achievements().OnClick_GetReward("NoSuchAchievement");
  // Differs from the real name only in its first letter, so the lookup has to respect case.
  achievements().OnClick_GetReward("unpacker");
  EXPECT_DOUBLE_EQ(gm().TotalCoins, before);
  EXPECT_TRUE(entry(e).rewardAvailable());
}

TEST_F(AchievementsTest, CupsAndCountsSurviveARestart) {
  const AchievementsEnum e = AchievementsEnum::GottaTapFast;
  // Goes 3 past the second threshold, so that the exact count must be restored and not just the
  // level. This entry is collected, while MysteryHero below is left waiting, to cover both states
  // across the restart.
  Count(e, entry(e).Points[1] + 3);
  Collect(e);
  Count(AchievementsEnum::MysteryHero, entry(AchievementsEnum::MysteryHero).Points[0]);
  Restart();
  Frames(1);
  EXPECT_EQ(entry(e).currPoints(), entry(e).Points[1] + 3);
  EXPECT_EQ(entry(e).levelsReached(), 2);
  EXPECT_FALSE(entry(e).rewardAvailable());
  EXPECT_TRUE(entry(AchievementsEnum::MysteryHero).rewardAvailable());
  Seconds(0.3);
  EXPECT_TRUE(achievements().AchievementsButton->activeSelf());
  EXPECT_TRUE(achievements().ExclamationGO->activeSelf());
}

TEST_F(AchievementsTest, TheOlderSaveFileMapsItsLevelAndFlagOntoLevelsReachedAndCollected) {
  // The three lists hold level, count and flag, one position per achievement. A set flag means the
  // reward is still waiting: the explorer's levels stay uncollected, while the merger, at level 2
  // with a clear flag, has nothing left to collect.
  achievements().RestoreFromOlderSave({1, 2, 0}, {30, 300, 1}, {true, false, false});
  const Achievement& explorer = entry(AchievementsEnum::MergeExplorer);
  EXPECT_EQ(explorer.levelsReached(), 2) << "30 discoveries also meet the second count";
  EXPECT_EQ(explorer.levelsCollected(), 0);
  const Achievement& merger = entry(AchievementsEnum::NoviceMerger);
  EXPECT_EQ(merger.levelsReached(), 2);
  EXPECT_FALSE(merger.rewardAvailable());
  EXPECT_EQ(entry(AchievementsEnum::TinySpender).currPoints(), 1);
  EXPECT_EQ(store.GetInt(Achievements::ReachedKey(AchievementsEnum::NoviceMerger), -1), 2);
}

TEST_F(AchievementsTest, PlayCountsMergesDiscoveriesTapsCratesAndCoinDrops) {
  Place(0, 0);
  Place(0, 1);
  // Merges the two equal weapons into one of the next tier, which counts as one merge and also
  // triggers a discovery.
  DragWeapon(0, 1);
  Seconds(6);  // the discovery panel closes itself
  EXPECT_EQ(entry(AchievementsEnum::NoviceMerger).currPoints(), 1);
  EXPECT_EQ(entry(AchievementsEnum::MergeExplorer).currPoints(), 2);
  CratesManager::Instance()->SpawnCrate(2, false);
  Seconds(1);
  // Looks through all cells because the crate's landing place isn't fixed here. Tapping it feeds
  // two counts, one for the tap and one for the opened crate.
  for (int i = 0; i < Map::kCellCount; ++i)
    if (engine::GameObject* item = cell(i).Item(); item && item->GetComponent<Crate>())
      events().Tap(engine::CenterOf(item));
  Seconds(1);
  EXPECT_EQ(entry(AchievementsEnum::GottaTapFast).currPoints(), 1);
  EXPECT_EQ(entry(AchievementsEnum::Unpacker).currPoints(), 1);
  Seconds(3);  // a new weapon's landing pays too; let the spawns settle
  int weapons = 0;
  for (int i = 0; i < Map::kCellCount; ++i)
    if (engine::GameObject* item = cell(i).Item(); item && item->GetComponent<Minion>()) ++weapons;
  ASSERT_GE(weapons, 2);
  // Taken only after the spawns have settled, so that the next 2 s contain one drop from each
  // counted weapon and nothing else.
  const int drops = entry(AchievementsEnum::LittleFarmer).currPoints();
  Seconds(2);
  EXPECT_EQ(entry(AchievementsEnum::LittleFarmer).currPoints(), drops + weapons) << "each weapon pays once in 2 s";
}

}  // namespace
