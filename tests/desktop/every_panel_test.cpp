// Every panel of the real scene, on the phone and the tablet: opened as a player opens it (or as the
// game does), it has a close control unless it must be answered, Escape closes it (and leaves a
// panel that must be answered alone), and none of its controls lies under the banner or off the
// screen. A new panel fails until it is given its way of opening here.
#include <SDL.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "desktop/input_router.h"
#include "desktop/panel_closer.h"
#include "engine/ui/rect_transform.h"
#include "game/boosters/reward_boxes/mystery_box.h"
#include "game/ui/must_answer.h"
#include "support/first_session_fixture.h"

namespace {

using engine::GameObject;

class EveryPanelTest : public FirstSessionFixture {
 public:
  using FirstSessionFixture::DragWeapon;
  using FirstSessionFixture::DragWeaponTo;
  using GameFixture::Seconds;

  // A player past the tutorial with a high tier, two equal weapons, plenty to spend and 60 tickets.
  void StartMidGame(bool tablet) {
    MarkTutorialFinished();
    StoreBoard({{11, 0}, {11, 1}, {3, 2}}, 11, 1e12);
    store.SetInt("TicketsCount", 60);
    GameOptions options = DefaultOptions();
    options.tablet = tablet;
    StartGame(options);
    Seconds(7);  // the side buttons and the banner are up
  }

  // The object whose path ends with `path`: a shown one first, else a hidden one.
  GameObject* Find(const std::string& path) {
    GameObject* hidden = nullptr;
    std::function<GameObject*(GameObject&)> walk = [&](GameObject& o) -> GameObject* {
      const std::string p = o.Path();
      if (p == path || p.ends_with("/" + path)) {
        if (o.activeInHierarchy()) return &o;
        if (!hidden) hidden = &o;
      }
      for (int i = 0; i < o.childCount(); ++i)
        if (GameObject* found = walk(*o.GetChild(i))) return found;
      return nullptr;
    };
    for (const auto& root : scene().roots())
      if (GameObject* found = walk(*root)) return found;
    return hidden;
  }
  GameObject* Panel(const std::string& name) { return Find("Canvas/Panels/" + name); }
  bool TapPath(const std::string& path) {
    const bool tapped = Tap(Find(path));
    Seconds(0.6);  // opening animations
    return tapped;
  }

  void PressEscape() {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    desktop::ScreenMapping mapping;
    router_.Handle(key, mapping, events(), scene());
    Seconds(1);  // closing animations
  }

  struct Control {
    std::string path;
    engine::Rect rect;  // the part a finger can reach, inside every mask above it
  };
  static std::optional<engine::Rect> Clip(const engine::Rect& a, const engine::Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    if (x1 <= x0 || y1 <= y0) return std::nullopt;
    return engine::Rect{x0, y0, x1 - x0, y1 - y0};
  }
  // Every control of the panel that a finger can reach, but a tap catcher over the whole screen;
  // a control scrolled out of its list is not reachable.
  std::vector<Control> Controls(GameObject& panel) {
    std::vector<Control> out;
    const float screen = engine::RectTransform::CanvasWidth() * engine::RectTransform::kCanvasHeight;
    std::function<void(GameObject&, std::optional<engine::Rect>)> walk = [&](GameObject& o,
                                                                             std::optional<engine::Rect> mask) {
      if (!o.activeInHierarchy()) return;
      const engine::Rect r = o.transform().WorldRect();
      if (auto* b = o.GetComponent<engine::Button>(); b && b->IsInteractable() && r.width * r.height < 0.9f * screen) {
        const std::optional<engine::Rect> seen = mask ? Clip(r, *mask) : r;
        if (seen) out.push_back({o.Path(), *seen});
      }
      if (o.GetComponent<engine::RectMask>()) {
        mask = mask ? Clip(r, *mask) : r;
        if (!mask) return;
      }
      for (int i = 0; i < o.childCount(); ++i) walk(*o.GetChild(i), mask);
    };
    walk(panel, std::nullopt);
    return out;
  }

  void CheckLayout(GameObject& panel) {
    const float width = engine::RectTransform::CanvasWidth();
    GameObject* banner = Find("Canvas/Overlay/BannerAd");
    ASSERT_TRUE(banner && banner->activeInHierarchy()) << "the banner is up for the check";
    const engine::Rect b = banner->transform().WorldRect();
    for (const Control& control : Controls(panel)) {
      const engine::Rect& r = control.rect;
      EXPECT_GE(r.x, -0.5f) << control.path << " runs off the left edge";
      EXPECT_LE(r.x + r.width, width + 0.5f) << control.path << " runs off the right edge";
      EXPECT_GE(r.y, -0.5f) << control.path << " runs off the bottom";
      EXPECT_LE(r.y + r.height, engine::RectTransform::kCanvasHeight + 0.5f) << control.path << " runs off the top";
      EXPECT_FALSE(r.x < b.x + b.width && b.x < r.x + r.width && r.y < b.y + b.height && b.y < r.y + r.height)
          << control.path << " lies under the banner";
    }
  }

  bool HasCloseControl(GameObject& panel) { return desktop::FindCloseButton(panel) != nullptr; }

  // Opened: the checks every panel passes.
  void CheckOpenPanel(const std::string& name) {
    GameObject* panel = Panel(name);
    ASSERT_TRUE(panel && panel->activeInHierarchy()) << name << " did not open";
    CheckLayout(*panel);
    if (ui::MustBeAnswered(name)) {
      PressEscape();
      EXPECT_TRUE(panel->activeInHierarchy()) << "Escape closed " << name << ", which must be answered";
      return;
    }
    EXPECT_TRUE(HasCloseControl(*panel)) << name << " has no close control";
    PressEscape();
    EXPECT_FALSE(panel->activeInHierarchy()) << "Escape left " << name << " open";
  }

 private:
  desktop::InputRouter router_;
};

using Opening = std::function<void(EveryPanelTest&)>;

Opening Taps(std::vector<std::string> paths) {
  return [paths](EveryPanelTest& t) {
    for (const std::string& path : paths) ASSERT_TRUE(t.TapPath(path)) << "could not tap " << path;
  };
}

// How a player opens each panel.
const std::map<std::string, Opening>& HowAPlayerOpens() {
  static const std::map<std::string, Opening> table = {
      {"SettingsPanel", Taps({"TopBar/SettingsButton"})},
      {"StatisticsPanel", Taps({"TopBar/SettingsButton", "SettingsPanel/Window/ProgressButtons/StatisticsButton"})},
      {"SaveCodePanel", Taps({"TopBar/SettingsButton", "SettingsPanel/Window/ProgressButtons/ExportSaveButton"})},
      {"ShopHUD", Taps({"BottomElements/ShopButton"})},
      {"UpgradesPanel", Taps({"BottomElements/UpgradesButton"})},
      {"DoubleProductionHUD", Taps({"DoubleCoinsProductionButton/Button"})},
      {"TicketsPanel", Taps({"FeatureButtons/TicketsButton"})},
      {"SpentTicketsPanel", Taps({"FeatureButtons/TicketsButton", "TicketsPanel/Window/UseTicketsButton"})},
      {"FastForwardResultPanel", Taps({"FeatureButtons/TicketsButton", "TicketsPanel/Window/UseTicketsButton",
                                       "SpentTicketsPanel/Window/FastForwardRow/BuyButton"})},
      {"PrestigePanel", Taps({"Hud/PrestigeButton"})},
      {"AreYouSurePanel", Taps({"Hud/PrestigeButton", "PrestigePanel/Window/GunsView/DestroyButton"})},
      {"PremiumPrestigePanel", Taps({"Hud/PrestigeButton", "PrestigePanel/Window/GunsView/PremiumButton"})},
      {"SuccessPremiumPrestigePanel", Taps({"Hud/PrestigeButton", "PrestigePanel/Window/GunsView/PremiumButton",
                                            "PremiumPrestigePanel/Window/PayTicketsButton"})},
      {"DailyRewardPanel", Taps({"FeatureButtons/DailyRewardButton"})},
      {"AchievementsPanel", Taps({"FeatureButtons/AchievementsButton"})},
      {"CollectionPanel", Taps({"FeatureButtons/CollectionButton"})},
      {"CollectionDetailsPanel",
       [](EveryPanelTest& t) {
         Taps({"FeatureButtons/CollectionButton"})(t);
         t.Seconds(1);  // the list scrolls to the highest tier
         Taps({"Item11"})(t);
       }},
      {"SellConfirmPanel",
       [](EveryPanelTest& t) {
         t.DragWeaponTo(0, t.Find("BottomElements/SellSlot"));  // the highest tier asks first
         t.Seconds(0.6);
       }},
      // Its only answer is a box; the pick shows COLLECT.
      {"PickABoxPanel",
       [](EveryPanelTest& t) {
         Taps({"FeatureButtons/PickABoxButton", "PickABoxPanel/Window/Game/Box2"})(t);
         t.Seconds(2);
       }},
      {"FreeCoinsPanel", Taps({"Hud/FreeCoinsButton"})},
      {"NewMinionDiscGO",
       [](EveryPanelTest& t) {
         t.DragWeapon(0, 1);
         t.Seconds(2);  // the close control shows after a moment
       }},
  };
  return table;
}

// Panels the game opens by itself (after a video, a dropped box, an event, a milestone), shown here
// as the feature shows them.
Opening ShowIt(std::string name) {
  return [name](EveryPanelTest& t) {
    ASSERT_TRUE(t.Panel(name)) << name << " is not built";
    t.Panel(name)->SetActive(true);
    t.Seconds(0.6);
  };
}

const std::map<std::string, Opening>& OpenedByTheGameOnly() {
  static const std::map<std::string, Opening> list = {
      {"TutorialAnimationPanel", ShowIt("TutorialAnimationPanel")},
      {"WatchToGetMinionSuccessPanel", ShowIt("WatchToGetMinionSuccessPanel")},
      {"SuperUpgradeReward", ShowIt("SuperUpgradeReward")},
      {"LevelUpPanel", ShowIt("LevelUpPanel")},
      {"WelcomeBackPanel", ShowIt("WelcomeBackPanel")},
      {"WelcomeBackDoubledPanel", ShowIt("WelcomeBackDoubledPanel")},
      {"ExtendBonusPanel", ShowIt("ExtendBonusPanel")},
      {"GameEventsPanel", ShowIt("GameEventsPanel")},
      {"GoldenBoxPanel", ShowIt("GoldenBoxPanel")},
      {"GiftSuccessPanel", ShowIt("GiftSuccessPanel")},
      {"MysteryBoxPanel",
       [](EveryPanelTest& t) {
         MysteryBox::Instance()->ShowRewardPanel("MYSTERY BOX");
         t.Seconds(3);  // COLLECT comes after a moment
       }},
      {"CoinsBoxPanel", ShowIt("CoinsBoxPanel")},
      {"GoldenFingerStartPanel", ShowIt("GoldenFingerStartPanel")},
      {"GoldenFingerEndPanel", ShowIt("GoldenFingerEndPanel")},
      {"GDPRPanel", ShowIt("GDPRPanel")},
      {"RateMePanel", ShowIt("RateMePanel")},
      {"SharePanel", ShowIt("SharePanel")},
      {"ShareRewardPanel", ShowIt("ShareRewardPanel")},
  };
  return list;
}

// The pinata's screen and the storm's layer come and go with their events, not with Escape.
const std::set<std::string> kEventLayers = {"PinataParent", "GemsRainLayer"};

std::string DeviceName(bool tablet) { return tablet ? "tablet" : "phone"; }

TEST_F(EveryPanelTest, EveryChildOfThePanelsHasItsWayOfOpening) {
  for (const bool tablet : {false, true}) {
    SCOPED_TRACE(DeviceName(tablet));
    if (session) {
      session->Close();
      session.reset();
    }
    StartMidGame(tablet);
    GameObject* panels = Find("Canvas/Panels");
    ASSERT_NE(panels, nullptr);
    for (int i = 0; i < panels->childCount(); ++i) {
      const std::string name = panels->GetChild(i)->name();
      EXPECT_TRUE(HowAPlayerOpens().contains(name) || OpenedByTheGameOnly().contains(name) ||
                  kEventLayers.contains(name))
          << name << " is new: give it its way of opening in this test";
    }
  }
}

struct Case {
  std::string panel;
  bool tablet;
};

class EachPanel : public EveryPanelTest, public ::testing::WithParamInterface<Case> {};

TEST_P(EachPanel, HasACloseControlThatEscapePressesAndStaysClearOfTheBanner) {
  const Case& c = GetParam();
  StartMidGame(c.tablet);
  const auto player = HowAPlayerOpens().find(c.panel);
  (player != HowAPlayerOpens().end() ? player->second : OpenedByTheGameOnly().at(c.panel))(*this);
  ASSERT_FALSE(HasFatalFailure());
  CheckOpenPanel(c.panel);
}

std::vector<Case> AllCases() {
  std::vector<Case> out;
  for (const bool tablet : {false, true}) {
    for (const auto& [name, how] : HowAPlayerOpens()) out.push_back({name, tablet});
    for (const auto& [name, how] : OpenedByTheGameOnly()) out.push_back({name, tablet});
  }
  return out;
}

INSTANTIATE_TEST_SUITE_P(OnPhoneAndTablet, EachPanel, ::testing::ValuesIn(AllCases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           return info.param.panel + "_" + DeviceName(info.param.tablet);
                         });

}  // namespace
