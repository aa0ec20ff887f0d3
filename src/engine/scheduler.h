#pragma once
// Delayed calls and routines of every behaviour, run by the frame loop in that order.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/coroutine.h"
#include "engine/object.h"

namespace engine {

class Behaviour;

class Scheduler {
 public:
  ~Scheduler();

  void AddInvoke(Behaviour* owner, std::string name, double delay, double period, std::function<void()> fn);
  void CancelInvoke(const Behaviour* owner, std::string_view name);
  void CancelAllInvokes(const Behaviour* owner);
  bool IsInvoking(const Behaviour* owner, std::string_view name) const;
  void RunDueInvokes();

  RoutineHandle StartRoutine(Behaviour* owner, Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopAllRoutines(const Behaviour* owner);
  void RunRoutines();
  void RunEndOfFrameRoutines();
  size_t routineCount() const { return routines_.size(); }

  // Starts a child routine for a parent routine that awaits it; returns 0 when it ended at once.
  uint64_t StartChild(const Ref<Behaviour>& owner, Routine child);

 private:
  struct InvokeEntry {
    Ref<Behaviour> owner;
    std::string name;
    double due;
    double period;  // < 0: once
    std::function<void()> fn;
    uint64_t order;
    bool cancelled = false;
  };
  struct RoutineEntry {
    uint64_t id;
    Ref<Behaviour> owner;
    Routine::Handle handle;
    bool stopped = false;
    bool running = false;
  };
  RoutineEntry* Find(uint64_t id);
  const RoutineEntry* Find(uint64_t id) const;
  bool Ready(const RoutineEntry& e, bool endOfFrame) const;
  void Resume(RoutineEntry& e);
  void Compact();
  void CompactOutsidePass();

  std::vector<InvokeEntry> invokes_;
  std::vector<std::pair<double, uint64_t>> dueScratch_;  // kept between frames to save allocations
  std::vector<std::unique_ptr<RoutineEntry>> routines_;
  uint64_t nextInvokeOrder_ = 1;
  uint64_t nextRoutineId_ = 1;
  int passDepth_ = 0;  // > 0 while a pass walks routines_ by index
};

}  // namespace engine
