/*
 * Plays the result of a prestige on a panel it borrows, and gives the panel back afterwards.
 * ShowEffect fills and animates it and starts a timer that later permits closing; a touch then
 * plays the closing animation, and HidePanel restores the borrowed objects. effectShown spans that
 * whole time, including the closing animation.
 */
#include "game/progression/prestige/prestige_effect.h"

#include "game/board/sound/sound_manager.h"
#include "game/board/state/utilities.h"
#include "game/monetisation/video_buttons_state.h"

namespace Prestige {

namespace {

void Fire(const engine::Ref<engine::Animator>& animator, const char* trigger) {
  if (animator) animator->SetTrigger(trigger);
}

}  // namespace

void PrestigeEffect::ShowEffect(PrestigeType type, int32_t gunsParts) {
  if (effectPanel) effectPanel->SetActive(true);
  Fire(titleAnim, "Start");
  Fire(imageAnim, "Start");
  Fire(nameAnim, "Start");
  Fire(raysAnim, "Forward");
  Fire(smallCircleAnim, "Forward");
  Fire(mediumCircleAnim, "Medium");
  if (auto* sounds = SoundManager::Instance()) sounds->PlaySound(Sounds::GotNewMinion);
  const bool guns = type == PrestigeType::Guns;
  if (prestigeTypeImage) prestigeTypeImage->sprite = guns ? gunsSpr : tankSpr;
  if (nameText) nameText->text = guns ? "WEAPON DESTROYED!!" : "YOU BUILD A TANK!";
  if (descriptionText)
    descriptionText->text =
        guns ? "You got " + Utilities::NiceCurrencyFormat(gunsParts, 2) + " Gun Parts!" : "You got 1 new Tank!";
  // Noted only if it was really visible, so HidePanel does not switch on an element that was
  // hidden before.
  if (autoHideWeaponsElement && autoHideWeaponsElement->activeSelf()) {
    autoHideWeaponsElement->SetActive(false);
    autoHideWeaponsElementWasActive = true;
  }
  effectShown = true;
  canCloseEffect = false;
  Invoke("AllowClose", kCloseAllowedAfter, [this] { canCloseEffect = true; });
  if (auto* buttons = Ads::VideoButtonsState::Instance()) buttons->CheckVideoAvailability();
}

void PrestigeEffect::OnClick_Panel() {
  if (effectShown && canCloseEffect) CloseEffect();
}

void PrestigeEffect::OnDisable() {
  if (!effectShown) return;
  // Both timers must go: a late HidePanel could otherwise close the panel while it shows something
  // else.
  CancelInvoke("AllowClose");
  CancelInvoke("HidePanel");
  canCloseEffect = false;
  HidePanel();
}

void PrestigeEffect::CloseEffect() {
  // Ignores further touches during the closing animation, which would otherwise start it again.
  canCloseEffect = false;
  for (const auto* anim : {&titleAnim, &imageAnim, &nameAnim, &raysAnim, &mediumCircleAnim, &smallCircleAnim})
    Fire(*anim, "Back");
  Invoke("HidePanel", kHideDelay, [this] { HidePanel(); });
}

void PrestigeEffect::HidePanel() {
  // Puts the discovery caption back, since the name text was overwritten for the result.
  if (nameText) nameText->text = "NEW WEAPON DISCOVERED";
  if (autoHideWeaponsElementWasActive && autoHideWeaponsElement) autoHideWeaponsElement->SetActive(true);
  autoHideWeaponsElementWasActive = false;
  if (effectPanel) effectPanel->SetActive(false);
  effectShown = false;
}

}  // namespace Prestige
