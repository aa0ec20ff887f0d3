/*
 * Shows a gain as text that fades in while rising 30 units and fades out after half a second. A
 * new gain first stops whatever is left of the previous one.
 */
#include "game/board/grid/coins_produce.h"

#include "engine/game_object.h"

void CoinsProduce::DisplayProduceCoins(const std::string& s) {
  engine::Text* text = coinsAmountText.get();
  if (!text) return;
  StopTweens();
  // A fade-out still pending from the last gain would hide the new text too early.
  CancelInvoke("FadeOffWithDelay");
  transform().anchoredPosition = kStartPosition;
  text->color.a = 0;
  fade_ = engine::DOFade(text, 1, 0.5f);
  text->text = "+" + s;
  rise_ = engine::DOAnchorPosY(gameObject(), kStartPosition.y + 30, 1.5f);
  Invoke("FadeOffWithDelay", 0.5f, [this] { FadeOffWithDelay(); });
}

void CoinsProduce::FadeOffWithDelay() {
  if (!coinsAmountText) return;
  if (fade_) fade_->Kill();
  fade_ = engine::DOFade(coinsAmountText.get(), 0, 0.5f);
}

void CoinsProduce::StopTweens() {
  for (engine::TweenPtr* t : {&fade_, &rise_}) {
    if (*t) (*t)->Kill();
    t->reset();
  }
}
