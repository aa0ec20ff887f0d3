#pragma once
// The panels a player answers only with one of their own buttons: Escape (or a phone's back key)
// does nothing while one is up, so no consent is recorded and no reward collected by a key.
#include <array>
#include <string_view>

namespace ui {

inline constexpr std::array<std::string_view, 7> kMustAnswerPanels = {
    "ConsentDialog",           // the consent dialog of the start-up
    "GDPRPanel",               // the in-game privacy notice
    "Welcome",                 // the tutorial's first panel
    "TutorialAnimationPanel",  // the tutorial's MERGE! panel
    "WelcomeBackPanel",        // offline earnings: COLLECT or a video
    "WelcomeBackDoubledPanel",
    "LevelUpPanel",  // COLLECT or a video
};

constexpr bool MustBeAnswered(std::string_view panelName) {
  for (std::string_view name : kMustAnswerPanels)
    if (name == panelName) return true;
  return false;
}

}  // namespace ui
