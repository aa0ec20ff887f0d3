/*
 * Shows one reward message at a time and holds later ones in a queue. A message goes on screen
 * with closing locked, a timer then unlocks it and arms its callback, and the closing click brings
 * up the next message before it runs the callback.
 */
#include "game/monetisation/video_watched_effect.h"

#include "engine/game_object.h"
#include "game/board/sound/sound_manager.h"

namespace Features {

void VideoWatchedEffect::ShowEffect(std::string description, std::string iconSpr,
                                    std::function<void()> closePanelCollback) {
  Message message{std::move(description), std::move(iconSpr), std::move(closePanelCollback)};
  if (panel && panel->activeSelf()) {
    waiting_.push_back(std::move(message));
    return;
  }
  Present(std::move(message));
}

engine::Routine VideoWatchedEffect::ShowEffectCoroutine(std::string description, std::string iconSpr,
                                                        std::function<void()> closePanelCollback) {
  // The parameters are taken by value because they must outlive this one-frame wait.
  co_await engine::NextFrame();
  ShowEffect(std::move(description), std::move(iconSpr), std::move(closePanelCollback));
}

void VideoWatchedEffect::Present(Message message) {
  if (panel) panel->SetActive(true);
  SoundManager::Play(Sounds::NewMinionDiscovered);
  if (icon) icon->sprite = message.icon;
  if (descriptionText) descriptionText->text = message.description;
  // Until the timer fires, a click on close is ignored, so the callback cannot be skipped by
  // closing early.
  canClose = false;
  closeCollback = nullptr;
  Invoke("AllowClose", kCloseDelay, [this, callback = std::move(message.callback)] {
    canClose = true;
    closeCollback = callback;
  });
}

void VideoWatchedEffect::OnClick_Close() {
  if (!canClose) return;
  canClose = false;
  SoundManager::Play(Sounds::GotGift);
  if (panel) panel->SetActive(false);
  // Taken out first, because presenting the next message clears the field.
  std::function<void()> reward = std::move(closeCollback);
  closeCollback = nullptr;
  // The next message goes up before this reward pays, so a message the reward itself shows queues
  // behind the ones already waiting.
  if (!waiting_.empty()) {
    Message next = std::move(waiting_.front());
    waiting_.pop_front();
    Present(std::move(next));
  }
  if (reward) reward();
}

}  // namespace Features
