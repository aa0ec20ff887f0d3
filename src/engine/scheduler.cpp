/*
 * Runs delayed calls and coroutines for behaviours, holding each owner through a Ref so that work
 * whose owner is gone is dropped. RunDueInvokes fires the delayed calls whose moment has come. A
 * routine runs up to its first wait as it is started; RunRoutines and RunEndOfFrameRoutines then
 * resume it as its waits end. Stopping or cancelling only marks an entry, and later sweeps remove
 * it, so a callback can stop anything, itself included.
 */
#include "engine/scheduler.h"

#include <algorithm>

#include "engine/component.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/time.h"

namespace engine {

namespace {
// Sums of frame times drift by a few ulps; a wait of exactly N frames must end on frame N.
constexpr double kTimeSlack = 1e-7;
}  // namespace

Scheduler::~Scheduler() {
  for (auto& r : routines_)
    if (r->handle) r->handle.destroy();
}

void Scheduler::AddInvoke(Behaviour* owner, std::string name, double delay, double period, std::function<void()> fn) {
  // A negative delay counts as zero. The order number is unique: it breaks ties between equal
  // moments and finds the entry again after the vector has moved.
  invokes_.push_back({Ref<Behaviour>(owner), std::move(name), Time::time() + std::max(0.0, delay), period,
                      std::move(fn), nextInvokeOrder_++});
}

void Scheduler::CancelInvoke(const Behaviour* owner, std::string_view name) {
  // Marked, not erased: RunDueInvokes checks the flag just before each call, so a call can still
  // cancel a later one of the same run.
  for (auto& e : invokes_)
    if (e.owner.get() == owner && e.name == name) e.cancelled = true;
}

void Scheduler::CancelAllInvokes(const Behaviour* owner) {
  for (auto& e : invokes_)
    if (e.owner.get() == owner) e.cancelled = true;
}

bool Scheduler::IsInvoking(const Behaviour* owner, std::string_view name) const {
  return std::any_of(invokes_.begin(), invokes_.end(),
                     [&](const InvokeEntry& e) { return !e.cancelled && e.owner.get() == owner && e.name == name; });
}

void Scheduler::RunDueInvokes() {
  const double now = Time::time();
  // Earlier due moments first; equal moments in the order they were asked for.
  // The list is taken from its keeper, so a call that runs a frame of its own starts a fresh one.
  std::vector<std::pair<double, uint64_t>> due = std::move(dueScratch_);
  due.clear();
  // Calls added while this run is under way are not in the snapshot, so even a zero delay waits
  // for the next run.
  for (const auto& e : invokes_)
    if (!e.cancelled && e.owner && e.due <= now + kTimeSlack) due.emplace_back(e.due, e.order);
  std::sort(due.begin(), due.end());
  for (const auto& dueEntry : due) {
    const uint64_t order = dueEntry.second;
    // A call may add or cancel invokes, so each one is looked up again by its order.
    auto it = std::find_if(invokes_.begin(), invokes_.end(), [order](auto& e) { return e.order == order; });
    if (it == invokes_.end() || it->cancelled || !it->owner) continue;
    // Copied because the call may grow or sweep invokes_, which would move or destroy the stored
    // function while it runs.
    std::function<void()> fn = it->fn;
    // Updated before the call, so a frame run from inside it does not fire the same moment twice.
    // The next moment counts from the last due one, not from now: due 1.0 with period 0.5, run at
    // 1.02, comes again at 1.5. A zero period still moves forward by 1e-6.
    if (it->period < 0)
      it->cancelled = true;
    else
      it->due += std::max(it->period, 1e-6);
    fn();
  }
  dueScratch_ = std::move(due);
  std::erase_if(invokes_, [](const InvokeEntry& e) { return e.cancelled || !e.owner; });
}

// Ids start at 1, so id 0 finds nothing, as does a routine already swept.
Scheduler::RoutineEntry* Scheduler::Find(uint64_t id) {
  for (auto& r : routines_)
    if (r->id == id) return r.get();
  return nullptr;
}
const Scheduler::RoutineEntry* Scheduler::Find(uint64_t id) const {
  for (auto& r : routines_)
    if (r->id == id) return r.get();
  return nullptr;
}

RoutineHandle Scheduler::StartRoutine(Behaviour* owner, Routine routine) {
  if (!owner || !owner->gameObject() || !owner->gameObject()->activeInHierarchy()) {
    Log::Warning("Coroutine couldn't be started because the game object is inactive");
    return {};
  }
  uint64_t id = StartChild(Ref<Behaviour>(owner), std::move(routine));
  return {id};
}

uint64_t Scheduler::StartChild(const Ref<Behaviour>& owner, Routine child) {
  // From here the list owns the coroutine frame; Compact or the destructor destroys it.
  Routine::Handle h = child.Release();
  if (!h) return 0;
  // Kept in the promise so that a child awaited by this routine gets the same owner.
  h.promise().owner = owner;
  auto entry = std::make_unique<RoutineEntry>();
  entry->id = nextRoutineId_++;
  entry->owner = owner;
  entry->handle = h;
  // Entries live on the heap, so this pointer survives the list growing when the routine starts
  // others.
  RoutineEntry* e = entry.get();
  routines_.push_back(std::move(entry));
  Resume(*e);
  // Finished, failed or stopped by itself before its first wait: there is nothing left to wait
  // for.
  if (e->handle.done() || e->stopped) {
    e->stopped = true;
    CompactOutsidePass();
    return 0;
  }
  return e->id;
}

bool Routine::ChildAwaiter::await_suspend(Handle parent) {
  auto& promise = parent.promise();
  // The exchange empties the awaiter, so the child's frame has one owner.
  uint64_t id = Engine::Current().scheduler().StartChild(promise.owner, Routine(std::exchange(child, nullptr)));
  // Returning false resumes the parent at once, without losing a frame.
  if (id == 0) return false;
  promise.wait = {};
  promise.wait.kind = WaitSpec::Kind::Child;
  promise.wait.child = id;
  return true;
}

void Scheduler::Resume(RoutineEntry& e) {
  // Keeps Compact from destroying a frame that is still executing, as when a routine stops itself.
  e.running = true;
  e.handle.resume();
  e.running = false;
  // A failure ends this routine alone. A parent waiting for it goes on, since Ready takes a
  // stopped child as finished.
  if (auto err = e.handle.promise().error) {
    e.handle.promise().error = nullptr;
    try {
      std::rethrow_exception(err);
    } catch (const std::exception& ex) {
      Log::Error(std::string("Routine failed: ") + ex.what());
    } catch (...) {
      Log::Error("Routine failed");
    }
    e.stopped = true;
  }
}

bool Scheduler::Ready(const RoutineEntry& e, bool endOfFrame) const {
  const WaitSpec& w = e.handle.promise().wait;
  using K = WaitSpec::Kind;
  // End-of-frame waits belong to that pass alone; the switch below refuses them.
  if (endOfFrame) return w.kind == K::EndOfFrame;
  switch (w.kind) {
    case K::None:
      return true;
    case K::NextFrame:
      return Time::frameCount() > w.frame;
    case K::Scaled:
      // Both must hold: with frame 7 and until 2.0, frame 7 never resumes, while frame 8 at time
      // 1.99999995 does, thanks to the slack.
      return Time::frameCount() > w.frame && Time::time() + kTimeSlack >= w.until;
    case K::Realtime:
      return Time::frameCount() > w.frame && Time::realtimeSinceStartup() + kTimeSlack >= w.until;
    case K::EndOfFrame:
      return false;
    case K::Until:
      // An empty predicate is never ready; such a routine waits until it is stopped or its owner
      // goes.
      return w.predicate && w.predicate();
    case K::Child: {
      const RoutineEntry* c = Find(w.child);
      // A child no longer in the list has ended and been swept.
      return !c || c->stopped || c->handle.done();
    }
  }
  return false;
}

void Scheduler::RunRoutines() {
  ++passDepth_;
  // Routines started during the pass have already run to their first wait, so they are left for
  // the next pass. The second bound is needed because a nested pass may shrink the list.
  size_t count = routines_.size();
  for (size_t i = 0; i < count && i < routines_.size(); ++i) {
    RoutineEntry& e = *routines_[i];
    if (e.stopped || e.handle.done()) continue;
    Behaviour* owner = e.owner.get();
    // Deactivating the object ends its routines for good; activating it again does not resume
    // them.
    if (!owner || !owner->gameObject() || !owner->gameObject()->activeInHierarchy()) {
      e.stopped = true;
      continue;
    }
    if (Ready(e, false)) Resume(e);
  }
  --passDepth_;
  Compact();
}

void Scheduler::RunEndOfFrameRoutines() {
  ++passDepth_;
  size_t count = routines_.size();
  for (size_t i = 0; i < count && i < routines_.size(); ++i) {
    RoutineEntry& e = *routines_[i];
    // Only a living owner is required here, not an active object.
    if (e.stopped || e.handle.done() || !e.owner) continue;
    if (Ready(e, true)) Resume(e);
  }
  --passDepth_;
  Compact();
}

// The finished entries leave the list before their frames are destroyed: a routine's locals may stop
// or start routines as they go, and must find the list whole.
void Scheduler::Compact() {
  std::vector<Routine::Handle> finished;
  // Survivors slide down in order: of A, B, C with B finished, C moves to slot 1 and the size
  // becomes 2.
  size_t kept = 0;
  for (auto& e : routines_) {
    if ((e->stopped || e->handle.done() || !e->owner) && !e->running)
      finished.push_back(e->handle);
    else
      routines_[kept++] = std::move(e);
  }
  routines_.resize(kept);
  for (Routine::Handle h : finished) h.destroy();
}

// Without a frame to sweep them, stopped routines would pile up and slow every later stop.
void Scheduler::CompactOutsidePass() {
  // Inside a pass a sweep would shift entries under its index; the pass sweeps when it ends.
  if (passDepth_ == 0) Compact();
}

void Scheduler::StopRoutine(RoutineHandle handle) {
  RoutineEntry* e = Find(handle.id);
  if (!e) return;
  e->stopped = true;
  CompactOutsidePass();
}

void Scheduler::StopAllRoutines(const Behaviour* owner) {
  bool any = false;
  // All are marked first and swept once, since a sweep inside this loop would change the list
  // being walked.
  for (auto& r : routines_)
    if (r->owner.get() == owner) any = r->stopped = true;
  if (any) CompactOutsidePass();
}

}  // namespace engine
