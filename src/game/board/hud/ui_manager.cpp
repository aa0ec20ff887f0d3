/*
 * Puts the coin and gem totals into their on-screen texts and answers whether a pop-up is in the
 * way. Both display methods take the amount from the caller and format it through the same helper.
 * The panel check keeps no state and looks at the scene on each call: first the listed panels,
 * then the direct children of the panel layers, so a panel left out of the list still counts if it
 * covers the screen.
 */
#include "game/board/hud/ui_manager.h"

#include <cmath>

#include "engine/log.h"
#include "engine/ui/rect_transform.h"
#include "game/board/state/game_manager.h"
#include "game/board/state/utilities.h"
#include "game/ui/amount_text.h"

namespace {
constexpr float kFullScreenShare = 0.9f;  // of the canvas, for a layer's child to count as a panel

// The areas are compared, not the sides: a child 95% as wide and as high as the canvas covers
// 0.9025 and counts, one of 90% by 90% covers 0.81 and does not.
bool CoversScreen(const engine::GameObject& o) {
  const auto* image = o.GetComponent<engine::Image>();
  if (!o.activeSelf() || !image || !image->enabled() || !image->raycastTarget) return false;
  const engine::Rect r = o.transform().DrawRect();
  return r.width * r.height >=
         kFullScreenShare * engine::RectTransform::CanvasWidth() * engine::RectTransform::kCanvasHeight;
}

std::string Amount(double value) { return Utilities::NiceCurrencyFormat(value, 2); }

void SetIfShown(const engine::Ref<engine::Text>& text, double value) {
  if (text && text->gameObject()->activeInHierarchy()) ui::ShowAmounts(text.get(), [value] { return Amount(value); });
}
}  // namespace

void UIManager::DisplayTotalCoins(double totalCoins) {
  ui::ShowAmounts(TotalCoinsText.get(), [totalCoins] { return Amount(totalCoins); });
  SetIfShown(UpgradesTotalCoins, totalCoins);
  if (Amount(totalCoins) != "0") return;
  engine::Log::Info("Total Coins is zero!");
  if (auto* gm = GameManager::Instance(); gm && std::isnan(gm->TotalCoins)) {
    engine::Log::Info("Fixing NAN!");
    gm->TotalCoins = 1000000;
  }
}

void UIManager::DisplayTotalGems(double totalGems) {
  ui::ShowAmounts(TotalGemsText.get(), [totalGems] { return Amount(totalGems); });
  SetIfShown(UpgradesTotalGems, totalGems);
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
