// The game's keys on the real scene, through the window's input router: U, S and C open what their
// buttons open, never over a panel that must be answered; F11 and the settings' switch are one
// full-screen choice, kept for the next start.
#include "desktop/key_shortcuts.h"

#include <SDL.h>

#include <string>

#include "desktop/input_router.h"
#include "engine/application.h"
#include "game/board/save/settings.h"
#include "support/first_session_fixture.h"

namespace {

using engine::GameObject;

class KeyShortcutsTest : public FirstSessionFixture {
 protected:
  // A player past the tutorial with a high tier, as the collection button needs.
  void StartMidGame() {
    MarkTutorialFinished();
    StoreBoard({{11, 0}, {11, 1}, {3, 2}}, 11, 1e6);
    StartGame();
    Seconds(7);  // the side buttons are up
  }
  void TearDown() override {
    FirstSessionFixture::TearDown();
    engine::Screen::fullScreen = false;
  }
  void Press(SDL_Keycode key, Uint16 mod = KMOD_NONE) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    e.key.keysym.mod = mod;
    router.Handle(e, desktop::ScreenMapping{}, events(), scene());
    Seconds(1);  // opening and closing animations
  }
  bool Shown(const std::string& panel) {
    GameObject* o = scene().Find("Canvas/Panels/" + panel);
    return o && o->activeInHierarchy();
  }

  desktop::InputRouter router;
};

struct PanelKey {
  SDL_Keycode key;
  const char* panel;
};
constexpr PanelKey kPanelKeys[] = {{SDLK_u, "UpgradesPanel"}, {SDLK_s, "ShopHUD"}, {SDLK_c, "CollectionPanel"}};

TEST_F(KeyShortcutsTest, EachKeyOpensThePanelOfItsButton) {
  StartMidGame();
  for (const PanelKey& k : kPanelKeys) {
    SCOPED_TRACE(k.panel);
    Press(k.key, KMOD_LCTRL);
    EXPECT_FALSE(Shown(k.panel)) << "with Ctrl held the key is the desktop's";
    Press(k.key);
    EXPECT_TRUE(Shown(k.panel));
    Press(SDLK_ESCAPE);
    EXPECT_FALSE(Shown(k.panel));
  }
}

TEST_F(KeyShortcutsTest, NoKeyOpensAPanelOverOneThatMustBeAnswered) {
  StartMidGame();
  for (const char* answered : {"LevelUpPanel", "WelcomeBackPanel", "GDPRPanel"}) {
    SCOPED_TRACE(answered);
    GameObject* panel = scene().Find(std::string("Canvas/Panels/") + answered);
    ASSERT_NE(panel, nullptr);
    panel->SetActive(true);
    for (const PanelKey& k : kPanelKeys) {
      Press(k.key);
      EXPECT_FALSE(Shown(k.panel)) << k.panel << " opened over " << answered;
    }
    EXPECT_TRUE(panel->activeInHierarchy());
    panel->SetActive(false);
  }
}

TEST_F(KeyShortcutsTest, F11AndTheSwitchAreOneFullScreenChoiceKeptForTheNextStart) {
  StartMidGame();
  EXPECT_FALSE(engine::Screen::fullScreen) << "a fresh install plays in its window";
  Press(SDLK_F11);
  EXPECT_TRUE(engine::Screen::fullScreen);
  EXPECT_EQ(store.GetInt(Settings::kFullScreenKey, -1), 1);

  Restart();
  engine::Screen::fullScreen = false;  // as a new program starts
  Seconds(3);
  EXPECT_TRUE(engine::Screen::fullScreen) << "read at start";
  ASSERT_TRUE(Tap(scene().FindDeep("SettingsButton")));
  Seconds(1);
  ASSERT_TRUE(Tap(scene().FindDeep("FullScreenButton")));
  EXPECT_FALSE(engine::Screen::fullScreen);
  EXPECT_EQ(store.GetInt(Settings::kFullScreenKey, -1), 0);
}

}  // namespace
