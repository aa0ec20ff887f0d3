#pragma once
// Tweens: moves, scales, punches, fades, fills and sequences with intervals and callbacks, on scaled
// time unless asked for real time. A tween of a destroyed object ends quietly.
#include <functional>
#include <memory>
#include <vector>

#include "engine/math.h"
#include "engine/object.h"

namespace engine {

class GameObject;
class Graphic;
class Image;
class CanvasGroup;

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InSine,
  OutSine,
  InOutSine,
  InBack,
  OutBack,
  OutBounce
};
enum class LoopType { Restart, Yoyo };

float Evaluate(Ease ease, float t);

class Tween;
using TweenPtr = std::shared_ptr<Tween>;

class Tween : public std::enable_shared_from_this<Tween> {
 public:
  Tween(float duration, Ref<Object> target, std::function<void()> begin, std::function<void(float)> apply);
  virtual ~Tween() = default;

  TweenPtr SetEase(Ease e);
  TweenPtr SetDelay(float seconds);
  TweenPtr SetUpdate(bool realtime);
  TweenPtr SetLoops(int loops, LoopType type = LoopType::Restart);  // -1: forever
  TweenPtr OnComplete(std::function<void()> fn);

  // Stops; with complete = true it first jumps to the end and runs the completion callback.
  void Kill(bool complete = false);
  bool IsActive() const { return !killed_ && !finished_; }
  bool realtime() const { return realtime_; }
  float duration() const { return duration_; }
  Object* target() const { return target_.get(); }

  // Engine side: advances by dt; false once it has ended.
  bool Advance(float dt);
  // Used by sequences: sets the tween to a local time without its own delay or loops.
  virtual void Goto(float localTime);
  virtual float TotalDuration() const { return duration_; }
  bool nested = false;

 protected:
  void ApplyAt(float t);
  float duration_;
  float delay_ = 0;
  float elapsed_ = 0;
  int loops_ = 1;
  int loopsDone_ = 0;
  LoopType loopType_ = LoopType::Restart;
  Ease ease_ = Ease::OutQuad;
  bool realtime_ = false;
  bool begun_ = false;
  bool killed_ = false;
  bool finished_ = false;
  bool hadTarget_ = false;
  Ref<Object> target_;
  std::function<void()> begin_;
  std::function<void(float)> apply_;
  std::function<void()> onComplete_;
};

class Sequence : public Tween {
 public:
  Sequence();
  std::shared_ptr<Sequence> Append(TweenPtr t);
  std::shared_ptr<Sequence> Insert(float at, TweenPtr t);
  std::shared_ptr<Sequence> AppendInterval(float seconds);
  std::shared_ptr<Sequence> AppendCallback(std::function<void()> fn);
  std::shared_ptr<Sequence> InsertCallback(float at, std::function<void()> fn);
  void Goto(float localTime) override;
  float TotalDuration() const override { return duration_; }

 private:
  struct Item {
    float at;
    TweenPtr tween;
  };
  struct Callback {
    float at;
    std::function<void()> fn;
    bool fired = false;
  };
  std::shared_ptr<Sequence> self() { return std::static_pointer_cast<Sequence>(shared_from_this()); }
  std::vector<Item> items_;
  std::vector<Callback> callbacks_;
  float playhead_ = -1;
};

class TweenRunner {
 public:
  void Add(TweenPtr t) { tweens_.push_back(std::move(t)); }
  void Update(float scaledDt, float realDt);
  // Kills every tween of an object (and, with children, of its sub-tree).
  int Kill(const Object* target, bool complete = false);
  int activeCount() const;
  void Clear() { tweens_.clear(); }

 private:
  std::vector<TweenPtr> tweens_;
};

// Creation functions; each tween starts on the next tween update.
TweenPtr DOMove(GameObject* o, Vec2 worldTarget, float duration);
TweenPtr DOAnchorPos(GameObject* o, Vec2 target, float duration);
TweenPtr DOAnchorPosY(GameObject* o, float y, float duration);
TweenPtr DOScale(GameObject* o, Vec2 target, float duration);
TweenPtr DOScale(GameObject* o, float target, float duration);
TweenPtr DOPunchScale(GameObject* o, Vec2 punch, float duration, int vibrato = 10, float elasticity = 1);
TweenPtr DORotate(GameObject* o, float degrees, float duration);
TweenPtr DOFade(Graphic* g, float alpha, float duration);
TweenPtr DOFade(CanvasGroup* g, float alpha, float duration);
TweenPtr DOFillAmount(Image* image, float target, float duration);
// A number from one value to another, handed to a setter.
TweenPtr DOValue(float from, float to, float duration, std::function<void(float)> setter, Object* owner = nullptr);
std::shared_ptr<Sequence> NewSequence();
int DOKill(const Object* target, bool complete = false);

}  // namespace engine
