/*
 * Runs a real board in simulated time and checks when an event box lands, which kind it is, what a
 * tap or a timeout does to it, and how the simplified game offers the same boosts without boxes.
 * Tests store the player first, start the session through StartWith, then let about three seconds
 * pass so that the spawner is active. From there they either wait out the planned delay or set the
 * spawner's timer to zero and run frames. The time scale, the spawner and the cells are shared
 * state, so each drop has to be cleared before the next is judged.
 */
#include <set>
#include <string>

#include "game/boosters/event_boxes/round_booster_handler.h"
#include "game/boosters/event_boxes/round_booster_manager.h"
#include "game/boosters/timed_boosts/disco_bomb_spawner.h"
#include "support/booster_fixture.h"

namespace {

using GameEvents::EventType;

class EventBoxesTest : public BoosterFixture {
 protected:
  // A returning player at tier index 5 with the given weapons; the drop timer is off so the board
  // fills only as the test says.
  void StartWith(const std::vector<std::pair<int, int>>& weapons = {}, GameOptions options = DefaultOptions()) {
    // The board and the flag go into the store before StartPlayer, because the session takes up
    // its saved state when it starts.
    StoreBoard(weapons, 30, 100);
    store.SetInt("WeaponBoxUsedBefore", 1);
    StartPlayer(options);
    Clicker::Instance()->StopTimer();
    // The weapon, tickets and disco boxes have spawners of their own; these tests watch the event boxes.
    GameEvents::WeaponBox::WeaponsBoxSpawner::Instance()->timerStarted = false;
    // With the other spawners off, a cell is not taken by a box the test did not ask for, and
    // EventBoxes can expect exactly one result.
    One<GameEvents::TwoInOne::TwoInOneBoxSpawner>().featureEnable = false;
    One<GameEvents::DiscoBomb::DiscoBombSpawner>().Enabled = false;
  }
  // Weapon boxes are left out by kind, so the list holds just the boxes whose drops are tested
  // here.
  std::vector<GameEvents::GameEventObject*> EventBoxes() {
    std::vector<GameEvents::GameEventObject*> out;
    for (auto* box : BoxesOnBoard())
      if (box->Event()->EventType != EventType::WeaponBox) out.push_back(box);
    return out;
  }
  // Real seconds until the first event box lands, at most `limit`.
  double UntilABoxDrops(double limit) {
    // Measured on the real clock, so the result stays comparable with the spawner's timer when a
    // test changes the time scale. On a timeout it returns a value at or just above the limit
    // instead of failing by itself.
    const double from = engine::Time::realtimeSinceStartup();
    while (EventBoxes().empty() && engine::Time::realtimeSinceStartup() - from < limit) Frames(1);
    return engine::Time::realtimeSinceStartup() - from;
  }
  // Makes the due drop happen now, and returns the kind that landed.
  EventType DropNow() {
    // Zeroing the timer makes the drop due at once. The spawner must already be active, which is
    // why callers let 3.1 s pass first.
    boxes().timer = 0;
    Frames(2);
    const auto dropped = EventBoxes();
    EXPECT_EQ(dropped.size(), 1u);
    // LevelUpBox stands for "nothing landed". It is in none of the expected sets, so a missing
    // drop also breaks the comparison in the caller.
    const EventType kind = dropped.empty() ? EventType::LevelUpBox : dropped[0]->Event()->EventType;
    // The box is removed and the board runs on for 0.6 s, because the next call again expects
    // exactly one box and would count a leftover as a second.
    for (auto* box : dropped) box->RemoveObject();
    Seconds(0.6);
    return kind;
  }
  Cell* CellOfBox(GameEvents::GameEventObject* box) { return box->ParentCell(); }
};

TEST_F(EventBoxesTest, ReturningPlayersFirstBoxLandsNinetyToOneTwentyRealSecondsAfterStart) {
  StartWith();
  Seconds(3.1);
  ASSERT_TRUE(boxes().activated);
  // The lower bound gives way by 0.2 s, since the countdown may already have run a little when it
  // is read.
  EXPECT_GE(boxes().timer, 90 - 0.2);
  EXPECT_LE(boxes().timer, 120);
  const double planned = boxes().timer;
  engine::Time::SetTimeScale(2);  // a speed effect does not hurry the spawner
  // The limit of 130 s lies beyond the longest plan of 120 s, so a drop that never comes ends the
  // wait and misses the planned time by far more than the tolerance.
  const double waited = UntilABoxDrops(130);
  engine::Time::SetTimeScale(1);
  EXPECT_NEAR(waited, planned, 0.2);
  ASSERT_EQ(EventBoxes().size(), 1u);
  GameEvents::GameEventObject* box = EventBoxes()[0];
  Cell* home = CellOfBox(box);
  ASSERT_NE(home, nullptr);
  EXPECT_FALSE(home->IsEmpty);
  EXPECT_EQ(box->gameObject()->GetSiblingIndex(), Cell::kContentPosition);
  EXPECT_EQ(box->transform().anchoredPosition, (engine::Vec2{65, -65}));
  Seconds(0.6);
  EXPECT_EQ(home->GetComponent<engine::Image>()->sprite, map().GlowingCellSprite);
  const auto* slider = box->GetComponent<GameEvents::DestroyBoxSlider>();
  // After about 0.6 s the bar must have begun to shrink but still show more than nine tenths,
  // which proves that it runs and that it started from full.
  EXPECT_LT(slider->progressbar->fillAmount, 1);
  EXPECT_GT(slider->progressbar->fillAmount, 0.9f);
}

TEST_F(EventBoxesTest, AnUntappedBoxExpiresFreesItsCellAndRestartsTheSpawner) {
  StartWith();
  Seconds(3.1);
  DropNow();  // the first drop is not the one under test
  boxes().timer = 0;
  Frames(2);
  ASSERT_EQ(EventBoxes().size(), 1u);
  Cell* home = CellOfBox(EventBoxes()[0]);
  // The spawner rests while its box lies on the board, so a second box cannot come due beside it.
  EXPECT_FALSE(boxes().activated);
  // Half a second before the end the box must still be there. The 1.5 s that follow reach one
  // second past the end.
  Seconds(One<GameEvents::GameEvents>().DestroyBoxTimer - 0.5);
  EXPECT_EQ(EventBoxes().size(), 1u);
  Seconds(1.5);
  EXPECT_TRUE(EventBoxes().empty());
  // IsEmpty is a plain flag that can disagree with the cell's content, as the full board test
  // shows by setting it, so the cell is asked in both ways.
  EXPECT_TRUE(home->IsEmpty);
  EXPECT_TRUE(home->IsReallyEmpty());
  EXPECT_EQ(home->GetComponent<engine::Image>()->sprite, map().NormalCellSprite);
  EXPECT_TRUE(boxes().activated);
  // A new wait is at least 90 s, and about one second of it has passed since the box expired,
  // which leaves 89.
  EXPECT_GE(boxes().timer, 89);
}

TEST_F(EventBoxesTest, ATapRequestsTheVideoOfTheBoxsKindOnlyWhenOneIsReady) {
  StartWith();
  Seconds(3.1);
  boxes().timer = 0;
  Frames(2);
  ASSERT_EQ(EventBoxes().size(), 1u);
  GameEvents::GameEventObject* box = EventBoxes()[0];
  const EventType kind = box->Event()->EventType;
  // Readiness is taken away after the box has landed, and one frame lets the box notice it before
  // the tap.
  ads().ready[MaxManager::Instance()->rewardedAdUnitId] = false;
  Frames(1);
  Tap(box->gameObject());
  EXPECT_EQ(EventBoxes().size(), 1u) << "no video, no tap";
  LoadVideo();
  ASSERT_TRUE(Tap(box->gameObject()));
  const VideoType expected = kind == EventType::MagnetBox  ? VideoType::MagnetBox
                             : kind == EventType::CoinsBox ? VideoType::CoinsBox
                                                           : VideoType::SpeedBoostBox;
  EXPECT_EQ(AdsManager::Instance()->currVideoType, expected);
  // The box goes and the spawner restarts with the tap itself; the video has not been watched to
  // its end at this point.
  EXPECT_TRUE(EventBoxes().empty());
  EXPECT_TRUE(boxes().activated);
}

// One row of conditions with the exact set of kinds that may drop under them; a missing kind fails
// as much as an extra one.
struct KindCase {
  const char* name;
  bool magnetRuns;
  float timeScale;
  std::set<EventType> kinds;
};

class DroppedKinds : public EventBoxesTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(DroppedKinds, FollowTheMagnetAndTheTimeScale) {
  const KindCase c = GetParam();
  StartWith();
  Seconds(3.1);
  // 600 s outlasts the 24 drops, which take roughly 15 s together, so the magnet is still running
  // at the last one.
  if (c.magnetRuns) magnet().StartEffect(600);
  engine::Time::SetTimeScale(c.timeScale);
  std::set<EventType> seen;
  // Enough draws for each allowed kind to turn up: if three kinds were equally likely, a given one
  // would be missed in about 1 of 17,000 runs.
  for (int i = 0; i < 24; ++i) seen.insert(DropNow());
  engine::Time::SetTimeScale(1);
  EXPECT_EQ(seen, c.kinds);
}

INSTANTIATE_TEST_SUITE_P(
    Conditions, DroppedKinds,
    ::testing::Values(
        KindCase{"AllThreeKinds", false, 1, {EventType::MagnetBox, EventType::CoinsBox, EventType::SpeedBoostBox}},
        KindCase{"NoMagnetBoxWhileTheMagnetRuns", true, 1, {EventType::CoinsBox, EventType::SpeedBoostBox}},
        KindCase{"NoSpeedBoxWhileASpeedEffectRuns", false, 2, {EventType::MagnetBox, EventType::CoinsBox}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EventBoxesTest, ADueDropOnAFullBoardWaitsForAFreeCellAndNeverTakesABusyOne) {
  std::vector<std::pair<int, int>> full;
  // Cells 0 and 1 both get weapon 2, while the others get 12, 13 and so on without a repeat. Cells
  // 0 and 1 are therefore the one pair that can merge.
  for (int i = 0; i < Map::kCellCount; ++i) full.push_back({i < 2 ? 2 : i + 10, i});
  StartWith(full);
  Seconds(3.1);
  ASSERT_EQ(WeaponsOnBoard(), Map::kCellCount);
  // A cell that says it is free but holds a weapon is not a place for a box.
  cell(7).IsEmpty = true;
  boxes().timer = 0;
  Seconds(5);
  EXPECT_TRUE(EventBoxes().empty());
  EXPECT_TRUE(boxes().allowDropBox) << "the drop is still due";
  EXPECT_NE(WeaponIn(7), nullptr);
  DragWeapon(0, 1);  // the merge frees cell 0
  // The timer is not touched again: the drop that stayed due has to find the freed cell on its own
  // within this time.
  Seconds(2.5);
  ASSERT_EQ(EventBoxes().size(), 1u);
  EXPECT_EQ(CellOfBox(EventBoxes()[0]), &cell(0));
  EXPECT_FALSE(boxes().allowDropBox);
}

class RoundBoostersTest : public EventBoxesTest {
 protected:
  // The simplified game must be chosen before the start, so the option travels through StartWith.
  // The longer run of 6.1 s precedes the first look at the offers.
  void StartSimple() {
    GameOptions options = DefaultOptions();
    options.simple = true;
    StartWith({}, options);
    Seconds(6.1);
  }
  RoundBooster::RoundBoosterManager& offer() { return *RoundBooster::RoundBoosterManager::Instance(); }
  // Waits for the next offer and returns the name it shows.
  std::string NextOffer() {
    // Returns at once if an offer is already waiting, so the previous one must be watched or
    // expired before the next call. After 60 real seconds without an offer the result is an empty
    // string, which matches no booster name.
    const double from = engine::Time::realtimeSinceStartup();
    while (offer().state != RoundBooster::RoundBoosterManager::State::VideoWaiting &&
           engine::Time::realtimeSinceStartup() - from < 60)
      Frames(1);
    return offer().state == RoundBooster::RoundBoosterManager::State::VideoWaiting ? offer().boosterNameText->text : "";
  }
};

TEST_F(RoundBoostersTest, FirstThreeOffersAreSpeedCoinsMagnetAndTheyGoOnAfterTheFirst) {
  StartSimple();
  EXPECT_TRUE(EventBoxes().empty());
  EXPECT_EQ(NextOffer(), "SPEED X2");
  EXPECT_TRUE(log.Contains("ShowRoundBooster: SpeedBoostBox"));
  // The count goes up when an offer is shown, not when it is used: the second one expires
  // unwatched and the third still brings the number to 3.
  EXPECT_EQ(store.GetInt("RoundBoosterNumber", -1), 1);
  EXPECT_TRUE(Shown(offer().parent));
  EXPECT_TRUE(EventBoxes().empty()) << "the simplified version drops no boxes";

  ASSERT_TRUE(Tap(offer().parent->Find("WatchButton")));
  WatchVideo();
  EXPECT_EQ(offer().state, RoundBooster::RoundBoosterManager::State::Activated);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 2.5f);
  EXPECT_FALSE(Shown(offer().parent));

  // The second offer is left to expire after its 10 s video wait.
  EXPECT_EQ(NextOffer(), "COINS");
  EXPECT_TRUE(log.Contains("ShowRoundBooster: CoinsBox"));
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 2.5f) << "40 s between offers, 45 s of speed";
  EXPECT_EQ(store.GetInt("RoundBoosterNumber", -1), 2);
  // By now about 40 + 10.5 = 50.5 s have passed since the speed began. That is past both the 10 s
  // video wait and the 45 s of speed.
  Seconds(10.5);
  EXPECT_EQ(offer().state, RoundBooster::RoundBoosterManager::State::Disabled);
  EXPECT_FALSE(Shown(offer().parent));
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1) << "the speed round ended after its 45 s";

  EXPECT_EQ(NextOffer(), "MAGNET");
  EXPECT_TRUE(log.Contains("ShowRoundBooster: MagnetBox"));
  EXPECT_EQ(store.GetInt("RoundBoosterNumber", -1), 3);
  ASSERT_TRUE(Tap(offer().parent->Find("WatchButton")));
  WatchVideo();
  EXPECT_TRUE(magnet().IsActivated());
  EXPECT_NEAR(magnet().timer, 45, 0.5);
}

TEST_F(RoundBoostersTest, ThirdOfferIsSpeedWhileTheMagnetRuns) {
  // Two offers already made, so the next is the third, which would be the magnet if that were not
  // running.
  store.SetInt("RoundBoosterNumber", 2);
  StartSimple();
  magnet().StartEffect(600);
  EXPECT_EQ(NextOffer(), "SPEED X2");
  EXPECT_EQ(store.GetInt("RoundBoosterNumber", -1), 3);
}

TEST_F(EventBoxesTest, TicketsAreSpentOnTheBoxPanelOnlyForAWeaponBox) {
  store.SetInt("TicketsCount", 4);
  StartWith();
  auto& events = One<GameEvents::GameEvents>();
  // The panel is opened directly for a given box, without a drop. The button can be tapped for the
  // magnet box too, but the four tickets must stay.
  events.ShowPanel(*boxes().magnetBox, true);
  ASSERT_TRUE(Tap(events.panel->Find("Window/VideoPart/TicketsButton")));
  EXPECT_EQ(tickets().GetTicketsCount(), 4);
  events.OnClick_Close();

  events.ShowPanel(*GameEvents::WeaponBox::WeaponsBoxSpawner::Instance()->videoWeaponsBoxPrefab, true);
  ASSERT_TRUE(Tap(events.panel->Find("Window/VideoPart/TicketsButton")));
  // The weapon box costs two tickets, 4 - 2 = 2, and the spending is reported once.
  EXPECT_EQ(tickets().GetTicketsCount(), 2);
  EXPECT_EQ(Reported("WeaponBox_SpendTickets"), 1);
  EXPECT_FALSE(Shown(events.panel));
  EXPECT_TRUE(Shown(Features::VideoWatchedEffect::Instance()->panel));
}

}  // namespace
