#pragma once
// The pop-ups a player can meet: the listed panels and every framed window of the two top layers.
#include <algorithm>
#include <vector>

#include "engine/game_object.h"
#include "engine/scene.h"
#include "game/board/hud/ui_manager.h"

inline std::vector<engine::GameObject*> HiddenPopUps(engine::Scene& scene, const engine::GameObject* except = nullptr) {
  std::vector<engine::GameObject*> out;
  const auto& listed = UIManager::Instance()->allPanels;
  for (const char* layer : {"Canvas/Panels", "Canvas/Overlay"}) {
    engine::GameObject* root = scene.Find(layer);
    for (int i = 0; i < root->childCount(); ++i) {
      engine::GameObject* o = root->GetChild(i);
      const bool onList = std::any_of(listed.begin(), listed.end(), [o](const auto& p) { return p.get() == o; });
      if (o != except && !o->activeSelf() && (onList || o->Find("Window"))) out.push_back(o);
    }
  }
  return out;
}
