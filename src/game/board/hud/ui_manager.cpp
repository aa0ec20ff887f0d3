#include "game/board/hud/ui_manager.h"

#include <cmath>

#include "engine/log.h"
#include "engine/ui/rect_transform.h"
#include "game/board/state/game_manager.h"
#include "game/board/state/utilities.h"

namespace {
constexpr float kFullScreenShare = 0.9f;  // of the canvas, for a layer's child to count as a panel

bool CoversScreen(const engine::GameObject& o) {
  const auto* image = o.GetComponent<engine::Image>();
  if (!o.activeSelf() || !image || !image->enabled() || !image->raycastTarget) return false;
  const engine::Rect r = o.transform().DrawRect();
  return r.width * r.height >=
         kFullScreenShare * engine::RectTransform::CanvasWidth() * engine::RectTransform::kCanvasHeight;
}

void SetIfShown(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (text && text->gameObject()->activeInHierarchy()) text->text = value;
}
}  // namespace

void UIManager::DisplayTotalCoins(double totalCoins) {
  const std::string formatted = Utilities::NiceCurrencyFormat(totalCoins, 2);
  if (TotalCoinsText) TotalCoinsText->text = formatted;
  SetIfShown(UpgradesTotalCoins, formatted);
  if (formatted != "0") return;
  engine::Log::Info("Total Coins is zero!");
  if (auto* gm = GameManager::Instance(); gm && std::isnan(gm->TotalCoins)) {
    engine::Log::Info("Fixing NAN!");
    gm->TotalCoins = 1000000;
  }
}

void UIManager::DisplayTotalGems(double totalGems) {
  const std::string formatted = Utilities::NiceCurrencyFormat(totalGems, 2);
  if (TotalGemsText) TotalGemsText->text = formatted;
  SetIfShown(UpgradesTotalGems, formatted);
}

bool UIManager::AllPanelsClosed() const {
  for (const auto& panel : allPanels)
    if (panel && panel->activeInHierarchy()) return false;
  return !ScreenCovered();
}

bool UIManager::ScreenCovered() const {
  for (const auto& layer : panelLayers) {
    if (!layer || !layer->activeInHierarchy()) continue;
    for (int i = 0; i < layer->childCount(); ++i)
      if (CoversScreen(*layer->GetChild(i))) return true;
  }
  return false;
}
