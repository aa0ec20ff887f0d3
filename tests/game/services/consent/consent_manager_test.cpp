/*
 * Follows the consent step at the start of the game and its effect on the ads. The locale decides
 * the path: outside the region the step stores a key and starts the ads, while inside it a dialog
 * freezes the game and its answers go to consent.json. Locale and stored files are set before
 * StartGame, and Restart then shows what a second launch makes of them. Time is advanced in small
 * steps, since the order of log lines, dialog and ad start is what is being tested.
 */
#include "game/services/consent/consent_manager.h"

#include <nlohmann/json.hpp>

#include "engine/files.h"
#include "engine/time.h"
#include "platform/ads/scripted_ad_service.h"
#include "support/services_fixture.h"

namespace {

constexpr const char* kDialog = "Canvas/Overlay/ConsentDialog";

class ConsentManagerTest : public ServicesFixture {
 protected:
  bool ThreeLines(const char* terms, const char* state, const char* eea) {
    return log.Contains(std::string("Terms of Service has been accepted: ") + terms) &&
           log.Contains(std::string("Ads personalization consent state: ") + state) &&
           log.Contains(std::string("Is user possibly located in the EEA: ") + eea);
  }
  nlohmann::json StoredAnswers() {
    // If there is no file, the fallback text parses to a JSON null instead of throwing.
    return nlohmann::json::parse(engine::ReadFile(dir.path() / "consent.json").value_or("null"));
  }
};

TEST_F(ConsentManagerTest, AFirstStartOutsideTheRegionStoresTheStepAndStartsTheAds) {
  SetLocale("en", "US");
  StartGame();
  Seconds(0.5);
  EXPECT_TRUE(ThreeLines("False", "Unknown", "False"));
  EXPECT_EQ(store.GetInt("UserConsent", 0), 1);
  EXPECT_TRUE(ads()->IsInitialized());
  EXPECT_FALSE(ads()->AwaitsConsent());
  EXPECT_EQ(Find(kDialog), nullptr);

  Restart();
  // Clearing the log makes sure the lines checked next were written by the second launch.
  log.Clear();
  Seconds(2);
  EXPECT_TRUE(ThreeLines("False", "Unknown", "False"));
  EXPECT_FALSE(log.Contains("ShowGDPRConsentDialogAndWait"));
  EXPECT_EQ(Find(kDialog), nullptr);
}

TEST_F(ConsentManagerTest, OutsideTheRegionTheConsentStepStartsTheAdServiceOnlyOnTheFirstStart) {
  GameOptions options = DefaultOptions();
  options.ads = platform::AdMode::Scripted;
  StartGame(options);
  Frames(1);
  auto* scripted = dynamic_cast<platform::ScriptedAdService*>(MaxManager::Instance()->mediation.get());
  ASSERT_NE(scripted, nullptr);
  // The ad layer starts it before its first frame, and the consent step again.
  EXPECT_EQ(scripted->CallCount("InitializeSdk"), 2);
  Restart(options);
  Frames(1);
  // The restart builds a new ad service, so the pointer is fetched again and its count begins at
  // zero. The stored step is not repeated, which leaves only the ad layer's own call.
  scripted = dynamic_cast<platform::ScriptedAdService*>(MaxManager::Instance()->mediation.get());
  EXPECT_EQ(scripted->CallCount("InitializeSdk"), 1);
}

TEST_F(ConsentManagerTest, InsideTheRegionTheFirstLaunchWaitsForTheDialogAndTheAdsGetTheAnswer) {
  SetLocale("de", "DE");
  StartGame();
  Seconds(0.9);
  EXPECT_TRUE(ThreeLines("False", "Unknown", "True"));
  EXPECT_TRUE(log.Contains("ShowGDPRConsentDialogAndWait"));
  EXPECT_EQ(Find(kDialog), nullptr);
  // The state is logged early, but the dialog appears only about one second in: absent at 0.9 s,
  // showing at 1.1 s.
  Seconds(0.2);
  ASSERT_TRUE(Showing(kDialog));
  EXPECT_EQ(Find(std::string(kDialog) + "/Window/Section_Ads/Title")->GetComponent<engine::Text>()->text,
            "Ads Personalization");
  EXPECT_EQ(Find(std::string(kDialog) + "/Window/Link_7")->activeInHierarchy(), true);
  // Frozen well past the ad service's usual wait: the player has not answered.
  Seconds(15);
  EXPECT_EQ(engine::Time::timeScale(), 0);
  EXPECT_FALSE(ads()->IsInitialized());

  // The switch starts on, so one tap refuses personalised ads while the terms are still accepted.
  ASSERT_TRUE(Tap(std::string(kDialog) + "/Window/Section_Ads/Switch"));
  ASSERT_TRUE(Tap(std::string(kDialog) + "/Window/AcceptButton"));
  Seconds(0.5);
  EXPECT_EQ(Find(kDialog), nullptr);
  EXPECT_TRUE(ads()->IsInitialized());
  EXPECT_FALSE(ads()->PersonalisedAds());
  EXPECT_EQ(engine::Time::timeScale(), 1);
  // Inside the region the answer lives in the file alone; the key belongs to the path outside it.
  EXPECT_FALSE(store.HasKey("UserConsent"));
  EXPECT_EQ(StoredAnswers()["sections"]["Ads"], false);
  EXPECT_EQ(StoredAnswers()["terms_accepted"], true);
  Seconds(11);  // the banner's first impression
  ASSERT_FALSE(ads()->impressions().empty());
  for (const auto& impression : ads()->impressions()) EXPECT_FALSE(impression.personalised);
}

TEST_F(ConsentManagerTest, InsideTheRegionTheDialogComesBackAtEveryStartWithTheKeptAnswer) {
  SetLocale("fr", "FR");
  StartGame();
  Seconds(1.2);
  ASSERT_TRUE(Tap(std::string(kDialog) + "/Window/AcceptButton"));
  Seconds(1);
  ASSERT_TRUE(ads()->PersonalisedAds());
  Restart();
  log.Clear();
  // Half a second is before the dialog appears, so ads running by now must have started from the
  // kept answer.
  Seconds(0.5);
  EXPECT_TRUE(ThreeLines("True", "Accepted", "True"));
  // The kept answer lets the ads start while the dialog asks again.
  EXPECT_TRUE(ads()->IsInitialized());
  Seconds(0.7);
  EXPECT_TRUE(Showing(kDialog));
}

TEST_F(ConsentManagerTest, APolicyLinkOfTheDialogOpensItsSettingAddress) {
  SetLocale("de", "AT");
  StartGame();
  Seconds(1.2);
  ASSERT_TRUE(Tap(std::string(kDialog) + "/Window/Link_0"));
  ASSERT_TRUE(Tap(std::string(kDialog) + "/Window/Link_2"));
  ASSERT_EQ(links.opened.size(), 2u);
  EXPECT_EQ(links.opened[0], "https://vornak.example/privacy-policy");
  EXPECT_EQ(links.opened[1], "https://ads.vornak.example/mediation/privacy");
}

TEST_F(ConsentManagerTest, AnUnreadableAnswersFileAsksAgainAndIsRepaired) {
  // A cut-off array is not valid JSON. The file must count as no answer, and accepting must
  // replace it with a readable one.
  ASSERT_TRUE(engine::WriteFileAtomic(dir.path() / "consent.json", "[1,2"));
  SetLocale("de", "DE");
  StartGame();
  Seconds(1.2);
  EXPECT_TRUE(log.Contains("The consent answers are unreadable; the player will be asked again"));
  ASSERT_TRUE(Tap(std::string(kDialog) + "/Window/AcceptButton"));
  EXPECT_EQ(StoredAnswers()["sections"]["Ads"], true);
}

}  // namespace
