#pragma once
// The after-video message: announces a reward with a text and an icon, and pays it through the
// reward's callback when the player closes it. Messages that arrive while one is open wait their
// turn, so every reward's callback runs once, in the order the rewards came.
#include <deque>
#include <functional>
#include <string>

#include "engine/coroutine.h"
#include "engine/singleton_behaviour.h"
#include "engine/ui/ui.h"

namespace Features {

class VideoWatchedEffect : public engine::SingletonBehaviour<VideoWatchedEffect> {
 public:
  static constexpr float kCloseDelay = 0.5f;

  engine::Ref<engine::GameObject> panel;
  engine::Ref<engine::Text> descriptionText;
  engine::Ref<engine::Image> icon;
  std::function<void()> closeCollback;
  bool canClose = false;

  void ShowEffect(std::string description, std::string iconSpr, std::function<void()> closePanelCollback);
  engine::Routine ShowEffectCoroutine(std::string description, std::string iconSpr,
                                      std::function<void()> closePanelCollback);
  void OnClick_Close();

  // Messages behind the one on screen.
  int waitingCount() const { return static_cast<int>(waiting_.size()); }

 private:
  struct Message {
    std::string description;
    std::string icon;
    std::function<void()> callback;
  };
  void Present(Message message);

  std::deque<Message> waiting_;
};

}  // namespace Features
