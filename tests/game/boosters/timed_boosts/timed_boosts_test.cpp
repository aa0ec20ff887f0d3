#include <gtest/gtest.h>

#include <string>

#include "engine/time.h"
#include "game/board/state/game_math.h"
#include "game/board/state/utilities.h"
#include "game/boosters/timed_boosts/coins_box_manager.h"
#include "game/boosters/timed_boosts/disco_bomb_manager.h"
#include "game/boosters/timed_boosts/disco_rays_effect.h"
#include "game/boosters/timed_boosts/music_pitch.h"
#include "game/boosters/timed_boosts/speed_boost_manager.h"
#include "support/progression_fixture.h"

namespace {

using GameEvents::DiscoBomb::DiscoBombManager;

class TimedBoostsTest : public ProgressionFixture {
 protected:
  void TearDown() override {
    ProgressionFixture::TearDown();
    engine::Time::SetTimeScale(1);
  }
  // The video an event box asks for, watched to its end.
  void Reward(VideoType type) {
    AdsManager::Instance()->ShowRewardedVideo(type);
    WatchVideo();
  }
  std::string Message() { return Features::VideoWatchedEffect::Instance()->descriptionText->text; }
  DiscoBombManager& disco() { return *DiscoBombManager::Instance(); }
  void StopProduction() { minions().CancelInvoke("ProduceCoins"); }
};

TEST_F(TimedBoostsTest, TheSpeedBoostRunsTheGameAtDoubleSpeedForItsGameSeconds) {
  StartPlaying();
  Reward(VideoType::SpeedBoostBox);
  EXPECT_EQ(Message(), "YOU GOT 120 SECONDS X2 BOOST! Nice!");
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1) << "nothing before the message closes";
  CloseMessage();
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 2);
  EXPECT_EQ(Reported("speedBoxBoosterVideoClicked"), 1);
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
    const double expected = c.weapons ? 120 * 2 * GameMath::GetCoinsAmountMinionProduce(6) : 0;
    Reward(VideoType::CoinsBox);
    EXPECT_EQ(Message(), "YOU GOT " + Utilities::NiceCurrencyFormat(expected, 2) + " COINS BOOST! Nice!");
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
  EXPECT_TRUE(disco().EffectEnabled);
  Seconds(0.6);
  EXPECT_FALSE(disco().EffectEnabled) << "15 real seconds";
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
  EXPECT_FLOAT_EQ(MusicPitch(), 1);
  Seconds(1.1);
  EXPECT_FALSE(Shown(disco().discoRaysEffect->ray1));
  EXPECT_EQ(disco().discoRaysEffect->ray1Image->color, engine::Color::White());
}

TEST_F(TimedBoostsTest, TheDiscoMessageWritesItsFactorsShortest) {
  StartPlaying();
  disco().MultiplySpeedFactor = 1.5f;
  disco().MulpliplyProfitFactor = 3;
  disco().Duration = 20.9f;
  EXPECT_EQ(disco().Message(), "x1.5 TIME BOOST \nx3 PROFIT BOOST \nfor 20 seconds!");
}

}  // namespace
