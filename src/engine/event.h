#pragma once
// Something that happened, told to every component that subscribed, in the order they subscribed,
// so that the one it happened in need not know who listens. A subscriber that is gone is skipped.
#include <functional>
#include <utility>
#include <vector>

#include "engine/object.h"

namespace engine {

class Event {
 public:
  Event() = default;
  // A copied component starts with nobody listening: its subscribers asked the original.
  Event(const Event&) {}
  Event& operator=(const Event&) { return *this; }

  void Subscribe(Object* subscriber, std::function<void()> fn) {
    subscribers_.push_back({Ref<Object>(subscriber), std::move(fn)});
  }
  // A subscription made while the event is told hears it from the next time on.
  void Raise() const {
    const std::vector<Subscriber> subscribers = subscribers_;
    for (const Subscriber& s : subscribers)
      if (s.target) s.fn();
  }
  size_t subscriberCount() const { return subscribers_.size(); }

 private:
  struct Subscriber {
    Ref<Object> target;
    std::function<void()> fn;
  };
  std::vector<Subscriber> subscribers_;
};

}  // namespace engine
