#include "game/board/hud/hud_stats.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/scene.h"
#include "game/board/state/game_math.h"
#include "game/board/state/utilities.h"
#include "support/first_session_fixture.h"

namespace {

class HudStatsTest : public FirstSessionFixture {
 protected:
  engine::Text& TextOf(const char* name) { return *scene().FindDeep(name)->GetComponent<engine::Text>(); }
  void StartOn(bool tablet) {
    store.SetInt("TutorialStep", 9);
    GameOptions options = DefaultOptions();
    options.tablet = tablet;
    if (session)
      Restart(options);
    else
      StartGame(options);
    Frames(2);
  }
  // "Panel/Child" paths from an object found by name.
  engine::Rect RectOf(const std::string& path) {
    const size_t slash = path.find('/');
    engine::GameObject* o = scene().FindDeep(path.substr(0, slash));
    if (o && slash != std::string::npos) o = o->Find(path.substr(slash + 1));
    EXPECT_NE(o, nullptr) << path;
    return o ? o->transform().WorldRect() : engine::Rect{};
  }
};

bool Meet(const engine::Rect& a, const engine::Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Relative luminance and contrast ratio of two colours, as for readable text.
double Luminance(const engine::Color& c) {
  auto lin = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
  return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b);
}
double Contrast(const engine::Color& a, const engine::Color& b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST_F(HudStatsTest, TheIncomeAndTheNextTierFollowTheBoard) {
  store.SetInt("TutorialStep", 9);
  // Two weapons of tier 3 in cells 0 and 1, with tier 3 as the highest one found. Tiers count from
  // 0, so four are known and the next one to find is number 4.
  StoreBoard({{3, 0}, {3, 1}}, 3);
  StartGame();
  Frames(1);
  HudStats& stats = *scene().FindObjectOfType<HudStats>();
  EXPECT_EQ(stats.DiscoveryText->text, "4/505") << "from the first frame";
  Seconds(1);  // the saved weapons have landed
  EXPECT_EQ(stats.IncomeText->text, HudStats::IncomeLine(gm().CoinsSec));
  // Two weapons that each pay P every two seconds earn 2 * P / 2 = P a second, so the amount for
  // one weapon is the expected income.
  EXPECT_EQ(stats.IncomeText->text,
            "+" + Utilities::NiceCurrencyFormat(GameMath::GetCoinsAmountMinionProduce(3), 2) + "/s")
      << "two weapons, each paying every two seconds";
  EXPECT_EQ(stats.DiscoveryText->text, "4/505");
  EXPECT_EQ(stats.NextTierImage->sprite, "weapon_4") << "the silhouette of the next tier to find";

  DragWeapon(0, 1);
  Seconds(1);
  EXPECT_EQ(minions().LastUnlockedMinion, 4);
  EXPECT_EQ(stats.DiscoveryText->text, "5/505");
  EXPECT_EQ(stats.NextTierImage->sprite, "weapon_5");
  EXPECT_EQ(stats.IncomeText->text, HudStats::IncomeLine(gm().CoinsSec));
}

// The counters, the lines under them, the settings button and the feature buttons each keep their
// own place, on the phone and on the tablet.
TEST_F(HudStatsTest, TheTopOfTheScreenHasNoOverlapOnPhoneAndTablet) {
  for (const bool tablet : {false, true}) {
    SCOPED_TRACE(tablet ? "tablet" : "phone");
    StartOn(tablet);
    const char* names[] = {"TotalCoinsGO",   "TotalGemsGO",       "IncomeText",         "Discovery",
                           "SettingsButton", "DailyRewardButton", "AchievementsButton", "PickABoxButton"};
    std::vector<engine::Rect> rects;
    for (const char* name : names) {
      engine::GameObject* o = scene().FindDeep(name);
      ASSERT_NE(o, nullptr) << name;
      rects.push_back(o->transform().WorldRect());
    }
    const engine::Rect board = scene().FindDeep("Map")->transform().WorldRect();
    for (size_t i = 0; i < rects.size(); ++i) {
      const engine::Rect& a = rects[i];
      EXPECT_GE(a.y, board.y + board.height - 30) << names[i] << " reaches into the board";
      EXPECT_LE(a.x + a.width, engine::RectTransform::CanvasWidth()) << names[i];
      for (size_t j = i + 1; j < rects.size(); ++j) {
        const engine::Rect& b = rects[j];
        EXPECT_FALSE(Meet(a, b)) << names[i] << " and " << names[j];
      }
    }
  }
}

// The panels, offers and floating things keep off the counters, the banner, the settings button
// and one another's controls, on the phone and on the tablet.
TEST_F(HudStatsTest, PanelsAndOffersLeaveTheCountersTheBannerAndEachOtherFree) {
  for (const bool tablet : {false, true}) {
    SCOPED_TRACE(tablet ? "tablet" : "phone");
    StartOn(tablet);
    Seconds(7);  // the banner is up
    const std::pair<const char*, const char*> apart[] = {
        {"ExtendBonusPanel", "DoubleProductionHUD/Window/WatchButton"},
        {"UpgradesPanel/Window", "TotalCoinsGO"},
        {"UpgradesPanel/Window", "TotalGemsGO"},
        {"UpgradesPanel/Window/X1Button", "BannerAd"},
        {"UpgradesPanel/Window/MaxButton", "BannerAd"},
        {"NewMinionDiscGO/Title", "SettingsButton"},
        {"NewMinionDiscGO/discoveredCloseButton", "SettingsButton"},
        {"NewMinionDiscGO/discoveredCloseButton", "NewMinionDiscGO/Title"},
        {"PinataParent/CloseButton", "SettingsButton"},
        {"PinataParent/CloseButton", "PinataParent/Card2"},
    };
    for (const auto& [a, b] : apart) EXPECT_FALSE(Meet(RectOf(a), RectOf(b))) << a << " and " << b;

    // The free-coins balloon flies under the counters and the bottom row, never over a figure.
    const engine::GameObject* balloon = scene().FindDeep("FlyingItemLayer");
    ASSERT_NE(balloon, nullptr);
    for (const char* name : {"TopBar", "BottomElements"})
      EXPECT_LT(balloon->GetSiblingIndex(), scene().FindDeep(name)->GetSiblingIndex()) << name;

    // The level bar's words read on its fill as on its dark back.
    engine::GameObject* bar = scene().FindDeep("LevelsOnMainScreen");
    const engine::Color ink = bar->Find("Bar/LevelText")->GetComponent<engine::Text>()->color;
    const engine::Color fill = bar->Find("Bar/Fill")->GetComponent<engine::Image>()->color;
    EXPECT_GE(Contrast(ink, fill), 3.0) << "the level bar's text on its fill";
  }
}

}  // namespace
