/*
 * Gathers game time and, once half a second is reached, opens the first crate found that is active
 * and has a parent. An open panel, or no such crate, lets the turn pass without a tap.
 */
#include "game/boosters/freebies/golden_finger_tapper.h"

#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "engine/tween.h"
#include "game/board/grid/crate.h"
#include "game/board/hud/ui_manager.h"

namespace StickyFinger {

void GoldenFingerTapper::Update() {
  sinceTap_ += engine::Time::deltaTime();
  if (sinceTap_ < kTapPeriod) return;
  // Set to zero, not lowered by the period, so a long frame gives one tap and not several.
  sinceTap_ = 0;
  TapACrate();
}

void GoldenFingerTapper::TapACrate() {
  // A finger cannot reach the board through an open panel.
  const UIManager* ui = UIManager::Instance();
  if (ui && !ui->AllPanelsClosed()) return;
  for (Crate* crate : engine::ActiveScene().FindObjectsOfType<Crate>()) {
    engine::GameObject* o = crate->gameObject();
    if (!o->activeInHierarchy() || !o->parent()) continue;
    if (fingerImage) {
      fingerImage->SetActive(true);
      engine::DOMove(fingerImage.get(), engine::CenterOf(o), kMoveSeconds);
    }
    crate->OnClick_Unbox();
    return;
  }
}

}  // namespace StickyFinger
