/*
 * Records the latest trigger or state name and runs the clip registered for the object's
 * controller under that name. The clip table is shared by all animators, while the state and the
 * trigger counts belong to each one.
 */
#include "engine/animator.h"

#include "engine/game_object.h"

namespace engine {

std::map<std::pair<std::string, std::string>, Animator::Clip>& Animator::Clips() {
  static std::map<std::pair<std::string, std::string>, Clip> clips;
  return clips;
}

void Animator::RegisterClip(std::string controller, std::string trigger, Clip clip) {
  Clips()[{std::move(controller), std::move(trigger)}] = std::move(clip);
}

void Animator::RunClip(std::string_view name) {
  auto it = Clips().find({controller, std::string(name)});
  if (it != Clips().end() && gameObject()) it->second(*gameObject());
}

void Animator::SetTrigger(std::string_view trigger) {
  ++triggers_[std::string(trigger)];
  state_ = std::string(trigger);
  RunClip(trigger);
}

// Unlike SetTrigger, this leaves triggerCount unchanged. A name without a clip still becomes the
// state.
void Animator::Play(std::string_view state) {
  state_ = std::string(state);
  RunClip(state);
}

int Animator::triggerCount(std::string_view trigger) const {
  auto it = triggers_.find(trigger);
  return it == triggers_.end() ? 0 : it->second;
}

}  // namespace engine
