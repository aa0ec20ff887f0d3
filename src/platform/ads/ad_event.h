#pragma once
// One event of the ad-mediation service: handlers subscribe and are called in subscription order.
#include <functional>
#include <utility>
#include <vector>

namespace platform {

template <class... Args>
class AdEvent {
 public:
  using Handler = std::function<void(Args...)>;

  // Returns a token for Unsubscribe.
  int Subscribe(Handler handler) {
    handlers_.push_back({nextToken_, std::move(handler)});
    return nextToken_++;
  }
  void Unsubscribe(int token) {
    std::erase_if(handlers_, [token](const Entry& e) { return e.token == token; });
  }
  int handlerCount() const { return static_cast<int>(handlers_.size()); }

  // A handler that subscribes or unsubscribes during the call takes effect from the next one.
  void Raise(Args... args) const {
    const std::vector<Entry> snapshot = handlers_;
    for (const Entry& e : snapshot) e.handler(args...);
  }

 private:
  struct Entry {
    int token;
    Handler handler;
  };
  std::vector<Entry> handlers_;
  int nextToken_ = 1;
};

}  // namespace platform
