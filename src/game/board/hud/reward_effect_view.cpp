/*
 * Builds the nodes a RewardEffect needs under one canvas-filling root and wires them to it; the
 * counter is the caller's own object.
 */
#include "game/board/hud/reward_effect_view.h"

#include "engine/ui/rect_transform.h"
#include "game/ui/ui_kit.h"

namespace {
constexpr engine::Vec2 kIconSize{80, 80};

// Local position of a canvas point for a centre-anchored child of a canvas-filling object.
engine::Vec2 FromCanvas(engine::Vec2 p) {
  // Moves the origin from the canvas corner to its centre, so the canvas midpoint becomes (0, 0).
  return {p.x - engine::RectTransform::CanvasWidth() / 2, p.y - engine::RectTransform::kCanvasHeight / 2};
}
}  // namespace

RewardEffect* BuildRewardEffect(engine::GameObject* layer, std::string name, std::string iconSprite,
                                engine::GameObject* counter, engine::Vec2 start, engine::Vec2 end) {
  engine::GameObject* root = ui::Fill(layer, std::move(name));
  // The effect sits on its own node, so deactivating the icon below does not deactivate the
  // component.
  auto* effect = ui::Node(root, "Effect")->AddComponent<RewardEffect>();
  engine::GameObject* icon = ui::Node(root, "RewardIcon", ui::kCenter, FromCanvas(start), kIconSize);
  ui::AddImage(icon, std::move(iconSprite), engine::Color::White(), false);
  icon->SetActive(false);
  effect->rewardCoinGO = icon;
  effect->startPos = ui::Node(root, "StartPos", ui::kCenter, FromCanvas(start), {0, 0});
  effect->endPos = ui::Node(root, "EndPos", ui::kCenter, FromCanvas(end), {0, 0});
  effect->totalCoinsParent = counter;
  return effect;
}
