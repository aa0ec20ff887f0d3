// A letter key opens the panel that took it, as the window sends it (T: the statistics), and never
// over a panel that must be answered.
#include "desktop/panel_keys.h"

#include <SDL.h>

#include <string>

#include "desktop/input_router.h"
#include "support/game_fixture.h"

namespace {

struct Case {
  const char* name;
  SDL_Keycode key;
  Uint16 modifiers;
  const char* shownFirst;  // a panel up before the key, or nullptr
  bool opens;
};

class PanelKeys : public GameFixture, public ::testing::WithParamInterface<Case> {};

TEST_P(PanelKeys, OpenTheStatisticsOnlyByAPlainTAndNotOverAPanelToAnswer) {
  const Case& c = GetParam();
  StartPastTutorial();
  Seconds(2);
  if (c.shownFirst) scene().FindDeep(c.shownFirst)->SetActive(true);
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = c.key;
  e.key.keysym.mod = c.modifiers;
  desktop::InputRouter router;
  EXPECT_EQ(router.Handle(e, desktop::ScreenMapping{}, events(), scene()), c.opens);
  Frames(1);
  EXPECT_EQ(scene().FindDeep("StatisticsPanel")->activeSelf(), c.opens);
}

INSTANTIATE_TEST_SUITE_P(Keys, PanelKeys,
                         ::testing::Values(Case{"T", SDLK_t, KMOD_NONE, nullptr, true},
                                           Case{"ShiftT", SDLK_t, KMOD_LSHIFT, nullptr, true},
                                           Case{"CtrlT", SDLK_t, KMOD_LCTRL, nullptr, false},
                                           Case{"AnotherLetter", SDLK_q, KMOD_NONE, nullptr, false},
                                           Case{"OverTheLevelUp", SDLK_t, KMOD_NONE, "LevelUpPanel", false},
                                           Case{"OverTheSettings", SDLK_t, KMOD_NONE, "SettingsPanel", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
