/*
 * Builds the X-coins storm's widgets and wires them into one GemsRain component: the countdown
 * bar's text and fill, the dark screen, the layer for the falling coins and the coin template.
 */
#include "game/boosters/storm/storm_view.h"

#include "game/boosters/storm/falling_gem.h"
#include "game/boosters/storm/gems_rain.h"
#include "game/ui/countdown_bar.h"
#include "game/ui/ui_kit.h"

using engine::Color;
using engine::GameObject;

namespace {
constexpr ui::Vec2 kGemSize{96, 96};
const Color kStormBlue = Color::Rgb(70, 140, 230);

GameObject* GemTemplate(engine::Scene& scene) {
  GameObject* t = scene.CreateTemplate("FallingGem");
  t->transform().sizeDelta = kGemSize;
  ui::AddImage(t, "xcoin_falling");
  auto* gem = t->AddComponent<GemsRain::FallingGem>();
  t->AddComponent<engine::Button>()->onClick.AddListener(gem, &GemsRain::FallingGem::OnClick_Collect);
  return t;
}
}  // namespace

void BuildStorm(SceneRoots& roots) {
  GameObject* holder = roots.scene.CreateObject("GemsRain", roots.managers);
  auto* rain = holder->AddComponent<GemsRain::GemsRain>();
  const CountdownBar bar = BuildCountdownBar(roots, "GemsRainBar", CountdownSlot::Right, kStormBlue);
  rain->timerText = bar.text;
  rain->sliderImg = bar.fill;

  // Above the panels, so every falling coin can be tapped; the dark screen lets touches through.
  GameObject* layer = ui::Fill(roots.panels, "GemsRainLayer");
  GameObject* dark = ui::Fill(layer, "DarkBackground");
  ui::AddImage(dark, "panel_dark", Color{0, 0, 0, 0.6f}, false);
  // Starts hidden, so the game screen is not darkened before a storm.
  dark->SetActive(false);
  rain->darkBackground = dark;
  // Centred and 720 by 1280, it spans x -360 to 360 and y -640 to 640, which leaves room for
  // GemsRain's limits of 190 and 500.
  rain->canvasTransform = ui::Node(layer, "Gems", ui::kCenter, {0, 0}, {720, 1280});
  rain->gemTemplate = GemTemplate(roots.scene);
}
