/*
 * Animates values over time through closures that read a start value and write an eased one. The
 * creation functions register each tween with the current engine's TweenRunner, whose Update calls
 * Advance; that turns elapsed time into a local time for Goto, and ApplyAt eases it and calls the
 * setter. A Sequence overrides Goto to place its children and fire callbacks on one timeline, so
 * its children need no runner of their own. Tweens that end or become nested leave the runner's
 * list at the close of an update.
 */
#include "engine/tween.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/ui/ui.h"

namespace engine {

// Input is clamped to 0..1, but the result may leave that range with the Back eases. The InOut
// cases join two halves that both give 0.5 at t = 0.5.
float Evaluate(Ease ease, float t) {
  t = Clamp01(t);
  constexpr float pi = std::numbers::pi_v<float>;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return 1 - (1 - t) * (1 - t);
    case Ease::InOutQuad:
      return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.f) / 2;
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic:
      return 1 - std::pow(1 - t, 3.f);
    case Ease::InOutCubic:
      return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.f) / 2;
    case Ease::InSine:
      return 1 - std::cos(t * pi / 2);
    case Ease::OutSine:
      return std::sin(t * pi / 2);
    case Ease::InOutSine:
      return -(std::cos(pi * t) - 1) / 2;
    // Dips below the start first: t = 0.5 gives 2.70158 * 0.125 - 1.70158 * 0.25, about -0.088.
    // OutBack mirrors this and passes 1 before settling.
    case Ease::InBack: {
      const float c1 = 1.70158f, c3 = c1 + 1;
      return c3 * t * t * t - c1 * t * t;
    }
    case Ease::OutBack: {
      const float c1 = 1.70158f, c3 = c1 + 1;
      return 1 + c3 * std::pow(t - 1, 3.f) + c1 * std::pow(t - 1, 2.f);
    }
    // Four parabolas that meet at 1, with low points at 0.75, 0.9375 and 0.984375 after the first.
    // For t = 0.5 the second applies: t becomes -0.0455, and the result is 0.0156 + 0.75 = 0.7656.
    case Ease::OutBounce: {
      const float n1 = 7.5625f, d1 = 2.75f;
      if (t < 1 / d1) return n1 * t * t;
      if (t < 2 / d1) {
        t -= 1.5f / d1;
        return n1 * t * t + 0.75f;
      }
      if (t < 2.5f / d1) {
        t -= 2.25f / d1;
        return n1 * t * t + 0.9375f;
      }
      t -= 2.625f / d1;
      return n1 * t * t + 0.984375f;
    }
  }
  return t;
}

// hadTarget_ tells a tween that never had a target from one whose target is gone. It is declared
// before target_, so it is set from the argument before the move.
Tween::Tween(float duration, Ref<Object> target, std::function<void()> begin, std::function<void(float)> apply)
    : duration_(std::max(0.f, duration)),
      hadTarget_(static_cast<bool>(target)),
      target_(std::move(target)),
      begin_(std::move(begin)),
      apply_(std::move(apply)) {}

// The setters use shared_from_this, so the tween must already be held by a shared_ptr.
TweenPtr Tween::SetEase(Ease e) {
  ease_ = e;
  return shared_from_this();
}
TweenPtr Tween::SetDelay(float s) {
  delay_ = std::max(0.f, s);
  return shared_from_this();
}
TweenPtr Tween::SetUpdate(bool realtime) {
  realtime_ = realtime;
  return shared_from_this();
}
// Values 0 and 1 both play once; a negative count repeats without a limit.
TweenPtr Tween::SetLoops(int loops, LoopType type) {
  loops_ = loops;
  loopType_ = type;
  return shared_from_this();
}
TweenPtr Tween::OnComplete(std::function<void()> fn) {
  onComplete_ = std::move(fn);
  return shared_from_this();
}

// The start value is read just before the first write, after any delay, and later loops reuse it.
// A zero duration goes straight to the end value.
void Tween::ApplyAt(float t) {
  if (!begun_) {
    begun_ = true;
    if (begin_) begin_();
  }
  float k = duration_ > 0 ? t / duration_ : 1;
  if (apply_) apply_(Evaluate(ease_, k));
}

void Tween::Goto(float localTime) {
  if (hadTarget_ && !target_) return;
  ApplyAt(std::clamp(localTime, 0.f, duration_));
}

void Tween::Kill(bool complete) {
  if (!IsActive()) return;
  if (complete && !(hadTarget_ && !target_)) {
    Goto(TotalDuration());
    // Set after Goto, because a sequence skips its callbacks once killed, and before onComplete_,
    // so that a Kill from inside it does nothing.
    killed_ = true;
    if (onComplete_) onComplete_();
    return;
  }
  killed_ = true;
}

bool Tween::Advance(float dt) {
  if (!IsActive()) return false;
  if (hadTarget_ && !target_) {
    killed_ = true;
    return false;
  }
  elapsed_ += dt;
  if (elapsed_ < delay_) return true;
  float total = TotalDuration();
  float local = elapsed_ - delay_;
  // Catches up on passes that ended within this step. With a duration of 1, three loops and 2.5 s
  // elapsed, two passes end here and 0.5 s is left for the third. Each pass is taken to its end
  // first, and elapsed_ shrinks along with local so the next frame measures from the current pass.
  // A zero total would never use up the time, hence the guard.
  while (total > 0 && local >= total && (loops_ < 0 || loopsDone_ + 1 < loops_)) {
    Goto(loopType_ == LoopType::Yoyo && loopsDone_ % 2 == 1 ? 0 : total);
    ++loopsDone_;
    local -= total;
    elapsed_ -= total;
    if (loops_ < 0 && loopsDone_ > 1000000) break;
  }
  bool reverse = loopType_ == LoopType::Yoyo && loopsDone_ % 2 == 1;
  float t = std::min(local, total);
  Goto(reverse ? total - t : t);
  // Goto may have run a callback that killed the tween, in which case completion is not reported.
  // A tween of zero duration finishes on its first step after the delay.
  if (local >= total && IsActive()) {
    finished_ = true;
    if (onComplete_) onComplete_();
    return false;
  }
  return IsActive();
}

// With no target of its own, a sequence keeps running when an object animated by a child is gone;
// that child's Goto then does nothing.
Sequence::Sequence() : Tween(0, Ref<Object>(), {}, {}) { ease_ = Ease::Linear; }

// The nested flag makes the runner skip and drop the child, which from then on moves only through
// Goto: its own delay, loops and completion callback play no part. The child's length is read now,
// so a child sequence must be filled before it is inserted. Inserting 1 s at 0.2 into a 0.5 s
// sequence makes it 1.2 s long.
std::shared_ptr<Sequence> Sequence::Insert(float at, TweenPtr t) {
  if (!t) return self();
  t->nested = true;
  items_.push_back({at, t});
  duration_ = std::max(duration_, at + t->TotalDuration());
  return self();
}

std::shared_ptr<Sequence> Sequence::Append(TweenPtr t) { return Insert(duration_, std::move(t)); }

std::shared_ptr<Sequence> Sequence::AppendInterval(float seconds) {
  duration_ += std::max(0.f, seconds);
  return self();
}

std::shared_ptr<Sequence> Sequence::AppendCallback(std::function<void()> fn) {
  return InsertCallback(duration_, std::move(fn));
}

std::shared_ptr<Sequence> Sequence::InsertCallback(float at, std::function<void()> fn) {
  callbacks_.push_back({at, std::move(fn)});
  duration_ = std::max(duration_, at);
  return self();
}

void Sequence::Goto(float localTime) {
  if (localTime < playhead_) {  // restarted loop
    for (auto& c : callbacks_) c.fired = false;
  }
  playhead_ = localTime;
  for (auto& item : items_) {
    // Children not yet reached stay untouched, so each reads its start value when its turn comes,
    // after earlier ones have moved the object. Those past their end are held there by the min
    // below; if two write one property, the later in the list wins.
    if (localTime < item.at) continue;
    float childTime = localTime - item.at;
    item.tween->Goto(std::min(childTime, item.tween->TotalDuration()));
  }
  auto self = shared_from_this();  // a callback may kill the sequence
  // Indexing and the copy of fn stay valid if a callback adds further callbacks and the vector
  // reallocates. The flag is set before the call so that a nested Goto does not fire it again.
  for (size_t i = 0; i < callbacks_.size(); ++i) {
    if (callbacks_[i].fired || localTime < callbacks_[i].at || killed_) continue;
    callbacks_[i].fired = true;
    auto fn = callbacks_[i].fn;
    if (fn) fn();
  }
}

void TweenRunner::Update(float scaledDt, float realDt) {
  // Tweens added by callbacks lie beyond this count and wait for the next update. The second bound
  // covers a callback that clears the list, and the local pointer keeps the running tween alive.
  size_t count = tweens_.size();
  for (size_t i = 0; i < count && i < tweens_.size(); ++i) {
    TweenPtr t = tweens_[i];
    if (t->nested) continue;
    t->Advance(t->realtime() ? realDt : scaledDt);
  }
  std::erase_if(tweens_, [](const TweenPtr& t) { return t->nested || !t->IsActive(); });
}

int TweenRunner::Kill(const Object* target, bool complete) {
  // A game object as target also matches tweens on its components and descendants; any other
  // target matches only itself. Tweens without a target, sequences among them, are never matched.
  const auto* targetObject = dynamic_cast<const GameObject*>(target);
  auto matches = [&](const TweenPtr& t) {
    Object* o = t->target();
    if (!o || !t->IsActive()) return false;
    if (o == target) return true;
    if (!targetObject) return false;
    if (auto* c = dynamic_cast<Component*>(o)) o = c->gameObject();
    auto* go = dynamic_cast<GameObject*>(o);
    return go && (go == targetObject || go->IsChildOf(targetObject));
  };
  // Only the matches are held apart: killing one may complete it, and its callback may add or kill tweens.
  std::vector<TweenPtr> doomed;
  for (const TweenPtr& t : tweens_)
    if (matches(t)) doomed.push_back(t);
  int n = 0;
  for (const TweenPtr& t : doomed) {
    // Checked again because an earlier completion callback may have ended this tween or destroyed
    // its target.
    if (!matches(t)) continue;
    t->Kill(complete);
    ++n;
  }
  return n;
}

int TweenRunner::activeCount() const {
  return static_cast<int>(
      std::count_if(tweens_.begin(), tweens_.end(), [](const TweenPtr& t) { return t->IsActive() && !t->nested; }));
}

namespace {

TweenPtr Make(float duration, Object* target, std::function<void()> begin, std::function<void(float)> apply) {
  auto t = std::make_shared<Tween>(duration, Ref<Object>(target), std::move(begin), std::move(apply));
  Engine::Current().tweens().Add(t);
  return t;
}

template <class Get, class Set>
TweenPtr MakeVec(GameObject* o, Vec2 target, float duration, Get get, Set set) {
  // The two closures share this heap value: one stores the start, the other reads it. They hold o
  // as a raw pointer, which works because Goto checks the target before calling either.
  auto from = std::make_shared<Vec2>();
  return Make(
      duration, o, [o, from, get] { *from = get(o); },
      [o, from, target, set](float k) { set(o, Vec2::Lerp(*from, target, k)); });
}

}  // namespace

TweenPtr DOMove(GameObject* o, Vec2 target, float d) {
  return MakeVec(
      o, target, d, [](GameObject* g) { return g->transform().position(); },
      [](GameObject* g, Vec2 v) { g->transform().SetPosition(v); });
}
TweenPtr DOAnchorPos(GameObject* o, Vec2 target, float d) {
  return MakeVec(
      o, target, d, [](GameObject* g) { return g->transform().anchoredPosition; },
      [](GameObject* g, Vec2 v) { g->transform().anchoredPosition = v; });
}
TweenPtr DOAnchorPosY(GameObject* o, float y, float d) {
  auto from = std::make_shared<float>();
  return Make(
      d, o, [o, from] { *from = o->transform().anchoredPosition.y; },
      [o, from, y](float k) { o->transform().anchoredPosition.y = Lerp(*from, y, k); });
}
TweenPtr DOScale(GameObject* o, Vec2 target, float d) {
  return MakeVec(
      o, target, d, [](GameObject* g) { return g->transform().localScale; },
      [](GameObject* g, Vec2 v) { g->transform().localScale = v; });
}
TweenPtr DOScale(GameObject* o, float target, float d) { return DOScale(o, Vec2{target, target}, d); }

TweenPtr DOPunchScale(GameObject* o, Vec2 punch, float d, int vibrato, float elasticity) {
  auto from = std::make_shared<Vec2>();
  auto t = Make(
      d, o, [o, from] { *from = o->transform().localScale; },
      [o, from, punch, vibrato, elasticity](float k) {
        // Elasticity scales the swing between half and full strength: 1 gives 1 - k, 0 gives half
        // of that. Vibrato counts half waves, so with 10 of them, elasticity 1 and a punch of 0.2,
        // k = 0.05 adds 0.2 * 0.95 = 0.19. At k = 1 the start scale is back.
        float decay =
            (1 - k) * std::clamp(elasticity, 0.f, 1.f) + (1 - k) * (1 - std::clamp(elasticity, 0.f, 1.f)) * 0.5f;
        float wave = std::sin(k * std::numbers::pi_v<float> * std::max(1, vibrato)) * decay;
        o->transform().localScale = *from + punch * (k >= 1 ? 0 : wave);
      });
  // Replaces the default OutQuad, which would crowd the swings towards the beginning.
  t->SetEase(Ease::Linear);
  return t;
}

TweenPtr DORotate(GameObject* o, float degrees, float d) {
  auto from = std::make_shared<float>();
  return Make(
      d, o, [o, from] { *from = o->transform().localRotation; },
      [o, from, degrees](float k) { o->transform().localRotation = Lerp(*from, degrees, k); });
}

TweenPtr DOFade(Graphic* g, float alpha, float d) {
  auto from = std::make_shared<float>();
  return Make(
      d, g, [g, from] { *from = g->color.a; }, [g, from, alpha](float k) { g->color.a = Lerp(*from, alpha, k); });
}
TweenPtr DOFade(CanvasGroup* g, float alpha, float d) {
  auto from = std::make_shared<float>();
  return Make(
      d, g, [g, from] { *from = g->alpha; }, [g, from, alpha](float k) { g->alpha = Lerp(*from, alpha, k); });
}
TweenPtr DOFillAmount(Image* image, float target, float d) {
  auto from = std::make_shared<float>();
  return Make(
      d, image, [image, from] { *from = image->fillAmount; },
      [image, from, target](float k) { image->fillAmount = Lerp(*from, target, k); });
}
TweenPtr DOValue(float fromValue, float to, float d, std::function<void(float)> setter, Object* owner) {
  // The start is given, so there is nothing to read at begin. The setter is called without a check
  // and must not be empty.
  auto t = Make(d, owner, {}, [fromValue, to, setter](float k) { setter(Lerp(fromValue, to, k)); });
  t->SetEase(Ease::Linear);
  return t;
}

std::shared_ptr<Sequence> NewSequence() {
  // An empty sequence has zero length and would finish at the next update, so it must be filled
  // before then.
  auto s = std::make_shared<Sequence>();
  Engine::Current().tweens().Add(s);
  return s;
}

int DOKill(const Object* target, bool complete) { return Engine::Current().tweens().Kill(target, complete); }

}  // namespace engine
