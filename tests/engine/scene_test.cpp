/*
 * Pins down the order of lifecycle calls and how long objects live: waking, starting, copying,
 * deferred destruction, pause and quit, singletons and scene changes. Most tests build a scene
 * through the fixture's Load, advance it with Frame and compare the calls that Recorder components
 * append to g_calls with an exact list. That list is shared by the file, so SetUp empties it, and
 * tests clear it again midway to look at one step alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/singleton_behaviour.h"
#include "engine/ui/ui.h"

using namespace engine;

namespace {

std::vector<std::string> g_calls;

class Recorder : public Behaviour {
 public:
  std::string tag;
  // Set on a template to see where the reference points after the template has been copied.
  Ref<GameObject> buddy;
  void Awake() override { g_calls.push_back(tag + ".Awake"); }
  void OnEnable() override { g_calls.push_back(tag + ".OnEnable"); }
  void Start() override { g_calls.push_back(tag + ".Start"); }
  void Update() override { g_calls.push_back(tag + ".Update"); }
  void OnDisable() override { g_calls.push_back(tag + ".OnDisable"); }
  void OnDestroy() override { g_calls.push_back(tag + ".OnDestroy"); }
  void OnApplicationPause(bool p) override { g_calls.push_back(tag + (p ? ".Pause" : ".Resume")); }
  void OnApplicationQuit() override { g_calls.push_back(tag + ".Quit"); }
};

class Solo : public SingletonBehaviour<Solo> {};

struct EngineTest : ::testing::Test {
  Engine engine;
  void SetUp() override { g_calls.clear(); }
  // The builder has run by the time this returns, so tests may go on to use pointers it stored
  // through its captures.
  void Load(std::function<void(Scene&)> build) {
    engine.RegisterScene("T", std::move(build));
    engine.LoadScene("T");
  }
  // A frame is 0.025 s, so a delay of 0.5 s is 20 frames.
  void Frame() { engine.Step(1.0 / 40); }
};

// The tag is set after the component is added. That works in a scene builder because waking waits
// until the builder is done; a component that woke inside AddComponent would record an empty tag.
Recorder* AddRecorder(GameObject* o, std::string tag) {
  auto* r = o->AddComponent<Recorder>();
  r->tag = std::move(tag);
  return r;
}

}  // namespace

TEST_F(EngineTest, AwakeForAllThenStartBeforeFirstUpdate) {
  Load([](Scene& s) {
    AddRecorder(s.CreateObject("A"), "A");
    GameObject* b = s.CreateObject("B");
    AddRecorder(b, "B");
    // Switched off while the scene is still being built, so B wakes with the rest but is neither
    // enabled nor started.
    b->SetActive(false);
  });
  // Every component wakes at build, active or not; only active ones are enabled and started.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"A.Awake", "A.OnEnable", "B.Awake"}));
  g_calls.clear();
  Frame();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"A.Start", "A.Update"}));
  g_calls.clear();
  // B is enabled and started before the frame's first Update, so B.Start comes ahead of A.Update
  // although A is the older object.
  engine.scene().Find("B")->SetActive(true);
  Frame();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"B.OnEnable", "B.Start", "A.Update", "B.Update"}));
}

TEST_F(EngineTest, RuntimeCopyAwakesAtOnceAndStartsNextFrame) {
  GameObject* tmpl = nullptr;
  Load([&](Scene& s) {
    tmpl = s.CreateTemplate("Tmpl");
    AddRecorder(tmpl, "T");
  });
  EXPECT_TRUE(g_calls.empty()) << "templates never wake";
  Frame();
  // Outside a scene builder there is no later moment to wait for: the copy is awake and enabled
  // when Instantiate returns. It carries the template's tag, so the "T" calls are the copy's.
  GameObject* copy = Instantiate(*tmpl, nullptr);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"T.Awake", "T.OnEnable"}));
  EXPECT_TRUE(copy->activeInHierarchy());
  g_calls.clear();
  Frame();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"T.Start", "T.Update"}));
}

TEST_F(EngineTest, CopiedReferencesPointIntoTheCopy) {
  GameObject* tmpl = nullptr;
  GameObject* outside = nullptr;
  Load([&](Scene& s) {
    outside = s.CreateObject("Outside");
    tmpl = s.CreateTemplate("Tmpl");
    GameObject* child = s.CreateObject("Child", tmpl);
    auto* r = AddRecorder(tmpl, "T");
    // One reference points inside the template's own tree and the other, set below, out of it.
    // Copying must turn the first towards the copy's Child, or copies would act on the template,
    // and leave the second as it is.
    r->buddy = child;
    auto* r2 = AddRecorder(child, "C");
    r2->buddy = outside;
  });
  GameObject* copy = Instantiate(*tmpl, nullptr);
  auto* r = copy->GetComponent<Recorder>();
  EXPECT_EQ(r->buddy.get(), copy->Find("Child"));
  EXPECT_NE(r->buddy.get(), tmpl->Find("Child"));
  EXPECT_EQ(copy->Find("Child")->GetComponent<Recorder>()->buddy.get(), outside) << "outside references stay";
}

TEST_F(EngineTest, DestroyWaitsForEndOfFrameThenRefsReadEmpty) {
  Load([](Scene& s) {
    GameObject* parent = s.CreateObject("Parent");
    AddRecorder(s.CreateObject("Kid", parent), "K");
    s.CreateObject("Other", parent);
  });
  GameObject* parent = engine.scene().Find("Parent");
  Ref<GameObject> kid = parent->Find("Kid");
  Ref<Recorder> rec = kid->GetComponent<Recorder>();
  Frame();
  g_calls.clear();
  // Destroy just marks the object. It still gets this frame's Update, then OnDisable and OnDestroy
  // as the frame ends, and from then on both the reference to the object and the one to its
  // component read false.
  Destroy(kid.get());
  EXPECT_EQ(parent->childCount(), 2) << "still a child until the frame ends";
  EXPECT_TRUE(kid);
  Frame();
  EXPECT_EQ(parent->childCount(), 1);
  EXPECT_FALSE(kid);
  EXPECT_FALSE(rec);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"K.Update", "K.OnDisable", "K.OnDestroy"}));
}

TEST_F(EngineTest, DelayedDestroyAndSiblingOrder) {
  Load([](Scene& s) {
    GameObject* p = s.CreateObject("P");
    for (const char* n : {"a", "b", "c"}) s.CreateObject(n, p);
  });
  GameObject* p = engine.scene().Find("P");
  p->GetChild(0)->SetAsLastSibling();
  EXPECT_EQ(p->GetChild(2)->name(), "a");
  // Indexes out of range are clamped: -5 puts the child first and 99 puts it last, so the order
  // ends as b, c, a.
  p->GetChild(2)->SetSiblingIndex(-5);
  EXPECT_EQ(p->GetChild(0)->name(), "a");
  p->GetChild(0)->SetSiblingIndex(99);
  EXPECT_EQ(p->GetChild(2)->name(), "a");
  Destroy(p->GetChild(0), 0.5f);
  // 19 frames are 0.475 s, still short of the 0.5 s delay; the twentieth reaches it and removes
  // the child.
  for (int i = 0; i < 19; ++i) Frame();
  EXPECT_EQ(p->childCount(), 3);
  Frame();
  EXPECT_EQ(p->childCount(), 2);
}

TEST_F(EngineTest, PauseResumeQuitReachEveryComponent) {
  Load([](Scene& s) {
    AddRecorder(s.CreateObject("A"), "A");
    GameObject* b = s.CreateObject("B");
    AddRecorder(b, "B");
    // An inactive object gets no Update but is still told of pause, resume and quit. Each of these
    // goes to both components before the next one starts, and none needs a frame.
    b->SetActive(false);
  });
  Frame();
  g_calls.clear();
  engine.Pause(true);
  engine.Pause(false);
  engine.Quit();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"A.Pause", "B.Pause", "A.Resume", "B.Resume", "A.Quit", "B.Quit"}));
}

TEST_F(EngineTest, SecondSingletonIsRemovedWithTheError) {
  LogCapture log;
  Load([](Scene& s) {
    s.CreateObject("First")->AddComponent<Solo>();
    s.CreateObject("Second")->AddComponent<Solo>();
  });
  EXPECT_EQ(log.Count("An instance of this singleton already exists."), 1u);
  EXPECT_EQ(Solo::Instance(), engine.scene().Find("First")->GetComponent<Solo>());
  // The surplus component goes away with the frame, while the object Second stays and can still be
  // found.
  Frame();
  EXPECT_EQ(engine.scene().Find("Second")->GetComponent<Solo>(), nullptr);
  Destroy(engine.scene().Find("First"));
  Frame();
  EXPECT_EQ(Solo::Instance(), nullptr) << "cleared with its object, so a fresh scene can make another";
}

TEST_F(EngineTest, SceneLoadKeepsPersistentObjects) {
  engine.RegisterScene("One", [](Scene& s) {
    AddRecorder(s.CreateObject("Keep"), "K");
    AddRecorder(s.CreateObject("Drop"), "D");
  });
  engine.RegisterScene("Two", [](Scene& s) { AddRecorder(s.CreateObject("New"), "N"); });
  engine.LoadScene("One");
  // Has to come before the next load, which removes what is not marked: Keep is found in scene
  // Two, Drop is not.
  DontDestroyOnLoad(engine.scene().Find("Keep"));
  Frame();
  engine.LoadScene("Two");
  Frame();
  EXPECT_EQ(engine.scene().name(), "Two");
  EXPECT_NE(engine.scene().Find("Keep"), nullptr);
  EXPECT_EQ(engine.scene().Find("Drop"), nullptr);
  EXPECT_NE(engine.scene().Find("New"), nullptr);
}
