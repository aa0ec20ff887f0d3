/*
 * Builds the sell slot and its confirmation panel, then hands their nodes to the SellSlot
 * component, which fills and switches them at run time. The HUD needs its BottomElements node
 * first, or neither the slot nor the panel is made.
 */
#include "game/board/sell/sell_slot_view.h"

#include "game/board/hud/bottom_area_layout.h"
#include "game/board/hud/ui_manager.h"
#include "game/board/sell/sell_slot.h"
#include "game/ui/ui_kit.h"

using engine::Color;
using engine::GameObject;

namespace {

constexpr ui::Vec2 kSlotSize{130, 130};

void BuildConfirmPanel(SceneRoots& roots, SellSlot& slot) {
  GameObject* panel = ui::Panel(roots.panels, "SellConfirmPanel", {600, 460}, "SELL?");
  GameObject* window = panel->Find("Window");
  slot.ConfirmText =
      ui::TextNode(window, "ConfirmText", "", ui::kCenter, {0, 30}, {540, 150}, 32)->GetComponent<engine::Text>();
  // The buttons' positions are 270 apart and each is 240 wide, which leaves a gap of 30.
  engine::Button* sell = ui::ButtonNode(window, "SellButton", "button_red", "SELL", ui::kBottom, {-135, 80}, {240, 96});
  sell->onClick.AddListener(&slot, &SellSlot::OnClick_ConfirmSell);
  engine::Button* keep =
      ui::MarkAsClose(ui::ButtonNode(window, "KeepButton", "button_green", "KEEP", ui::kBottom, {135, 80}, {240, 96}));
  keep->onClick.AddListener(&slot, &SellSlot::OnClick_KeepWeapon);
  // Hidden once wired; SellSlot::OnDrop shows it when a sale needs an answer.
  panel->SetActive(false);
  slot.ConfirmPanel = panel;
  // The panel is listed only if the UIManager already exists, so that has to be built earlier.
  if (auto* ui = UIManager::Instance()) ui->allPanels.emplace_back(panel);
}

}  // namespace

void BuildSellSlot(SceneRoots& roots) {
  GameObject* area = roots.hud->Find("BottomElements");
  if (!area) return;
  GameObject* node = ui::ImageNode(area, "SellSlot", "cell", ui::kBottomLeft, {85, 90}, kSlotSize);
  AddBottomSlot(node, BottomAreaSlot::Side::Left, 0, kSlotSize.x);
  // SellSlot looks for this group on its own node; without it the slot would stay visible during
  // the tutorial.
  node->AddComponent<engine::CanvasGroup>();
  auto* slot = node->AddComponent<SellSlot>();

  GameObject* glow = ui::Fill(node, "Highlight");
  ui::AddImage(glow, "cell_glow", Color::White(), false);
  // Starts off to match the idle state; ShowLabel turns it on while a weapon is lifted.
  glow->SetActive(false);
  slot->Highlight = glow;
  ui::NoHits(ui::ImageNode(node, "Icon", "icon_sell", ui::kCenter, {0, 14}, {70, 70}));
  slot->Label =
      ui::TextNode(node, "Label", SellSlot::kIdleLabel, ui::kBottom, {0, 24}, {120, 34}, 24, Color::Rgb(255, 214, 64))
          ->GetComponent<engine::Text>();
  BuildConfirmPanel(roots, *slot);
}
