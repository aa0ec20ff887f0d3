/*
 * Covers the privacy notice opened from the settings and the rules that choose its language and
 * region. LanguageCode is tested as a plain function, the rest through a started game with a
 * chosen locale. Inside the region the consent dialog comes first and has to be accepted before
 * the settings can be used. The notice then freezes time until OK, which stores the agreement.
 */
#include "game/services/consent/gdpr_manager.h"

#include "engine/time.h"
#include "platform/analytics/recording_analytics_service.h"
#include "support/services_fixture.h"

namespace {

class GDPRManagerTest : public ServicesFixture {
 protected:
  // The recorder is chosen before a test body can start the game, and deselected in the destructor
  // before the member itself is destroyed.
  GDPRManagerTest() { platform::AnalyticsService::Use(&analytics); }
  ~GDPRManagerTest() override { platform::AnalyticsService::Use(nullptr); }
  GDPRManager& gdpr() { return *scene().FindObjectOfType<GDPRManager>(); }
  std::string Text(const char* name) {
    return Find(std::string("Canvas/Panels/GDPRPanel/Window/") + name)->GetComponent<engine::Text>()->text;
  }
  platform::RecordingAnalyticsService analytics;
};

TEST_F(GDPRManagerTest, GermanIsChosenBeforeTheOtherLanguages) {
  // Either the language or the region is enough for a match, and the order settles conflicts:
  // German first, Italian before Spanish, English when nothing fits.
  EXPECT_EQ(GDPRManager::LanguageCode("fr", "DE"), "DE");
  EXPECT_EQ(GDPRManager::LanguageCode("de", "FR"), "DE");
  EXPECT_EQ(GDPRManager::LanguageCode("it", "ES"), "IT");
  EXPECT_EQ(GDPRManager::LanguageCode("en", "ES"), "ES");
  EXPECT_EQ(GDPRManager::LanguageCode("pl", "PL"), "EN");
}

TEST_F(GDPRManagerTest, TheZoneListHoldsBothNamesOfTheUnitedKingdom) {
  StartWithTopBar();
  for (const char* region : {"GB", "UK", "DE", "CH"}) {
    // The locale changes while the game runs, so the answer has to be worked out at each call. The
    // language stays English to show that only the region counts.
    SetLocale("en", region);
    EXPECT_TRUE(gdpr().ShouldAskConsent()) << region;
  }
  for (const char* region : {"US", "NO", "BR"}) {
    SetLocale("en", region);
    EXPECT_FALSE(gdpr().ShouldAskConsent()) << region;
  }
}

TEST_F(GDPRManagerTest, TheNoticeFromTheSettingsFreezesTheGameUntilOk) {
  SetLocale("fr", "DE");
  StartWithTopBar();
  AcceptConsentDialog();
  ASSERT_TRUE(Tap("Canvas/Hud/TopBar/SettingsButton"));
  // Hidden beforehand so that closing the notice can be seen to restore the button's earlier state
  // instead of always showing it.
  gdpr().nextButtonInTutorial->SetActive(false);
  ASSERT_TRUE(Tap("Canvas/Panels/SettingsPanel/Window/PrivacyButton"));
  ASSERT_TRUE(Showing("Canvas/Panels/GDPRPanel"));
  EXPECT_EQ(Text("Title"), "Wichtige Aktualisierungen der Richtlinien");
  EXPECT_EQ(Text("LinkDescription/Text"), "Datenschutzrichtlinien und Geschäftsbedingungen");
  EXPECT_EQ(engine::Time::timeScale(), 0);
  ASSERT_TRUE(Tap("Canvas/Panels/GDPRPanel/Window/LinkDescription"));
  EXPECT_EQ(links.opened, std::vector<std::string>{"https://vornak.example/privacy-rules"});
  ASSERT_TRUE(Tap("Canvas/Panels/GDPRPanel/Window/OkButton"));
  EXPECT_FALSE(Showing("Canvas/Panels/GDPRPanel"));
  EXPECT_EQ(engine::Time::timeScale(), 1);
  EXPECT_EQ(store.GetInt("UserAgreedWithGDPR", 0), 1);
  // The region still matches, so it is the stored agreement that turns the question off.
  EXPECT_FALSE(gdpr().ShouldAskConsent());
  EXPECT_FALSE(gdpr().nextButtonInTutorial->activeSelf()) << "the tutorial had hidden it";
  int opened = 0, ok = 0;
  for (const auto& e : analytics.events) {
    // Each comparison adds 0 or 1, so a report sent twice is caught as well.
    opened += e.name == "GDPR_HUD_open";
    ok += e.name == "GDPR_HUD_pressOK";
  }
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(ok, 1);
}

TEST_F(GDPRManagerTest, NothingShowsTheNoticeByItself) {
  SetLocale("de", "DE");
  store.SetInt("UserConsent", 1);
  StartWithTopBar();
  // Thirty seconds of play inside the region, and the notice still waits for the player to open
  // it.
  Seconds(30);
  EXPECT_FALSE(Showing("Canvas/Panels/GDPRPanel"));
}

TEST_F(GDPRManagerTest, TheAdChoicesEntryIsNotOfferedOutsideTheRegion) {
  SetLocale("en", "US");
  StartWithTopBar();
  ASSERT_TRUE(Tap("Canvas/Hud/TopBar/SettingsButton"));
  EXPECT_TRUE(Showing("Canvas/Panels/SettingsPanel/Window/PrivacyButton"));
  EXPECT_FALSE(Showing("Canvas/Panels/SettingsPanel/Window/AdChoicesButton"));
}

TEST_F(GDPRManagerTest, TheAdChoicesEntryInsideTheRegionOpensTheAdServicesOwnFlow) {
  SetLocale("it", "IT");
  StartWithTopBar();
  AcceptConsentDialog();
  ASSERT_TRUE(Tap("Canvas/Hud/TopBar/SettingsButton"));
  ASSERT_TRUE(Tap("Canvas/Panels/SettingsPanel/Window/AdChoicesButton"));
  ASSERT_TRUE(Showing("Canvas/Overlay/ConsentDialog"));
  // Accepting the dialog untouched left personalised ads on, so the single tap on the switch turns
  // them off.
  ASSERT_TRUE(ads()->PersonalisedAds());
  ASSERT_TRUE(Tap("Canvas/Overlay/ConsentDialog/Window/Section_Ads/Switch"));
  ASSERT_TRUE(Tap("Canvas/Overlay/ConsentDialog/Window/AcceptButton"));
  EXPECT_FALSE(ads()->PersonalisedAds());
}

}  // namespace
