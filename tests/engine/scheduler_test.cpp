/*
 * Checks timed calls and coroutines against a clock stepped by hand. Host's routines write to its
 * log as they resume, some with the frame number, and Frames advances the scene by 0.1 s a step,
 * so a wait in seconds can be checked as a frame count. Between steps the tests change the time
 * scale or stop, deactivate or destroy the owner, then look at what was still logged or called.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/coroutine.h"
#include "engine/engine.h"
#include "support/case_name.h"

using namespace engine;

namespace {

class Host : public Behaviour {
 public:
  std::vector<std::string> log;
  // The real-time wait begins when the scaled one has ended, so nothing at all is logged if the
  // first never ends.
  Routine Waits(double scaled, double real) {
    co_await Wait(scaled);
    log.push_back("scaled@" + std::to_string(Time::frameCount()));
    co_await WaitRealtime(real);
    log.push_back("real@" + std::to_string(Time::frameCount()));
  }
  Routine Child() {
    co_await Wait(0.1);
    log.push_back("child");
  }
  Routine Parent() {
    log.push_back("parent start");
    // The parent stays suspended until the child has run to its end; meanwhile both count as
    // routines in the scheduler.
    co_await Child();
    log.push_back("parent end");
  }
  Routine Frames() {
    co_await NextFrame();
    log.push_back("next@" + std::to_string(Time::frameCount()));
    // A wait of zero still gives up the rest of the frame and resumes in the next one.
    co_await Wait(0);
    log.push_back("zero@" + std::to_string(Time::frameCount()));
    co_await EndOfFrame();
    log.push_back("eof@" + std::to_string(Time::frameCount()));
  }
  // A local whose end stops the owner's routines, as a guard in a routine may.
  struct StopsAllAtEnd {
    Host* host;
    // Runs when the routine's frame is destroyed, which may happen inside StopAllCoroutines
    // itself, so that call must cope with being entered again while it is removing routines.
    ~StopsAllAtEnd() { host->StopAllCoroutines(); }
  };
  Routine Guarded() {
    StopsAllAtEnd guard{this};
    co_await Wait(1);
    log.push_back("guarded");
  }
  Routine EndsAtOnce() {
    log.push_back("at once");
    // Makes the function a coroutine although it never waits.
    co_return;
  }
  // The flag is read through the pointer at each check, so it must outlive the routine.
  Routine Until(bool* flag) {
    auto raised = WaitUntil([flag] { return *flag; });
    co_await raised;
    log.push_back("until");
  }
};

struct SchedulerTest : ::testing::Test {
  Engine engine;
  Host* host = nullptr;
  void SetUp() override {
    engine.RegisterScene("T", [this](Scene& s) { host = s.CreateObject("Host")->AddComponent<Host>(); });
    engine.LoadScene("T");
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Step(0.1);
  }
};

}  // namespace

TEST_F(SchedulerTest, SeveralPendingOfOneNameAndCancelRemovesAll) {
  int a = 0, b = 0;
  host->Invoke("Spawn", 0.25f, [&] { ++a; });
  host->Invoke("Spawn", 0.45f, [&] { ++a; });
  host->Invoke("Other", 0.25f, [&] { ++b; });
  EXPECT_TRUE(host->IsInvoking("Spawn"));
  // Three frames are 0.3 s: both 0.25 s calls have run, while the 0.45 s one is still pending for
  // the cancel to remove.
  Frames(3);
  EXPECT_EQ(a, 1);
  host->CancelInvoke("Spawn");
  EXPECT_FALSE(host->IsInvoking("Spawn"));
  Frames(5);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 1);
}

TEST_F(SchedulerTest, RepeatingCallKeepsItsPeriod) {
  int ticks = 0;
  host->InvokeRepeating("Tick", 2, 2, [&] { ++ticks; });
  Frames(19);
  EXPECT_EQ(ticks, 0);
  Frames(1);
  EXPECT_EQ(ticks, 1);
  // The calls fall on frames 20, 40 and 60. Rounding in the added 0.1 s steps must not push one a
  // frame later.
  Frames(40);
  EXPECT_EQ(ticks, 3);
}

struct TimeScaleCase {
  float scale;
  int scaledFrame;  // frame on which a 1 s scaled wait ends (frames of 0.1 s); -1: never
};

class RoutineTimeScale : public SchedulerTest, public ::testing::WithParamInterface<TimeScaleCase> {};

TEST_P(RoutineTimeScale, ScaledWaitsFollowTheScaleRealWaitsDoNot) {
  Time::SetTimeScale(GetParam().scale);
  host->StartCoroutine(host->Waits(1, 0.5));
  Frames(30);
  if (GetParam().scaledFrame < 0) {
    EXPECT_TRUE(host->log.empty());
  } else {
    ASSERT_EQ(host->log.size(), 2u);
    EXPECT_EQ(host->log[0], "scaled@" + std::to_string(GetParam().scaledFrame));
    // At scale 2 a frame counts as 0.2 s, so the 1 s wait ends on frame 5. The 0.5 s of real time
    // then takes 5 more frames at either scale, giving frame 10, or 15 at scale 1.
    EXPECT_EQ(host->log[1], "real@" + std::to_string(GetParam().scaledFrame + 5));
  }
}

INSTANTIATE_TEST_SUITE_P(Scales, RoutineTimeScale,
                         ::testing::Values(TimeScaleCase{1, 10}, TimeScaleCase{2, 5}, TimeScaleCase{0, -1}),
                         [](const auto& info) { return "Scale" + CaseName(info.param.scale); });

TEST_F(SchedulerTest, RealtimeWaitRunsWhileTimeIsStopped) {
  Time::SetTimeScale(0);
  host->StartCoroutine(host->Waits(0, 1));
  Frames(12);
  EXPECT_EQ(host->log, (std::vector<std::string>{"scaled@1", "real@11"}));
}

TEST_F(SchedulerTest, FrameWaitsAndChildren) {
  host->StartCoroutine(host->Frames());
  host->StartCoroutine(host->Parent());
  EXPECT_EQ(host->log, (std::vector<std::string>{"parent start"})) << "runs at once to its first wait";
  Frames(3);
  // Frame 1 resumes the first routine and ends the child's 0.1 s wait. The parent goes on in frame
  // 2, after the zero wait, and the end-of-frame wait comes last in that same frame.
  EXPECT_EQ(host->log, (std::vector<std::string>{"parent start", "next@1", "child", "zero@2", "parent end", "eof@2"}));
}

TEST_F(SchedulerTest, StopAndDeactivationEndRoutines) {
  bool flag = false;
  RoutineHandle h = host->StartCoroutine(host->Until(&flag));
  host->StopCoroutine(h);
  flag = true;
  Frames(2);
  EXPECT_TRUE(host->log.empty());
  flag = false;
  host->StartCoroutine(host->Until(&flag));
  host->gameObject()->SetActive(false);
  // Reactivated with no frame in between: the short gap is enough to end the routine, and it does
  // not come back with the object.
  host->gameObject()->SetActive(true);
  flag = true;
  Frames(2);
  EXPECT_TRUE(host->log.empty()) << "deactivating stops a routine for good";
  host->StartCoroutine(host->Until(&flag));
  Frames(1);
  EXPECT_EQ(host->log, (std::vector<std::string>{"until"}));
}

TEST_F(SchedulerTest, StoppedOrEndedRoutinesLeaveWithoutWaitingForAFrame) {
  host->StartCoroutine(host->EndsAtOnce());
  EXPECT_EQ(engine.scheduler().routineCount(), 0u);
  host->StartCoroutine(host->Parent());
  host->StartCoroutine(host->Guarded());
  EXPECT_EQ(engine.scheduler().routineCount(), 3u) << "the parent, its child and the guarded one";
  host->StopAllCoroutines();
  EXPECT_EQ(engine.scheduler().routineCount(), 0u);
  // 1.5 s, longer than the guarded routine's 1 s wait, so anything that survived the stop would
  // have logged by now.
  Frames(15);
  EXPECT_EQ(host->log, (std::vector<std::string>{"at once", "parent start"}));
}

TEST_F(SchedulerTest, DestroyedOwnerStopsInvokesAndRoutines) {
  int calls = 0;
  host->Invoke("Later", 0.5f, [&] { ++calls; });
  host->StartCoroutine(host->Waits(0.5, 0));
  Destroy(host->gameObject());
  // A full second, twice the 0.5 s that both the call and the routine wait for.
  Frames(10);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(engine.scheduler().routineCount(), 0u);
}
