#pragma once
// Routines on C++20 coroutines: a Behaviour starts one, it runs to its first wait at once and is then
// resumed by the frame loop when its wait is over. Destroying or deactivating the owner stops it.
//
// g++ 12 destroys twice a lambda made inside a co_await operand, so its captures are released twice.
// Build an awaitable from a capturing lambda (or from other temporaries) in a named variable first:
//   auto done = engine::WaitUntil([request] { return request->isDone(); });
//   co_await done;
// Plain numbers and argument-free calls (co_await engine::Wait(1), co_await Child()) are safe.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

#include "engine/object.h"

namespace engine {

class Behaviour;

struct RoutineHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const RoutineHandle&) const = default;
};

struct WaitSpec {
  enum class Kind { None, NextFrame, Scaled, Realtime, EndOfFrame, Until, Child } kind = Kind::None;
  double until = 0;
  int frame = 0;
  std::function<bool()> predicate;
  uint64_t child = 0;
};

class Routine {
 public:
  struct promise_type {
    WaitSpec wait;
    Ref<Behaviour> owner;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, nullptr)) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (h_) h_.destroy();
      h_ = std::exchange(o.h_, nullptr);
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() {
    if (h_) h_.destroy();
  }

  Handle Release() { return std::exchange(h_, nullptr); }
  explicit operator bool() const { return static_cast<bool>(h_); }

  // co_await on a routine runs it as a child of the awaiting routine and resumes when it ends.
  struct ChildAwaiter {
    Handle child;
    bool await_ready() const noexcept { return !child; }
    bool await_suspend(Handle parent);
    void await_resume() const noexcept {}
  };
  ChildAwaiter operator co_await() && { return ChildAwaiter{Release()}; }

 private:
  Handle h_ = nullptr;
};

namespace detail {
template <class F>
struct SimpleAwaiter {
  F fill;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) { fill(h.promise().wait); }
  void await_resume() const noexcept {}
};
template <class F>
SimpleAwaiter<F> MakeAwaiter(F f) {
  return SimpleAwaiter<F>{std::move(f)};
}
}  // namespace detail

// Waits for scaled game time (never ends while the time scale is 0). A zero wait ends on a later frame.
auto Wait(double seconds);
// Waits for real time, whatever the time scale.
auto WaitRealtime(double seconds);
auto NextFrame();
auto EndOfFrame();
auto WaitUntil(std::function<bool()> predicate);

}  // namespace engine

#include "engine/time.h"

namespace engine {

inline auto Wait(double seconds) {
  return detail::MakeAwaiter([seconds](WaitSpec& w) {
    w = {};
    w.kind = WaitSpec::Kind::Scaled;
    w.until = Time::time() + seconds;
    w.frame = Time::frameCount();
  });
}
inline auto WaitRealtime(double seconds) {
  return detail::MakeAwaiter([seconds](WaitSpec& w) {
    w = {};
    w.kind = WaitSpec::Kind::Realtime;
    w.until = Time::realtimeSinceStartup() + seconds;
    w.frame = Time::frameCount();
  });
}
inline auto NextFrame() {
  return detail::MakeAwaiter([](WaitSpec& w) {
    w = {};
    w.kind = WaitSpec::Kind::NextFrame;
    w.frame = Time::frameCount();
  });
}
inline auto EndOfFrame() {
  return detail::MakeAwaiter([](WaitSpec& w) {
    w = {};
    w.kind = WaitSpec::Kind::EndOfFrame;
    w.frame = Time::frameCount();
  });
}
inline auto WaitUntil(std::function<bool()> predicate) {
  return detail::MakeAwaiter([p = std::move(predicate)](WaitSpec& w) mutable {
    w = {};
    w.kind = WaitSpec::Kind::Until;
    w.predicate = std::move(p);
    w.frame = Time::frameCount();
  });
}

}  // namespace engine
