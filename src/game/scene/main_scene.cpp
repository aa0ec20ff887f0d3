#include "game/scene/main_scene.h"

#include "game/scene/hud_view.h"
#include "game/scene/ui_kit.h"

void BuildGameScene(engine::Scene& scene, const GameOptions& options, bool simple) {
  engine::GameObject* managers = scene.CreateObject("Managers");
  engine::GameObject* canvas = scene.CreateObject("Canvas");
  canvas->transform().Stretch();
  ui::AddImage(ui::Fill(canvas, "Background"), "background", engine::Color::White(), false);
  SceneRoots roots{scene, options, managers, canvas, nullptr, nullptr, nullptr, nullptr, simple};
  // Drawing order: board below the HUD, panels above it, effects and ads on top.
  roots.board = ui::Fill(canvas, "BoardLayer");
  roots.hud = ui::Fill(canvas, "Hud");
  roots.panels = ui::Fill(canvas, "Panels");
  roots.overlay = ui::Fill(canvas, "Overlay");

  BuildHud(roots);
}

void RegisterGameScenes(engine::Engine& engine, const GameOptions& options) {
  engine.RegisterScene(kMainScene, [options](engine::Scene& s) { BuildGameScene(s, options, false); });
  engine.RegisterScene(kSimpleScene, [options](engine::Scene& s) { BuildGameScene(s, options, true); });
}
