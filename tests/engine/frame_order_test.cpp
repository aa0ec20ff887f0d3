/*
 * Pins down the order in which components are called when a frame changes the set of running ones.
 * Each case builds a scene of tagged actors and hangs hooks on chosen phases and frames; actors
 * append their calls to a global list, which is compared after each step. In a frame all Start
 * calls come first, then the Update calls, then the LateUpdate calls, and within a phase
 * components run in creation order.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/engine.h"

using namespace engine;

// The order of Start, Update and LateUpdate when a frame itself wakes, stops, adds or removes
// components: every case runs three frames and checks each frame's calls.
namespace {

std::vector<std::string> g_calls;
// Counts from 1 in the parameterised test, so a hook for frame 1 fires during the first Step.
int g_frame = 0;

enum class Phase { Start, Update, Late };

class Actor : public Behaviour {
 public:
  struct Hook {
    Phase phase;
    int frame;
    std::function<void()> fn;
  };
  std::string tag;
  std::vector<Hook> hooks;

  void Awake() override { g_calls.push_back(tag + ".Awake"); }
  void Start() override { Record(Phase::Start, ".Start"); }
  void Update() override { Record(Phase::Update, ".Update"); }
  void LateUpdate() override { Record(Phase::Late, ".Late"); }

 private:
  // Logs the call before running the hooks, so whatever a hook triggers appears after its own
  // actor's line. A hook must not add to this actor's hooks, because the loop is walking that
  // vector.
  void Record(Phase phase, const char* what) {
    g_calls.push_back(tag + what);
    for (const Hook& h : hooks)
      if (h.phase == phase && h.frame == g_frame) h.fn();
  }
};

Scene& TheScene() { return Engine::Current().scene(); }
// Hooks look objects up by path when they run, so they find the scene as it is at that moment.
GameObject* Obj(const std::string& path) { return TheScene().Find(path); }

Actor* MakeActor(Scene& s, const std::string& name, GameObject* parent = nullptr) {
  GameObject* o = s.CreateObject(name, parent);
  auto* a = o->AddComponent<Actor>();
  a->tag = name;
  return a;
}

void On(Actor* a, Phase phase, int frame, std::function<void()> fn) {
  a->hooks.push_back({phase, frame, std::move(fn)});
}

Actor* AddActor(GameObject* o, const std::string& tag) {
  // The tag is set after Awake, so the Awake line of a run-time component has no tag.
  auto* a = o->AddComponent<Actor>();
  a->tag = tag;
  return a;
}

using Calls = std::vector<std::string>;

struct OrderCase {
  const char* name;
  std::function<void(Scene&)> build;
  Calls frames[3];
};

// Lets GoogleTest print the case name in a failure instead of the raw bytes of the struct.
void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.name; }

const OrderCase kCases[] = {
    {"UpdateWakesALaterSleeperForTheNextFrame",
     [](Scene& s) {
       // B wakes after the Start pass of frame 1 is over. It may not update before it has started,
       // so all its calls wait for frame 2.
       Actor* a = MakeActor(s, "A");
       MakeActor(s, "B")->gameObject()->SetActive(false);
       On(a, Phase::Update, 1, [] { Obj("B")->SetActive(true); });
     },
     {{"A.Start", "A.Update", "A.Late"},
      {"B.Start", "A.Update", "B.Update", "A.Late", "B.Late"},
      {"A.Update", "B.Update", "A.Late", "B.Late"}}},
    {"UpdateWakesTheParentOfALaterSleeper",
     [](Scene& s) {
       // Waking the parent has the same effect on the child as waking the child itself: C starts
       // in frame 2.
       Actor* a = MakeActor(s, "A");
       GameObject* p = s.CreateObject("P");
       MakeActor(s, "C", p);
       p->SetActive(false);
       On(a, Phase::Update, 1, [] { Obj("P")->SetActive(true); });
     },
     {{"A.Start", "A.Update", "A.Late"},
      {"C.Start", "A.Update", "C.Update", "A.Late", "C.Late"},
      {"A.Update", "C.Update", "A.Late", "C.Late"}}},
    {"AStartedLaterOneReactivatedEarlierInTheFrameUpdatesAtOnce",
     [](Scene& s) {
       // B has already started, so on its return it needs no second Start. Its turn comes after
       // A's, so it still updates in frame 2.
       Actor* a = MakeActor(s, "A");
       MakeActor(s, "B");
       On(a, Phase::Late, 1, [] { Obj("B")->SetActive(false); });
       On(a, Phase::Update, 2, [] { Obj("B")->SetActive(true); });
     },
     {{"A.Start", "B.Start", "A.Update", "B.Update", "A.Late"},
      {"A.Update", "B.Update", "A.Late", "B.Late"},
      {"A.Update", "B.Update", "A.Late", "B.Late"}}},
    {"AnEarlierOneReactivatedLaterInTheFrameWaitsForItsLateUpdate",
     [](Scene& s) {
       // When B wakes A in frame 2, A's turn to update has passed. It gets just its LateUpdate
       // there and is complete again in frame 3.
       Actor* a = MakeActor(s, "A");
       Actor* b = MakeActor(s, "B");
       On(a, Phase::Late, 1, [] { Obj("A")->SetActive(false); });
       On(b, Phase::Update, 2, [] { Obj("A")->SetActive(true); });
     },
     {{"A.Start", "B.Start", "A.Update", "B.Update", "A.Late", "B.Late"},
      {"B.Update", "A.Late", "B.Late"},
      {"A.Update", "B.Update", "A.Late", "B.Late"}}},
    {"ADisabledComponentStopsAndAReenabledOneGoesBackInItsPlace",
     [](Scene& s) {
       // B is disabled before its first Update, so frame 1 shows only its Start. Enabled again by
       // A, it runs between A and C and not at the end.
       Actor* a = MakeActor(s, "A");
       Actor* b = MakeActor(s, "B");
       MakeActor(s, "C");
       On(a, Phase::Update, 1, [] { Obj("B")->GetComponent<Actor>()->SetEnabled(false); });
       On(a, Phase::Update, 2, [b] { b->SetEnabled(true); });
     },
     {{"A.Start", "B.Start", "C.Start", "A.Update", "C.Update", "A.Late", "C.Late"},
      {"A.Update", "B.Update", "C.Update", "A.Late", "B.Late", "C.Late"},
      {"A.Update", "B.Update", "C.Update", "A.Late", "B.Late", "C.Late"}}},
    {"ADestroyedObjectFinishesItsFrame",
     [](Scene& s) {
       // A and B destroy each other in frame 1, yet both finish Update and LateUpdate; they are
       // gone from frame 2.
       Actor* a = MakeActor(s, "A");
       Actor* b = MakeActor(s, "B");
       MakeActor(s, "C");
       On(a, Phase::Update, 1, [] { Destroy(Obj("B")); });
       On(b, Phase::Update, 1, [] { Destroy(Obj("A")); });
     },
     {{"A.Start", "B.Start", "C.Start", "A.Update", "B.Update", "C.Update", "A.Late", "B.Late", "C.Late"},
      {"C.Update", "C.Late"},
      {"C.Update", "C.Late"}}},
    {"ADestroyedComponentFinishesItsFrame",
     [](Scene& s) {
       // B's component is destroyed just before its LateUpdate, and that call still comes.
       Actor* a = MakeActor(s, "A");
       MakeActor(s, "B");
       On(a, Phase::Late, 1, [] { Destroy(Obj("B")->GetComponent<Actor>()); });
     },
     {{"A.Start", "B.Start", "A.Update", "B.Update", "A.Late", "B.Late"},
      {"A.Update", "A.Late"},
      {"A.Update", "A.Late"}}},
    {"AComponentAddedInUpdateWakesAtOnceAndRunsLastFromTheNextFrame",
     [](Scene& s) {
       // N sits on A's object but was created after B, so it runs after B: component creation
       // decides the order, not the object.
       Actor* a = MakeActor(s, "A");
       MakeActor(s, "B");
       On(a, Phase::Update, 1, [] { AddActor(Obj("A"), "N"); });
     },
     {{"A.Start", "B.Start", "A.Update", ".Awake", "B.Update", "A.Late", "B.Late"},
      {"N.Start", "A.Update", "B.Update", "N.Update", "A.Late", "B.Late", "N.Late"},
      {"A.Update", "B.Update", "N.Update", "A.Late", "B.Late", "N.Late"}}},
    {"StartWakesALaterSleeperInTheSamePass",
     [](Scene& s) {
       // The Start pass has not reached B when A wakes it, so B starts in the same pass and runs
       // the whole frame.
       Actor* a = MakeActor(s, "A");
       MakeActor(s, "B")->gameObject()->SetActive(false);
       On(a, Phase::Start, 1, [] { Obj("B")->SetActive(true); });
     },
     {{"A.Start", "B.Start", "A.Update", "B.Update", "A.Late", "B.Late"},
      {"A.Update", "B.Update", "A.Late", "B.Late"},
      {"A.Update", "B.Update", "A.Late", "B.Late"}}},
    {"StartWakesAnEarlierSleeperForTheNextFrame",
     [](Scene& s) {
       // Here the pass is already beyond A, so A's Start and everything after it move to frame 2.
       MakeActor(s, "A")->gameObject()->SetActive(false);
       Actor* b = MakeActor(s, "B");
       On(b, Phase::Start, 1, [] { Obj("A")->SetActive(true); });
     },
     {{"B.Start", "B.Update", "B.Late"},
      {"A.Start", "A.Update", "B.Update", "A.Late", "B.Late"},
      {"A.Update", "B.Update", "A.Late", "B.Late"}}},
    {"ACopyMadeInStartStartsTheNextFrame",
     [](Scene& s) {
       // Awake runs inside Instantiate, and the copy already carries its tag. Unlike a sleeper
       // that was there before the pass, a copy made during the pass has to wait for the next
       // frame.
       Actor* a = MakeActor(s, "A");
       GameObject* t = s.CreateTemplate("T");
       AddActor(t, "T");
       On(a, Phase::Start, 1, [t] { Instantiate(*t, nullptr); });
     },
     {{"A.Start", "T.Awake", "A.Update", "A.Late"},
      {"T.Start", "A.Update", "T.Update", "A.Late", "T.Late"},
      {"A.Update", "T.Update", "A.Late", "T.Late"}}},
    {"AnObjectMovedUnderAnInactiveParentStops",
     [](Scene& s) {
       // B loses its Update in the same frame it moves under the inactive P. Moved back to the
       // root in frame 2, it resumes at once without a second Start.
       s.CreateObject("P")->SetActive(false);
       Actor* a = MakeActor(s, "A");
       MakeActor(s, "B");
       On(a, Phase::Update, 1, [] { Obj("B")->SetParent(Obj("P")); });
       On(a, Phase::Update, 2, [] { Obj("P/B")->SetParent(nullptr); });
     },
     {{"A.Start", "B.Start", "A.Update", "A.Late"},
      {"A.Update", "B.Update", "A.Late", "B.Late"},
      {"A.Update", "B.Update", "A.Late", "B.Late"}}},
};

struct FrameOrderTest : ::testing::TestWithParam<OrderCase> {
  Engine engine;
};

}  // namespace

TEST_P(FrameOrderTest, CallsRunInCreationOrderFromTheFrameAfterTheyBecomeDue) {
  const OrderCase& c = GetParam();
  engine.RegisterScene("T", c.build);
  engine.LoadScene("T");
  for (int f = 0; f < 3; ++f) {
    // Also drops the Awake lines from building the scene, since the first LoadScene builds it at
    // once.
    g_calls.clear();
    g_frame = f + 1;
    engine.Step(1.0 / 40);
    EXPECT_EQ(g_calls, c.frames[f]) << "frame " << g_frame;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, FrameOrderTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FrameOrder, KeptObjectsRunAfterTheNewSceneOnes) {
  Engine engine;
  engine.RegisterScene("One", [](Scene& s) {
    MakeActor(s, "K");
    MakeActor(s, "D");
  });
  engine.RegisterScene("Two", [](Scene& s) { MakeActor(s, "N"); });
  engine.LoadScene("One");
  // K moves on to scene Two, while D is left behind and must not show up in the final list.
  DontDestroyOnLoad(engine.scene().Find("K"));
  g_frame = 0;
  // K gets its Start here, so the list checked at the end has no "K.Start".
  engine.Step(1.0 / 40);
  engine.LoadScene("Two");
  engine.Step(1.0 / 40);  // the new scene is built as this frame ends
  g_calls.clear();
  engine.Step(1.0 / 40);
  // K was created before N but now runs after it in both phases.
  EXPECT_EQ(g_calls, (Calls{"N.Start", "N.Update", "K.Update", "N.Late", "K.Late"}));
}
