/*
 * Follows tickets from the free claim and the videos to the count that the player can spend. A
 * grant first waits in the reward panel, is kept in the store as TicketsToAdd, and joins the count
 * only after Nice is pressed. The waits for the claim and the videos are stored as moments, so the
 * tests move the manual clock or restart the player to cross them. The value tables feed stored
 * values that are late, far ahead, negative or unreadable, and check what the start makes of them.
 */
#include <string>

#include "engine/date_time.h"
#include "support/booster_fixture.h"

namespace {

using engine::DateTime;
using engine::TimeSpan;

class TicketsTest : public BoosterFixture {
 protected:
  DateTime Now() { return engine::Clock::Current().Now(); }
  engine::GameObject* TicketsPanel() { return Find("TicketsPanel"); }
  void OpenTicketsPanel() { ASSERT_TRUE(Tap(tickets().ticketsButton.get())); }
  void TapClaim() { ASSERT_TRUE(Tap(TicketsPanel()->Find("Window/ClaimTicketButton"))); }
  // Calls the button's method directly, so the tickets panel need not be open. The ticket it
  // grants still waits for PressNice().
  void WatchTicketVideo() {
    videoTickets().OnClick_Watch();
    WatchVideo();
  }
  std::string Top() { return tickets().ticketsCountText1->text; }
};

TEST_F(TicketsTest, NewPlayerClaimsAtOnceAndTheTicketsCountInAtNice) {
  StartPlayer();
  Seconds(0.5);
  EXPECT_TRUE(Shown(tickets().ticketsButton));
  OpenTicketsPanel();
  EXPECT_FALSE(claimTimer().IsActivated());
  ASSERT_TRUE(Shown(claimTimer().exclamation));
  EXPECT_EQ(claimTimer().exclamation->GetComponentInChildren<engine::Text>()->text, "+5");
  // Taken before the tap, as the moment from which the twelve hours are measured.
  const DateTime clicked = Now();
  TapClaim();

  EXPECT_TRUE(Shown(claimEffect().watchedPanelResult));
  EXPECT_EQ(claimEffect().ticketsCountText->text, "+5");
  // The panel already shows +5 while count and store still hold 0: nothing is paid before Nice.
  EXPECT_EQ(tickets().GetTicketsCount(), 0);
  EXPECT_EQ(store.GetInt("TicketsCount", -1), 0);
  EXPECT_EQ(Reported("Tickets_Claim5ForFree"), 1);
  const auto next = DateTime::ParseStoredText(store.GetString("TimeToNextTicket", ""));
  ASSERT_TRUE(next);
  // The tolerance of 0.001 hours is 3.6 seconds, room for the frames that the tap takes.
  EXPECT_NEAR((*next - clicked).TotalHours(), 12, 0.001);

  // Half a second after the button the counter starts counting, and has the new total a second later.
  Tap(claimEffect().watchedPanelResult->Find("Window/NiceButton"));
  Seconds(0.8);
  // At 0.8 seconds the counting has begun but the count is still the old one. At 2.0 seconds, past
  // the expected 0.5 + 1, it must be complete.
  EXPECT_EQ(tickets().GetTicketsCount(), 0);
  Seconds(1.2);
  EXPECT_EQ(tickets().GetTicketsCount(), 5);
  EXPECT_EQ(Top(), "5");
  EXPECT_EQ(store.GetInt("TicketsCount", -1), 5);
  EXPECT_FALSE(Shown(claimEffect().watchedPanelResult));
  EXPECT_TRUE(Shown(tickets().notificationIcon));

  // Claiming again while the wait runs does nothing.
  TapClaim();
  EXPECT_FALSE(Shown(claimEffect().watchedPanelResult));
  // Still one report, so the second tap was refused and not just kept from showing the panel.
  EXPECT_EQ(Reported("Tickets_Claim5ForFree"), 1);
}

// A stored moment given by its distance from the start, and whether the claim then has to wait.
struct StoredClaim {
  const char* name;
  double secondsAway;  // of the stored moment from now; NaN: an unreadable text
  bool waiting;
};

class FreeClaimAtStart : public TicketsTest, public ::testing::WithParamInterface<StoredClaim> {};

TEST_P(FreeClaimAtStart, FollowsTheStoredMomentCappedAtTwelveHours) {
  const StoredClaim c = GetParam();
  // The offsets in the table count from this moment, which stands for the time at which the player
  // starts.
  const DateTime start = DateTime::FromCivil(2026, 6, 1, 12, 0, 0, engine::DateTimeKind::Utc).ToLocalTime();
  store.SetString("TimeToNextTicket", std::isnan(c.secondsAway)
                                          ? std::string("not a moment")
                                          : (start + TimeSpan::FromSeconds(c.secondsAway)).ToStoredText());
  StartPlayer();
  Frames(2);
  EXPECT_EQ(claimTimer().IsActivated(), c.waiting);
  if (c.waiting) {
    // For the case of 30 hours ahead this is the cap at work: a clock set back must not cost the
    // player more than one full wait.
    EXPECT_LE((claimTimer().timeToGiveTicket - Now()).TotalHours(), 12.0);
  }
  if (std::isnan(c.secondsAway)) {
    EXPECT_TRUE(log.Contains("Stored value \"TimeToNextTicket\" = \"not a moment\" is not a moment; read as no wait"));
  }
}

// -0.1 has just passed and can be claimed. 1.2 is chosen over 1 so that the two frames before the
// check do not use up the wait.
INSTANTIATE_TEST_SUITE_P(Moments, FreeClaimAtStart,
                         ::testing::Values(StoredClaim{"StoredNowIsClaimable", -0.1, false},
                                           StoredClaim{"OneSecondAheadWaits", 1.2, true},
                                           StoredClaim{"ClockMovedBackWaitsAtMostTwelveHours", 30 * 3600.0, true},
                                           StoredClaim{"UnreadableMomentMeansNoWait", std::nan(""), false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TicketsTest, ClaimBecomesAvailableWhenTheWaitEnds) {
  StartPlayer();
  Seconds(0.5);
  OpenTicketsPanel();
  TapClaim();
  PressNice();
  // Goes to five seconds before the end, and the six that follow go past it: 43,195 + 6 = 43,201
  // seconds against a wait of 43,200.
  session->manualClock()->Advance(12 * 3600 - 5);
  Frames(2);
  EXPECT_TRUE(claimTimer().IsActivated());
  session->manualClock()->Advance(6);
  Frames(2);
  EXPECT_FALSE(claimTimer().IsActivated());
  EXPECT_EQ(tickets().ClaimTicketsText->text, "+5");
  EXPECT_TRUE(Shown(claimTimer().exclamation));
}

TEST_F(TicketsTest, FiveVideosLockForThreeHoursAcrossARestart) {
  StartPlayer();
  Seconds(1);
  // Each video grants one ticket and uses one of the five places. Nice is pressed every time, so
  // that all five reach the count.
  for (int i = 0; i < 5; ++i) {
    WatchTicketVideo();
    PressNice();
  }
  EXPECT_EQ(tickets().GetTicketsCount(), 5);
  EXPECT_EQ(videoTickets().availableTickets, 0);
  EXPECT_FALSE(Shown(videoTickets().icon));
  EXPECT_EQ(videoTickets().watchButtonImg->sprite, videoTickets().graySpr);
  EXPECT_TRUE(store.HasKey("TimeToAllowUserWatchVideoForTicket"));
  EXPECT_EQ(Reported("Video_FreeTicket"), 5);

  RestartPlayer();
  Seconds(1);
  // The lock must come back from its stored moment; a start that forgot it would offer five new
  // videos.
  EXPECT_EQ(videoTickets().availableTickets, 0);
  videoTickets().OnClick_Watch();
  // While locked, the button must not even ask for a ticket video.
  EXPECT_NE(AdsManager::Instance()->currVideoType, VideoType::Ticket);

  session->manualClock()->Advance(3 * 3600 + 1);
  Frames(2);
  EXPECT_EQ(videoTickets().availableTickets, 5);
  EXPECT_EQ(videoTickets().watchButtonImg->sprite, videoTickets().greenSpr);
}

TEST_F(TicketsTest, AClockMovedBackNeverLengthensTheVideoLockPastThreeHours) {
  const DateTime start = DateTime::FromCivil(2026, 6, 1, 12, 0, 0, engine::DateTimeKind::Utc).ToLocalTime();
  store.SetString("TimeToAllowUserWatchVideoForTicket", (start + TimeSpan::FromHours(30)).ToStoredText());
  StartPlayer();
  Seconds(1);
  EXPECT_EQ(videoTickets().availableTickets, 0);
  // 30 hours were stored, but no more than the three of a normal lock may remain. Moving the clock
  // on by that much then opens the videos again.
  EXPECT_LE((videoTickets().timeToAllowUserWatchVideoForTicket - Now()).TotalHours(), 3.0);
  session->manualClock()->Advance(3 * 3600 + 1);
  Frames(2);
  EXPECT_EQ(videoTickets().availableTickets, 5);
}

TEST_F(TicketsTest, RestartAfterTwoVideosOpensAFreshWindowOfFive) {
  StartPlayer();
  Seconds(1);
  WatchTicketVideo();
  PressNice();
  WatchTicketVideo();
  PressNice();
  EXPECT_EQ(videoTickets().availableTickets, 3);
  RestartPlayer();
  Seconds(1);
  // Three were left before the restart. Without a lock in force the start gives the full five,
  // while the two tickets earned stay.
  EXPECT_EQ(videoTickets().availableTickets, 5);
  EXPECT_EQ(tickets().GetTicketsCount(), 2);
}

TEST_F(TicketsTest, SecondGrantBeforeNiceAddsAndWaitingGrantsSurviveAQuit) {
  StartPlayer();
  Seconds(1);
  claimEffect().Activate(5);
  claimEffect().Activate(1);
  EXPECT_EQ(claimEffect().ticketsCountText->text, "+6");
  // The sum of both grants is saved before Nice is pressed, so a quit with the panel open loses
  // nothing.
  EXPECT_EQ(store.GetInt("TicketsToAdd", -1), 6);

  RestartPlayer();
  Seconds(0.5);
  EXPECT_TRUE(Shown(claimEffect().watchedPanelResult));
  EXPECT_EQ(claimEffect().ticketsCountText->text, "+6");
  PressNice();
  EXPECT_EQ(tickets().GetTicketsCount(), 6);
  // Cleared once the tickets are paid. The second restart shows why: a sum left here would bring
  // the panel back and be paid again.
  EXPECT_EQ(store.GetInt("TicketsToAdd", -1), 0);
  RestartPlayer();
  Seconds(0.5);
  EXPECT_FALSE(Shown(claimEffect().watchedPanelResult));
  EXPECT_EQ(tickets().GetTicketsCount(), 6);
}

TEST_F(TicketsTest, SpendingNeedsTheWholePrice) {
  store.SetInt("TicketsCount", 1);
  StartPlayer();
  // The price is taken whole or not at all: with one ticket held, asking for two leaves that one
  // in place.
  EXPECT_FALSE(tickets().DecreaseTicketsCount(2));
  EXPECT_EQ(tickets().GetTicketsCount(), 1);
  EXPECT_TRUE(log.Contains("Tickets: 2 asked, 1 held; nothing spent"));
  EXPECT_TRUE(tickets().DecreaseTicketsCount(1));
  EXPECT_EQ(tickets().GetTicketsCount(), 0);
  // Zero is the floor; a refused purchase must not push the count or the stored value below it.
  EXPECT_FALSE(tickets().DecreaseTicketsCount(1));
  EXPECT_EQ(store.GetInt("TicketsCount", -1), 0);
  EXPECT_FALSE(Shown(tickets().notificationIcon));
}

// A stored count, what the start should read from it, and the log line expected when the value is
// not usable.
struct StoredCount {
  const char* name;
  int value;  // -1000: a text in place of the number
  int restored;
  const char* line = "";
};

class RestoredCount : public TicketsTest, public ::testing::WithParamInterface<StoredCount> {};

TEST_P(RestoredCount, IsReadBackAtStartAndShown) {
  const StoredCount c = GetParam();
  // The marker from the table: the key then holds a word, to test a value of the wrong kind.
  if (c.value == -1000)
    store.SetString("TicketsCount", "seven");
  else
    store.SetInt("TicketsCount", c.value);
  StartPlayer();
  EXPECT_EQ(tickets().GetTicketsCount(), c.restored);
  EXPECT_EQ(Top(), std::to_string(c.restored));
  EXPECT_EQ(Shown(tickets().notificationIcon), c.restored > 0);
  // A case that names no log line, such as the plain count, skips this check.
  if (c.line[0] != '\0') {
    EXPECT_TRUE(log.Contains(c.line)) << c.line;
  }
}

INSTANTIATE_TEST_SUITE_P(Values, RestoredCount,
                         ::testing::Values(StoredCount{"PlainCount", 7, 7},
                                           StoredCount{"NegativeReadsZero", -3, 0,
                                                       "Stored value \"TicketsCount\" = \"-3\" is negative; read as 0"},
                                           StoredCount{"TextReadsZero", -1000, 0,
                                                       "Stored value \"TicketsCount\" = \"seven\" is not a whole "
                                                       "number; read as 0"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TicketsTest, ButtonHiddenUntilTierFourOrAnyPrestige) {
  // Starts one tier short of the four that the button needs.
  StartPlayer(DefaultOptions(), 3);
  Seconds(0.5);
  EXPECT_FALSE(Shown(tickets().ticketsButton));
  tickets().AddTickets(1);
  // Owning a ticket is not enough to bring up the button.
  EXPECT_FALSE(Shown(tickets().ticketsButton));
  // The best tier on this board stays as it was and only the stored highest level changes. The
  // next AddTickets() gives the button a new occasion to appear.
  store.SetInt("HighestMinionLevelEvenReached", 10);
  tickets().AddTickets(1);
  EXPECT_TRUE(Shown(tickets().ticketsButton));
  EXPECT_TRUE(Shown(tickets().eventsUI));
}

}  // namespace
