/*
 * Checks what a returning player gets for the time away: crates on free cells, a panel with earned
 * coins, and an optional video that triples them. Two tests call the calculations directly; the
 * others put a board and a quit time in the store, start the game and wait for the moment it
 * measures the absence. The quit time is the state everything depends on, so it must be stored
 * before the start or written by a pause. Payment is then followed from the panel's button to the
 * coin total.
 */
#include "game/progression/offline/welcome_back.h"

#include <gtest/gtest.h>

#include <string>

#include "game/board/state/game_math.h"
#include "game/board/state/utilities.h"
#include "game/boosters/double_production/double_coins_production.h"
#include "game/progression/offline/offline_earnings.h"
#include "game/services/play_time.h"
#include "support/progression_fixture.h"

namespace {

// The moment the fixture's clock starts.
engine::DateTime Start() { return engine::DateTime::FromCivil(2026, 6, 1, 12, 0, 0, engine::DateTimeKind::Utc); }

class WelcomeBackTest : public ProgressionFixture {
 protected:
  // A player who has been away `seconds` when the game looks, with weapons of tier 5 in cells 0 and 1,
  // or in every cell.
  void ReturnAfter(double seconds, bool fullBoard = false) {
    // Each pair is a tier and a cell. A full board leaves no room for crates, so the number of
    // weapons the earnings are based on is fixed.
    std::vector<std::pair<int, int>> board;
    for (int c = 0; c < (fullBoard ? Map::kCellCount : 2); ++c) board.push_back({5, c});
    StoreBoard(board, 5);
    StoreQuit(QuitFor(seconds));
    StartPlaying();
  }
  // The game looks 3.5 s after its start, a few frames' worth of clock later.
  static engine::DateTime QuitFor(double awaySeconds) {
    // The time away ends when the game looks and not when it starts, so the delay is added before
    // the absence is subtracted. Without it the cases at 180 s and 181 s would not fall on their
    // intended sides of the limit.
    return Start() + engine::TimeSpan::FromSeconds(WelcomeBack::kLoadDelay - 0.5 - awaySeconds);
  }
  // The quit time is stored as local time, so callers pass UTC and the conversion happens here.
  void StoreQuit(engine::DateTime utc) { store.SetString(WelcomeBack::kQuitTimeKey, utc.ToLocalTime().ToStoredText()); }
  void WaitForPanel() { RunUntil(WelcomeBack::kLoadDelay + 0.05); }
  WelcomeBack& wb() { return *WelcomeBack::Instance(); }
  // What the tier-5 weapons make in one tick.
  double BoardTick() { return static_cast<double>(Weapons().size()) * GameMath::GetCoinsAmountMinionProduce(5); }
  // The production tick stops, so the coin total moves only by what the panel pays.
  void StopProduction() { minions().CancelInvoke("ProduceCoins"); }
};

TEST_F(WelcomeBackTest, EarningsFollowTheShareThePeriodAndTheBoostBonus) {
  struct Case {
    double perTick;
    int32_t paid, share, boost;
    double earned;
  };
  // 100 coins per tick over 3600 s at a share of 10 give 100 * 0.5 * 3600 / 100 * 10 * 2 = 36000.
  // A boost covering 600 of the 3600 s adds a sixth of a quarter of that, about 1500. The ratio is
  // divided as float and then widened, because a double division would differ by more than
  // EXPECT_DOUBLE_EQ allows.
  const Case cases[] = {
      {100, 3600, 10, 0, 36000}, {100, 7200, 10, 0, 72000},
      {100, 3600, 15, 0, 54000}, {100, 3600, 10, 600, 36000 + 36000 * static_cast<double>(600.f / 3600.f) * 0.25},
      {0, 3600, 10, 600, 0},     {100, 0, 10, 0, 0},
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(Offline::EarnedCoins(c.perTick, c.paid, c.share, c.boost), c.earned)
        << c.perTick << " per tick, " << c.paid << " s paid, " << c.share << " %, " << c.boost << " s boosted";
}

// MeasureAway takes the quit, the present and the end of the boost. The boost counts from the quit
// to its end or to the return, whichever comes first: 600 s left count as 600 after an hour but as
// 300 after five minutes. It is never negative and stops at 7200 s, and a present before the quit
// gives a time away of 0.
TEST_F(WelcomeBackTest, BoostTimeIsWhatWasLeftAtTheQuitCappedByTheTimeAway) {
  const engine::DateTime quit = Start();
  const auto at = [&](double s) { return quit + engine::TimeSpan::FromSeconds(s); };
  EXPECT_EQ(Offline::MeasureAway(quit, at(3600), at(600)).boostSeconds, 600);
  EXPECT_EQ(Offline::MeasureAway(quit, at(300), at(600)).boostSeconds, 300);
  EXPECT_EQ(Offline::MeasureAway(quit, at(3600), at(-5)).boostSeconds, 0) << "ended before the quit";
  EXPECT_EQ(Offline::MeasureAway(quit, at(86400), at(86400)).boostSeconds, 7200) << "a clock moved back";
  EXPECT_EQ(Offline::MeasureAway(quit, at(3600), std::nullopt).boostSeconds, 0);
  EXPECT_EQ(Offline::MeasureAway(quit, at(-30), std::nullopt).awaySeconds, 0);
}

// One length of absence with what it should cause: whether crates are dropped and whether the
// panel opens.
struct AwayCase {
  double seconds;
  bool fills;
  bool panel;
};

class WelcomeBackAwayTest : public WelcomeBackTest, public ::testing::WithParamInterface<AwayCase> {};

TEST_P(WelcomeBackAwayTest, TheTimeAwayDecidesTheFillAndThePanel) {
  ReturnAfter(GetParam().seconds);
  // Two weapons leave 14 cells free, and no crate has been dropped before the game looks at the
  // time away.
  EXPECT_EQ(map().GetFreeCellsCount(), 14);
  WaitForPanel();
  EXPECT_EQ(wb().PanelShown(), GetParam().panel);
  Seconds(8);
  // The fill visits the cells in order and drops a crate on a random free one for each empty one met, so
  // it may leave some cells free.
  EXPECT_EQ(map().GetFreeCellsCount() < 14, GetParam().fills);
  EXPECT_EQ(CratesOnBoard(), 14 - map().GetFreeCellsCount()) << "the cells are filled with crates";
  EXPECT_EQ(Weapons().size(), 2u);
}

// The panel needs more than 180 s, so 180 and 181 differ, while crates already come after 100 s
// but not after 50 s. The seconds in the names keep the cases distinct.
INSTANTIATE_TEST_SUITE_P(Away, WelcomeBackAwayTest,
                         ::testing::Values(AwayCase{50, false, false}, AwayCase{100, true, false},
                                           AwayCase{180, true, false}, AwayCase{181, true, true},
                                           AwayCase{5 * 3600, true, true}),
                         [](const auto& info) { return std::to_string(static_cast<int>(info.param.seconds)) + "s"; });

TEST_F(WelcomeBackTest, AnHourAwayPaysTwentyPercentOfTheBoardsHourOnceOnCollect) {
  ReturnAfter(3600, true);
  WaitForPanel();
  ASSERT_TRUE(wb().PanelShown());
  StopProduction();
  // 3600 s at half a tick per second make 1800 ticks, and 10 / 100 * 2 takes a fifth of them, so
  // the player gets the coins of 360 ticks.
  const double expected = BoardTick() * 0.5 * 3600 / 100 * 10 * 2;
  EXPECT_DOUBLE_EQ(wb().earnedCoins, expected);
  EXPECT_EQ(wb().CoinsAmountText->text, Utilities::NiceCurrencyFormat(expected, 2));
  EXPECT_EQ(wb().TripleCoinsAmountText->text, Utilities::NiceCurrencyFormat(expected * 3, 2));
  EXPECT_EQ(wb().TimePeriodText->text, Utilities::NiceReadableDaysHoursMinutesSeconds(engine::TimeSpan::FromHours(1)));
  EXPECT_FALSE(Shown(wb().CloseButton)) << "the collect button waits a second";
  Seconds(1.1);
  SetCoins(0);
  ASSERT_TRUE(Tap(wb().CloseButton.get()));
  EXPECT_FALSE(wb().PanelShown());
  Seconds(4);
  EXPECT_DOUBLE_EQ(gm().TotalCoins, expected);
  // The button went away with the panel, so the second tap finds nothing, and four more seconds
  // leave the total unchanged.
  EXPECT_FALSE(Tap(wb().CloseButton.get()));
  Seconds(4);
  EXPECT_DOUBLE_EQ(gm().TotalCoins, expected);
}

// The text shows the whole absence, but the payment stops at 7200 s: 3600 ticks, of which a fifth,
// 720, are paid.
TEST_F(WelcomeBackTest, TenHoursAwayShowTenHoursAndPayTwo) {
  ReturnAfter(36000);
  WaitForPanel();
  EXPECT_EQ(wb().TimePeriodText->text, Utilities::NiceReadableDaysHoursMinutesSeconds(engine::TimeSpan::FromHours(10)));
  EXPECT_DOUBLE_EQ(wb().earnedCoins, BoardTick() * 0.5 * 7200 / 100 * 10 * 2);
}

TEST_F(WelcomeBackTest, TheVideoTriplesTheAmountAndItsCollectPaysIt) {
  ReturnAfter(3600, true);
  WaitForPanel();
  StopProduction();
  // Copied because the video overwrites earnedCoins with the tripled amount.
  const double earned = wb().earnedCoins;
  ASSERT_TRUE(Tap(wb().Panel->Find("Window/WatchButton")));
  WatchVideo();
  EXPECT_FALSE(wb().PanelShown());
  // This second panel takes the place of the first and shows X3. The coins are paid when its own
  // button is tapped, not when the video ends.
  ASSERT_TRUE(wb().DoubledPanelShown());
  EXPECT_EQ(wb().DoubleTripleText2->text, "X3");
  EXPECT_DOUBLE_EQ(wb().earnedCoins, 3 * earned);
  SetCoins(0);
  ASSERT_TRUE(Tap(wb().DoubledPanel->Find("Window/CollectButton")));
  EXPECT_FALSE(wb().DoubledPanelShown());
  Seconds(4);
  EXPECT_DOUBLE_EQ(gm().TotalCoins, 3 * earned);
}

TEST_F(WelcomeBackTest, DoubleProductionLeftAtTheQuitAddsAQuarterOfItsShare) {
  StoreBoard({{5, 0}, {5, 1}}, 5);
  // The boost's end is set relative to the same quit time, so exactly 600 s of it were left. 600 /
  // 3600 * 0.25 makes the bonus a 24th of the base amount.
  const engine::DateTime quit = QuitFor(3600);
  StoreQuit(quit);
  store.SetString(DoubleCoinsProduction::kEndKey,
                  (quit + engine::TimeSpan::FromSeconds(600)).ToLocalTime().ToStoredText());
  StartPlaying();
  WaitForPanel();
  const double base = BoardTick() * 0.5 * 3600 / 100 * 10 * 2;
  EXPECT_DOUBLE_EQ(wb().earnedCoins, base + base * static_cast<double>(600.f / 3600.f) * 0.25);
  EXPECT_EQ(wb().AdBoostTimeText->text,
            Utilities::NiceReadableDaysHoursMinutesSeconds(engine::TimeSpan::FromMinutes(10)));
}

// Each rejected value must produce its own log line and then behave like no absence: no panel and
// no crates. A moment before 2000 is refused even when no start of the game is stored; the last
// case is recent enough to pass that check and is refused because it precedes the stored start.
TEST_F(WelcomeBackTest, AnUnreadableOrFutureQuitTimeMeansNoTimeAway) {
  struct Case {
    std::string stored;
    std::string line;
  };
  auto line = [](const std::string& stored, const char* why) {
    return "Stored value \"QuitTime\" = \"" + stored + "\" " + why + "; read as no time away";
  };
  const std::string ahead = (Start() + engine::TimeSpan::FromHours(3)).ToLocalTime().ToStoredText();
  const std::string beforeStart = (Start() - engine::TimeSpan::FromDays(4)).ToLocalTime().ToStoredText();
  const std::string before2000 =
      engine::DateTime::FromCivil(1999, 12, 31, 0, 0, 0, engine::DateTimeKind::Utc).ToLocalTime().ToStoredText();
  const Case cases[] = {
      {"soon", line("soon", "is not a moment")},
      {ahead, line(ahead, "lies ahead of now")},
      {"0", line("0", "lies before the game started")},  // year 1
      {before2000, line(before2000, "lies before the game started")},
      {beforeStart, line(beforeStart, "lies before the game started")},
  };
  for (const Case& c : cases) {
    store.SetString(WelcomeBack::kQuitTimeKey, c.stored);
    // Only the last case knows when its game started: two days before now.
    if (c.stored == beforeStart) {
      store.SetString(PlayTime::kStartedKey, (Start() - engine::TimeSpan::FromDays(2)).ToLocalTime().ToStoredText());
    }
    StoreBoard({{5, 0}}, 5);
    StartPlaying();
    WaitForPanel();
    EXPECT_FALSE(wb().PanelShown()) << c.stored;
    EXPECT_TRUE(log.Contains(c.line)) << c.stored;
    Seconds(5);
    EXPECT_EQ(map().GetFreeCellsCount(), 15) << "nothing filled for " << c.stored;
    // The next case needs a new session and an empty store, so this session is ended before the
    // store is wiped.
    session->Close();
    session.reset();
    store.DeleteAll();
  }
}

TEST_F(WelcomeBackTest, APauseStoresTheQuitTimeAndAResumeMeasuresFromIt) {
  StoreBoard({{5, 0}, {5, 1}}, 5);
  StartPlaying();
  // Runs past the look made at the start, so the panel seen later can come only from the resume.
  Seconds(5);
  session->engine().Pause(true);
  const auto stored = engine::DateTime::ParseStoredText(store.GetString(WelcomeBack::kQuitTimeKey, ""));
  ASSERT_TRUE(stored);
  // No time passes between the pause and this line, so the stored moment must match the clock
  // exactly.
  EXPECT_EQ(*stored, engine::Clock::Current().Now());
  // The clock jumps without frames, as it does while the game is paused. The look comes 3.5 s
  // after the resume, and the resulting 603.5 s are shown as 603.
  session->manualClock()->Advance(600);
  session->engine().Pause(false);
  Seconds(3.6);
  ASSERT_TRUE(wb().PanelShown());
  EXPECT_EQ(wb().TimePeriodText->text,
            Utilities::NiceReadableDaysHoursMinutesSeconds(engine::TimeSpan::FromSeconds(603)))
      << "ten minutes away and the 3.5 s before the game looks";
}

// Two hours away would open the panel for a player past the tutorial; StartGame begins without
// finishing it.
TEST_F(WelcomeBackTest, TheTutorialMustBeFinished) {
  StoreQuit(Start() - engine::TimeSpan::FromHours(2));
  StartGame();
  Seconds(5);
  EXPECT_FALSE(wb().PanelShown());
}

}  // namespace
