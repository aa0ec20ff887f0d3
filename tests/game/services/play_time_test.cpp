/*
 * Checks when the time of the first start is stored and from when the first 24 hours count as
 * over. The time is written about six seconds into a run, and later runs leave it as it is. The
 * tests read it back from the store as text and convert it to UTC before comparing it with the
 * clock.
 */
#include "game/services/play_time.h"

#include "engine/date_time.h"
#include "engine/number_text.h"
#include "support/game_fixture.h"

namespace {

class PlayTimeTest : public GameFixture {
 protected:
  PlayTime& playTime() { return *scene().FindObjectOfType<PlayTime>(); }
};

TEST_F(PlayTimeTest, AFirstRunShorterThanSixSecondsStoresNothingAndTheNextRunTriesAgain) {
  StartGame();
  Seconds(5.5);
  EXPECT_FALSE(store.HasKey("GameStartedDateTime"));
  // Play time does not add up across runs: 5.5 s in the first and 5.9 s in the second store
  // nothing, and only the second run's own sixth second does.
  Restart();
  Seconds(5.9);
  EXPECT_FALSE(store.HasKey("GameStartedDateTime"));
  Seconds(0.2);
  ASSERT_TRUE(store.HasKey("GameStartedDateTime"));
  const auto stored = engine::DateTime::ParseStoredText(store.GetString("GameStartedDateTime", ""));
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->kind, engine::DateTimeKind::Local);
  // The local-time mark is the top bit, so the text is negative.
  EXPECT_LT(engine::ParseInt64(store.GetString("GameStartedDateTime", "")).value_or(0), 0);
  // Six seconds into the second run, which starts at the same moment as the first.
  const engine::DateTime runStart = engine::DateTime::FromCivil(2026, 6, 1, 12, 0, 0, engine::DateTimeKind::Utc);
  const engine::TimeSpan after = stored->ToUniversalTime() - runStart;
  EXPECT_GE(after, engine::TimeSpan::FromSeconds(6));
  // The run is 6.1 s old by now, but the stamp has to lie within 50 ms of the sixth second.
  EXPECT_LE(after, engine::TimeSpan::FromSeconds(6.05));
}

TEST_F(PlayTimeTest, TheFirstStartIsWrittenOncePerInstallation) {
  StartGame();
  Seconds(7);
  const std::string first = store.GetString("GameStartedDateTime", "");
  Restart();
  Seconds(7);
  EXPECT_EQ(store.GetString("GameStartedDateTime", ""), first);
}

TEST_F(PlayTimeTest, TwentyFourHoursAreOverOnlyAfterMoreThanADay) {
  StartGame();
  // Nothing is stored this early, and a missing start time counts as not over.
  EXPECT_FALSE(playTime().First24HoursOver());
  Seconds(6.1);
  const auto stored = engine::DateTime::ParseStoredText(store.GetString("GameStartedDateTime", ""));
  ASSERT_TRUE(stored);
  const engine::DateTime started = stored->ToUniversalTime();
  // The limit itself still belongs to the first day: at exactly 24 hours the answer is false, and
  // one tick later it is true.
  session->manualClock()->Set(started + engine::TimeSpan{engine::TimeSpan::TicksPerDay});
  EXPECT_FALSE(playTime().First24HoursOver());
  session->manualClock()->Set(started + engine::TimeSpan{engine::TimeSpan::TicksPerDay + 1});
  EXPECT_TRUE(playTime().First24HoursOver());
}

}  // namespace
