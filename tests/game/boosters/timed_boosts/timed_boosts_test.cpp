/*
 * Checks the boosts that run for a set time and the coins boxes that pay at once. The usual path
 * is that a box is dropped and tapped, or its video is asked for directly, then the video is
 * watched and the message that follows is closed, which is what starts the reward. Durations are
 * pinned by looking shortly before and shortly after the expected moment. The boosts share the
 * global time scale and the music pitch, so some tests run two of them together to see that one
 * ending does not undo the other.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/time.h"
#include "game/board/state/game_math.h"
#include "game/board/state/utilities.h"
#include "game/boosters/event_boxes/boxes_spawner.h"
#include "game/boosters/event_boxes/game_event_object.h"
#include "game/boosters/event_boxes/game_events.h"
#include "game/boosters/reward_boxes/coins_box.h"
#include "game/boosters/ticket_boosters/faster_weapon_drop.h"
#include "game/boosters/ticket_boosters/magnet_merge.h"
#include "game/boosters/timed_boosts/coins_box_manager.h"
#include "game/boosters/timed_boosts/disco_bomb_manager.h"
#include "game/boosters/timed_boosts/disco_bomb_spawner.h"
#include "game/boosters/timed_boosts/disco_rays_effect.h"
#include "game/boosters/timed_boosts/music_pitch.h"
#include "game/boosters/timed_boosts/speed_boost_manager.h"
#include "support/progression_fixture.h"

namespace {

using GameEvents::EventType;
using GameEvents::DiscoBomb::DiscoBombManager;
using GameEvents::DiscoBomb::DiscoBombSpawner;

// The accessors look their object up again on each call, so they also work after a test has closed
// one session and started the next. A reference kept across such a restart would point into the
// closed session.
class TimedBoostsTest : public ProgressionFixture {
 protected:
  void TearDown() override {
    ProgressionFixture::TearDown();
    // The time scale is global, so a test that ends while a boost still runs would otherwise hand
    // double speed to the next test.
    engine::Time::SetTimeScale(1);
  }
  // The video an event box asks for, watched to its end.
  void Reward(VideoType type) {
    // Goes straight to the video, so no box has to be on the board. The message is left open; the
    // reward waits for the caller to close it.
    AdsManager::Instance()->ShowRewardedVideo(type);
    WatchVideo();
  }
  std::string Message() { return Features::VideoWatchedEffect::Instance()->descriptionText->text; }
  DiscoBombManager& disco() { return *DiscoBombManager::Instance(); }
  DiscoBombSpawner& discoSpawner() { return *scene().FindObjectOfType<DiscoBombSpawner>(); }
  Tickets::MagnetMerge& magnet() { return *scene().FindObjectOfType<Tickets::MagnetMerge>(); }
  Tickets::FasterWeaponDrop& faster() { return *scene().FindObjectOfType<Tickets::FasterWeaponDrop>(); }
  GameEvents::BoxesSpawner& boxes() { return *scene().FindObjectOfType<GameEvents::BoxesSpawner>(); }
  // Ends the repeating production, so that afterwards the coin total moves only by the reward
  // under test.
  void StopProduction() { minions().CancelInvoke("ProduceCoins"); }
  // The box of a kind on the board, if one is there and not leaving.
  GameEvents::GameEventObject* BoxOnBoard(EventType kind) {
    // A box that is already leaving counts as gone, and one without an event is passed over before
    // its type is read.
    for (auto* box : scene().FindObjectsOfType<GameEvents::GameEventObject>())
      if (!box->IsRemoving() && box->Event() && box->Event()->EventType == kind) return box;
    return nullptr;
  }
  // A player at tier index 5 with `weapons` of it on the board; the disco box's first wait starts
  // 4 s after the start.
  void StartAtTierFive(int weapons = 2) {
    // Each pair is a tier index and a cell, so the default board is {5, 0} and {5, 1}. Passing the
    // cell count fills the board with weapons of one tier, any two of which can merge.
    std::vector<std::pair<int, int>> board;
    for (int c = 0; c < weapons; ++c) board.push_back({5, c});
    StoreBoard(board, 5);
    StartPlaying();
  }
};

TEST_F(TimedBoostsTest, TheMagnetBoxStartsAThreeMinuteMagnetOrAddsFiveMinutesToARunningOne) {
  struct Case {
    float runningFor;  // 0: no magnet runs
    float added;
  };
  // The first pass goes from no magnet to 180 s. The second starts with 100 s running and gains
  // 300 s on top of whatever is left when the message closes.
  for (const Case c : {Case{0, 180}, Case{100, 300}}) {
    StartPlaying();
    if (c.runningFor > 0) magnet().StartEffect(c.runningFor);
    ASSERT_TRUE(boxes().DoSpawn(*boxes().magnetBox));
    ASSERT_TRUE(Tap(BoxOnBoard(EventType::MagnetBox)->gameObject()));
    WatchVideo();
    EXPECT_EQ(Message(), "MAGNET IS WORKING FOR 3 MIN NOW! Hurray!");
    EXPECT_EQ(magnet().IsActivated(), c.runningFor > 0) << "nothing before the message closes";
    Seconds(0.6);
    // Read right before the tap, so the seconds spent on the video and the message do not count
    // against the sum. With no magnet running the base is 0.
    const float before = magnet().IsActivated() ? magnet().timer : 0;
    ASSERT_TRUE(Tap(Features::VideoWatchedEffect::Instance()->panel->Find("Window/CloseButton")));
    EXPECT_TRUE(magnet().IsActivated());
    EXPECT_NEAR(magnet().timer, before + c.added, 0.1) << "running for " << c.runningFor;
    // The reported events outlive the session, so the second pass sees its own click plus the one
    // from the first.
    EXPECT_EQ(Reported("magnetBoxBoosterVideoClicked"), c.runningFor > 0 ? 2 : 1);
    // The next pass needs a new player: the session is closed before its store is wiped, so
    // nothing of the first magnet carries over.
    session->Close();
    session.reset();
    store.DeleteAll();
  }
}

TEST_F(TimedBoostsTest, TheDiscoBoxDropsFrequencySecondsAfterTheStartAfterALeftBoxAndAfterItsEffect) {
  StartAtTierFive();
  // The two checks stand half a second on either side of 45 s, counted from the end of the initial
  // delay.
  RunUntil(DiscoBombSpawner::kInitDelay + 44.5);
  EXPECT_EQ(BoxOnBoard(EventType::BoogieBomb), nullptr);
  RunUntil(DiscoBombSpawner::kInitDelay + 45.5);
  GameEvents::GameEventObject* box = BoxOnBoard(EventType::BoogieBomb);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->transform().anchoredPosition, (engine::Vec2{65, -65}));

  // Left alone, the box leaves when its bar runs out, and the wait starts again.
  Seconds(GameEvents::GameEvents::Instance()->DestroyBoxTimer + 0.1);
  ASSERT_EQ(BoxOnBoard(EventType::BoogieBomb), nullptr);
  // With the 0.1 s above, the cell is still empty about 44.1 s after the box left and filled by
  // 45.6 s, so the second wait is as long as the first.
  Seconds(44);
  EXPECT_EQ(BoxOnBoard(EventType::BoogieBomb), nullptr);
  Seconds(1.5);
  box = BoxOnBoard(EventType::BoogieBomb);
  ASSERT_NE(box, nullptr) << "45 s after the last box left";

  ASSERT_TRUE(Tap(box->gameObject()));
  WatchVideo();
  CloseMessage();
  ASSERT_TRUE(disco().EffectEnabled);
  // Just past the 15 s effect. The wait is measured from here, not from the tap: nothing at 44 s,
  // a box by 45.5 s.
  Seconds(15.1);
  ASSERT_FALSE(disco().EffectEnabled);
  Seconds(44);
  EXPECT_EQ(BoxOnBoard(EventType::BoogieBomb), nullptr) << "the wait starts again when the effect ends";
  Seconds(1.5);
  EXPECT_NE(BoxOnBoard(EventType::BoogieBomb), nullptr);
}

TEST_F(TimedBoostsTest, ADueDiscoBoxWaitsForAFreeCell) {
  StartAtTierFive(Map::kCellCount);
  // The box was due at 45 s, so by now it has been held back for about 15 s.
  RunUntil(DiscoBombSpawner::kInitDelay + 60);
  EXPECT_EQ(BoxOnBoard(EventType::BoogieBomb), nullptr);
  // Both weapons are tier 5, so they merge in cell 1 and cell 0 becomes the only free one.
  DragWeapon(0, 1);
  Seconds(DiscoBombSpawner::kRetrySeconds + 0.1);
  GameEvents::GameEventObject* box = BoxOnBoard(EventType::BoogieBomb);
  ASSERT_NE(box, nullptr) << "the tries went on every 2 s";
  EXPECT_EQ(box->ParentCell(), &cell(0));
}

TEST_F(TimedBoostsTest, ADisabledDiscoSpawnerNeverStarts) {
  StartAtTierFive();
  // Switched off before the initial delay has passed, so the timer has not started yet and must
  // not start later.
  discoSpawner().Enabled = false;
  RunUntil(DiscoBombSpawner::kInitDelay + 50);
  EXPECT_FALSE(discoSpawner().timerStarted);
  discoSpawner().StartTimer();
  EXPECT_FALSE(discoSpawner().timerStarted) << "nothing restarts a disabled spawner";
  EXPECT_EQ(BoxOnBoard(EventType::BoogieBomb), nullptr);
}

TEST_F(TimedBoostsTest, TheDiscoEndingDuringTheFasterDropLeavesTheFasterDropRunningFast) {
  StartPlaying();
  const float normal = Clicker::Instance()->destinationSeconds;
  faster().StartEffect(60);
  // The drop interval is halved while the faster drop runs. The value is kept to show that the
  // disco's end does not put the normal interval back.
  const float halved = Clicker::Instance()->destinationSeconds;
  ASSERT_FLOAT_EQ(halved, normal / 2);
  Reward(VideoType::DiscoBomb);
  CloseMessage();
  // The disco is over after 15 s while the faster drop still has about 45 of its 60 s. The time
  // scale belongs to the disco and returns to 1, but the pitch is shared and has to stay up.
  Seconds(15.1);
  ASSERT_FALSE(disco().EffectEnabled);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
  EXPECT_FLOAT_EQ(MusicPitch(), 1.5f) << "the faster drop keeps the music fast";
  EXPECT_TRUE(faster().IsActivated());
  EXPECT_FLOAT_EQ(Clicker::Instance()->destinationSeconds, halved);
  // 15.1 s and 45 s make 60.1 s, just past the end of the faster drop.
  Seconds(45);
  EXPECT_FALSE(faster().IsActivated());
  EXPECT_FLOAT_EQ(MusicPitch(), 1);
  EXPECT_FLOAT_EQ(Clicker::Instance()->destinationSeconds, normal);
}

TEST_F(TimedBoostsTest, TheFasterDropEndingDuringTheDiscoLeavesTheMusicFast) {
  StartPlaying();
  faster().StartEffect(5);
  Reward(VideoType::DiscoBomb);
  CloseMessage();
  // The faster drop lasts 5 s and the disco 15 s, so at 6 s only the disco is left to hold the
  // pitch. The 10 s further down bring the total to 16 s, when neither holds it.
  Seconds(6);
  ASSERT_FALSE(faster().IsActivated());
  EXPECT_TRUE(disco().EffectEnabled);
  EXPECT_FLOAT_EQ(MusicPitch(), 1.5f);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 2);
  Seconds(10);
  EXPECT_FLOAT_EQ(MusicPitch(), 1);
}

TEST_F(TimedBoostsTest, TheSpeedBoostRunsTheGameAtDoubleSpeedForItsGameSeconds) {
  StartPlaying();
  Reward(VideoType::SpeedBoostBox);
  EXPECT_EQ(Message(), "YOU GOT 120 SECONDS X2 BOOST! Nice!");
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1) << "nothing before the message closes";
  CloseMessage();
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 2);
  EXPECT_EQ(Reported("speedBoxBoosterVideoClicked"), 1);
  // At double speed 59.5 real seconds are 119 game seconds, one short of the end. The next second
  // makes it 121.
  Seconds(59.5);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 2);
  Seconds(1);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1) << "120 game seconds are 60 real ones";
}

TEST_F(TimedBoostsTest, ASecondSpeedBoostExtendsTheFirst) {
  StartPlaying();
  auto* speed = scene().FindObjectOfType<GameEvents::SpeedBoost::SpeedBoostManager>();
  speed->StartSpeedBoost();
  Seconds(30);
  // The second boost counts its full 60 real seconds from here, so double speed ends at 90 s:
  // still on at 61 s, off at 91 s. What was left of the first is not added, as that would last
  // until 120 s.
  speed->StartSpeedBoost();
  Seconds(31);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 2) << "the first stop no longer ends it";
  Seconds(30);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(TimedBoostsTest, TheCoinsBoxPays120TicksOfTheBoard) {
  struct Case {
    bool weapons;
  };
  for (const Case c : {Case{false}, Case{true}}) {
    if (c.weapons) StoreBoard({{6, 0}, {6, 1}}, 6);
    StartPlaying();
    Seconds(2.1);
    StopProduction();
    // 120 ticks for each of the two tier 6 weapons, or nothing when the board holds no weapon.
    const double expected = c.weapons ? 120 * 2 * GameMath::GetCoinsAmountMinionProduce(6) : 0;
    Reward(VideoType::CoinsBox);
    EXPECT_EQ(Message(), "YOU GOT " + Utilities::NiceCurrencyFormat(expected, 2) + " COINS BOOST! Nice!");
    // The amount is already fixed in the message but not yet paid, so clearing the balance here
    // leaves exactly the reward to compare.
    SetCoins(0);
    CloseMessage();
    Seconds(3);
    EXPECT_DOUBLE_EQ(gm().TotalCoins, expected);
    EXPECT_EQ(Reported("coinBoxBoosterVideoClicked"), c.weapons ? 2 : 1);
    session->Close();
    session.reset();
    store.DeleteAll();
  }
}

TEST_F(TimedBoostsTest, TheCoinsEventBoxPaysItsOwnRewardAfterTheRewardBoxWasTripled) {
  StartPlaying();
  CoinsBox& rewardBox = *CoinsBox::Instance();
  rewardBox.ShowRewardPanel();
  ASSERT_TRUE(Tap(rewardBox.WatchButtonGO.get()));
  WatchVideo();
  // A search that may match only at position 0 is a test for how the text begins.
  ASSERT_EQ(rewardBox.CoinsAmountText->text.rfind("Here are your", 0), 0u) << "the reward box was tripled";
  ASSERT_TRUE(Tap(rewardBox.CloseButton.get()));
  Seconds(1);

  ASSERT_TRUE(boxes().DoSpawn(*boxes().coinsBox));
  ASSERT_TRUE(Tap(BoxOnBoard(EventType::CoinsBox)->gameObject()));
  WatchVideo();
  ASSERT_TRUE(Shown(Features::VideoWatchedEffect::Instance()->panel));
  // No weapon is on this board, so the event box's own reward is 0. Any other amount would have
  // come from the reward box.
  EXPECT_EQ(Message(), "YOU GOT " + Utilities::NiceCurrencyFormat(0, 2) + " COINS BOOST! Nice!");
}

// Every tapped coins box pays its own reward once, also when the next box is watched while the
// last one's coins are still flying to the counter.
struct CoinsBoxesCase {
  const char* name;
  double pause;  // seconds between closing one box's message and the next drop
};

class TappedCoinsBoxes : public TimedBoostsTest, public ::testing::WithParamInterface<CoinsBoxesCase> {};

TEST_P(TappedCoinsBoxes, EachPayOnce) {
  const std::filesystem::path config = dir.path() / "boxes.json";
  // The stream is a temporary that closes at the end of the statement, so the file is complete
  // before the game reads it. The setting keeps the disco box out of the spawner's choice, which
  // is checked below.
  std::ofstream(config) << R"({"DefaultValues":{"instant_bonus_boogiebomb":false}})";
  StoreBoard({{6, 0}, {6, 1}}, 6);
  store.SetInt(MaxManager::kFirstStartKey, 1);
  StoreOpenLockedCells();
  GameOptions options = DefaultOptions();
  options.ads = platform::AdMode::Scripted;
  options.configFile = config.string();
  StartPastTutorial(options);
  Frames(1);
  // With scripted ads nothing happens by itself: the test reports the ads as initialized, lets a
  // frame pass, and then loads the first video.
  ads().ReportInitialized();
  Frames(1);
  LoadVideo();
  // A newly dropped weapon would change the reward, which is computed for exactly two tier 6
  // weapons.
  Clicker::Instance()->StopTimer();
  Seconds(3.1);
  ASSERT_FALSE(boxes().Contains(EventType::BoogieBomb));
  StopProduction();
  SetCoins(0);
  const double reward = 120 * 2 * GameMath::GetCoinsAmountMinionProduce(6);
  auto tapAndWatch = [&] {
    boxes().timer = 0;  // the spawner's own drop, now
    Seconds(0.1);
    GameEvents::GameEventObject* box = BoxOnBoard(EventType::CoinsBox);
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(Tap(box->gameObject()));
    WatchVideo();
  };
  tapAndWatch();
  CloseMessage();
  // With a pause of 0 the second box is tapped while the first payout is still under way.
  Seconds(GetParam().pause);
  tapAndWatch();
  CloseMessage();
  Seconds(8);
  EXPECT_DOUBLE_EQ(gm().TotalCoins, 2 * reward);
  EXPECT_EQ(Reported("coinBoxBoosterVideoClicked"), 2);
  // Waits on to catch a late second payout; the total must stay at two rewards.
  Seconds(10);
  EXPECT_DOUBLE_EQ(gm().TotalCoins, 2 * reward) << "paid once";
}

INSTANTIATE_TEST_SUITE_P(Order, TappedCoinsBoxes,
                         ::testing::Values(CoinsBoxesCase{"WellApart", 5}, CoinsBoxesCase{"RightAfter", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TimedBoostsTest, TheDiscoBombSpeedsUpDoublesProductionAndPlaysRaysForFifteenSeconds) {
  StoreBoard({{6, 0}}, 6);
  StartPlaying();
  Reward(VideoType::DiscoBomb);
  EXPECT_EQ(Message(), "x2 TIME BOOST \nx2 PROFIT BOOST \nfor 15 seconds!");
  CloseMessage();
  EXPECT_TRUE(disco().EffectEnabled);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 2);
  EXPECT_FLOAT_EQ(MusicPitch(), 1.5f);
  EXPECT_TRUE(Shown(disco().discoRaysEffect->ray1));
  EXPECT_EQ(Reported("Video_BoogieBomb"), 1);
  Seconds(1.1);
  EXPECT_DOUBLE_EQ(WeaponIn(0)->produceCoins, 2 * GameMath::GetCoinsAmountMinionProduce(6));
  EXPECT_NE(disco().discoRaysEffect->ray1Image->color, engine::Color::White()) << "the rays take a colour";
  Seconds(13.5);
  // At 14.6 real seconds about 29 game seconds have passed, so the duration is not counted in game
  // time. The next 0.6 s cross the 15 s mark.
  EXPECT_TRUE(disco().EffectEnabled);
  Seconds(0.6);
  EXPECT_FALSE(disco().EffectEnabled) << "15 real seconds";
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
  EXPECT_FLOAT_EQ(MusicPitch(), 1);
  // The rays are checked about a second after the speed and the pitch, and by then they must be
  // hidden and white again.
  Seconds(1.1);
  EXPECT_FALSE(Shown(disco().discoRaysEffect->ray1));
  EXPECT_EQ(disco().discoRaysEffect->ray1Image->color, engine::Color::White());
}

TEST_F(TimedBoostsTest, TheDiscoMessageWritesItsFactorsShortest) {
  StartPlaying();
  // A fraction is kept and a whole number gets no decimals, so 1.5 stays and 3 is written as 3.
  // The duration is cut, not rounded: 20.9 gives 20.
  disco().MultiplySpeedFactor = 1.5f;
  disco().MulpliplyProfitFactor = 3;
  disco().Duration = 20.9f;
  EXPECT_EQ(disco().Message(), "x1.5 TIME BOOST \nx3 PROFIT BOOST \nfor 20 seconds!");
}

}  // namespace
