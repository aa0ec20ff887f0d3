/*
 * Drives the feedback service both directly and through the settings panel, and checks the text of
 * the mail body, the escaping of the mail link and the addresses that get opened. Links the game
 * opens are collected in links.opened in the order of the taps, so the indexes used below follow
 * that order.
 */
#include "game/services/feedback/feedback.h"

#include "game/board/state/game_manager.h"
#include "support/services_fixture.h"

namespace {

class FeedbackTest : public ServicesFixture {
 protected:
  Feedback& feedback() { return *scene().FindObjectOfType<Feedback>(); }
};

TEST_F(FeedbackTest, SpacesBecomePercentTwentyAndPlusIsEncoded) {
  EXPECT_EQ(Feedback::MyEscapeURL("a b+c"), "a%20b%2Bc");
  EXPECT_EQ(Feedback::MyEscapeURL("Vornak Feedback/Bug"), "Vornak%20Feedback%2FBug");
}

TEST_F(FeedbackTest, TheBodyHasTheLabelsInOrderWithTheTicketCount) {
  // The ticket count comes from the store and is set before the start, while the other three
  // totals are set on the running GameManager.
  store.SetInt("TicketsCount", 3);
  StartWithTopBar();
  GameManager::Instance()->TotalGold = 12;
  GameManager::Instance()->TotalStars = 1;
  GameManager::Instance()->TotalCoins = 1500;
  const std::string body = feedback().EmailBody();
  EXPECT_TRUE(body.starts_with("\n\n\n\n\nSystem info:"));
  size_t at = 0;
  // Each search begins where the previous label was found, so a label that is present but out of
  // order fails too. TotalGold appears as Gun Parts, TotalStars as Tanks, and 1500 coins are
  // shortened to 1.50 K.
  for (const char* label : {"System info:", "\nGun Parts:12", "\nTanks:1", "\nCurrent Coins:1.50 K", "\nTickets: 3",
                            "\nApp version:Version 1.0.0", "\nDevice:", "\nDevice resulution:720 x 1280 @ 40Hz"}) {
    const size_t found = body.find(label, at);
    ASSERT_NE(found, std::string::npos) << label << " in " << body;
    at = found;
  }
}

TEST_F(FeedbackTest, TheSettingsEntriesOpenTheirAddressesAndTheMailIsOneEscapedLink) {
  StartWithTopBar();
  ASSERT_TRUE(Tap("Canvas/Hud/TopBar/SettingsButton"));
  ASSERT_TRUE(Tap("Canvas/Panels/SettingsPanel/Window/ContactButton"));
  ASSERT_TRUE(Tap("Canvas/Panels/SettingsPanel/Window/MoreGamesButton"));
  ASSERT_TRUE(Tap("Canvas/Panels/SettingsPanel/Window/PrivacyPolicyButton"));
  ASSERT_TRUE(Tap("Canvas/Panels/SettingsPanel/Window/FeedbackButton"));
  // Fatal on purpose: the indexed reads below need all four entries.
  ASSERT_EQ(links.opened.size(), 4u);
  EXPECT_EQ(links.opened[0], "https://vornak.example/contact");
  EXPECT_EQ(links.opened[1], "https://apps.vornak.example/store/developer?name=Vornak");
  EXPECT_EQ(links.opened[2], "https://vornak.example/privacy-policy");
  const std::string& mail = links.opened[3];
  EXPECT_TRUE(mail.starts_with("mailto:support@vornak.example?subject=Vornak%20Feedback%2FBug&body=%0A%0A%0A%0A%0A"));
  EXPECT_EQ(mail.find(' '), std::string::npos);
  EXPECT_EQ(mail.find('\n'), std::string::npos);
  // The escaped form of a line break followed by "Tickets: 0"; this test stores no ticket count.
  EXPECT_NE(mail.find("%0ATickets%3A%200"), std::string::npos);
}

TEST_F(FeedbackTest, ASupportAddressThatCouldAddFieldsIsRefused) {
  // In a mailto link the question mark ends the address and starts the header fields, so this
  // value would add a cc to the mail.
  setenv("IDLE_ARMORY_SUPPORT_EMAIL", "a@b.example?cc=all@x.example", 1);
  StartWithTopBar();
  // The variable is gone before SendEmail runs, so the refusal rests on the value read during the
  // start, and later tests do not inherit it.
  unsetenv("IDLE_ARMORY_SUPPORT_EMAIL");
  feedback().SendEmail();
  EXPECT_TRUE(links.opened.empty());
  EXPECT_TRUE(log.Contains("The support address is not a plain e-mail address; feedback mail is off"));
}

}  // namespace
