/*
 * Runs a pinata head down to one of two exits: the countdown in Update shrinks it away and reports
 * it lost, or a tap removes it and hands over to the event. Both exits set gone_ first, so the one
 * that comes first shuts out the other.
 */
#include "game/boosters/pinata/pinata_head_box.h"

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/time.h"
#include "engine/tween.h"
#include "game/board/grid/cell.h"
#include "game/board/sound/sound_manager.h"
#include "game/boosters/pinata/pinata.h"

namespace Pinata {

void PinataHeadBox::Update() {
  if (gone_ || timer <= 0) return;
  timer -= engine::Time::deltaTime();
  if (progressbar) progressbar->fillAmount = timer / kLifeSeconds;
  if (timer <= 0) DestroyBox();
}

void PinataHeadBox::DestroyBox() {
  if (gone_) return;
  gone_ = true;
  SoundManager::Play(Sounds::BoxOpen);
  // The cell is freed at 0.4 s, before the destroy at 0.5 s, since MakeCellEmpty needs this object
  // to find its parent.
  Invoke("MakeCellEmpty", kFreeCellDelay, [this] { MakeCellEmpty(); });
  if (auto* image = GetComponent<engine::Image>()) image->raycastTarget = false;
  engine::DOScale(gameObject(), 0.f, kShrinkSeconds);
  engine::Destroy(gameObject(), kShrinkSeconds);
  if (pinata) pinata->OnPinataHeadLost();
}

void PinataHeadBox::MakeCellEmpty() {
  engine::GameObject* parent = gameObject()->parent();
  if (Cell* cell = parent ? parent->GetComponent<Cell>() : nullptr) cell->IsEmpty = true;
}

void PinataHeadBox::OnClick_Unbox() {
  if (gone_) return;
  gone_ = true;
  MakeCellEmpty();
  gameObject()->SetActive(false);
  engine::Destroy(gameObject());
  if (pinata) pinata->OnClick_PinataHead();
}

}  // namespace Pinata
