/*
 * Drives pointer input and tweens through a small scene and checks what comes out of them. The
 * fixture builds that scene anew for each test. Pointer tests feed presses, moves and lifts
 * straight to the event system, then read g_events, which the drag and drop behaviours fill, or
 * the fixture's click count, which the button's listener raises. The last two tests step the
 * engine in frames of 0.025 s instead, so durations in seconds turn into frame counts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/tween.h"
#include "engine/ui/ui.h"

using namespace engine;

namespace {

// Shared by the whole file because the behaviours hold no link to the fixture; SetUp empties it,
// or one test would see another's events.
std::vector<std::string> g_events;

class DragMe : public Behaviour,
               public IBeginDragHandler,
               public IDragHandler,
               public IEndDragHandler,
               public IPointerClickHandler {
 public:
  void OnBeginDrag(PointerEventData&) override { g_events.push_back("begin"); }
  void OnDrag(PointerEventData&) override { g_events.push_back("drag"); }
  void OnEndDrag(PointerEventData&) override { g_events.push_back("end"); }
  void OnPointerClick(PointerEventData&) override { g_events.push_back("click"); }
};

class DropHere : public Behaviour, public IDropHandler {
 public:
  void OnDrop(PointerEventData& e) override {
    g_events.push_back("drop:" + (e.pointerDrag ? e.pointerDrag->name() : ""));
  }
};

GameObject* Box(Scene& s, const char* name, Vec2 pos, GameObject* parent = nullptr) {
  GameObject* o = s.CreateObject(name, parent);
  o->transform().anchorMin = o->transform().anchorMax = {0, 0};
  o->transform().anchoredPosition = pos;
  o->transform().sizeDelta = {100, 100};
  // The Image alone is enough for a raycast to hit the box: OnTop gets nothing more and is still
  // found.
  o->AddComponent<Image>();
  return o;
}

struct InputTest : ::testing::Test {
  Engine engine;
  int clicks = 0;
  void SetUp() override {
    g_events.clear();
    engine.RegisterScene("T", [this](Scene& s) {
      Box(s, "Target", {400, 400})->AddComponent<DropHere>();
      Box(s, "Piece", {100, 100})->AddComponent<DragMe>();
      GameObject* b = Box(s, "Button", {100, 600});
      // The label is stretched over its button, so a tap on the button lands on the label first
      // and has to be passed up to the parent.
      GameObject* label = s.CreateObject("Label", b);
      label->transform().Stretch();
      label->AddComponent<Text>()->text = "Tap";
      b->AddComponent<Button>()->onClick.AddListener([this] { ++clicks; });
      Box(s, "Cover", {600, 100});
    });
    engine.LoadScene("T");
    engine.Step(0.025);
  }
  EventSystem& events() { return engine.eventSystem(); }
};

}  // namespace

TEST_F(InputTest, DragFromPieceDropsOnTarget) {
  events().PointerDown(0, {100, 100});
  EXPECT_EQ(events().pointerCount(), 1);
  events().PointerMove(0, {104, 100});
  EXPECT_TRUE(g_events.empty()) << "below the drag threshold";
  // The first move past the threshold yields both "begin" and "drag", the second just "drag". The
  // lift over Target then records the drop before the end, while the dragged piece is still known
  // to the handler.
  events().PointerMove(0, {250, 250});
  events().PointerMove(0, {400, 400});
  events().PointerUp(0, {400, 400});
  EXPECT_EQ(g_events, (std::vector<std::string>{"begin", "drag", "drag", "drop:Piece", "end"}));
  EXPECT_EQ(events().pointerCount(), 0);
}

TEST_F(InputTest, TapClicksButDragDoesNot) {
  events().Tap({100, 100});
  EXPECT_EQ(g_events, (std::vector<std::string>{"click"}));
  events().Tap({110, 610});
  EXPECT_EQ(clicks, 1) << "the label lets the tap through to its button";
  // The lift is 300 units from the press, well outside the 100-unit button, so no click may
  // follow.
  events().PointerDown(0, {100, 600});
  events().PointerUp(0, {400, 600});
  EXPECT_EQ(clicks, 1) << "released off the button";
  events().PointerDown(0, {100, 100});
  // Moving 30 units starts a drag, and returning to the start does not undo it: had the lift
  // counted as a tap, "click" would be the last event.
  events().PointerMove(0, {130, 100});
  events().PointerUp(0, {100, 100});
  EXPECT_EQ(g_events.back(), "end") << "a drag that comes back is not a tap";
}

// A tap given what the raycast found clicks as a tap does; with the finger still down, the lift runs first.
TEST_F(InputTest, TapOnAFoundHitClicksAsATap) {
  events().TapOnHit({110, 610}, events().Raycast({110, 610}));
  EXPECT_EQ(clicks, 1) << "the label's hit clicks its button";
  events().TapOnHit({100, 100}, events().Raycast({100, 100}));
  EXPECT_EQ(g_events, (std::vector<std::string>{"click"}));
  events().PointerDown(0, {100, 100});
  // Finger 0 is now in a drag, so the tap below must finish it before clicking: "begin" and "drag"
  // come from this move, "end" from the forced lift.
  events().PointerMove(0, {130, 100});
  events().TapOnHit({100, 600}, events().Raycast({100, 600}));
  EXPECT_EQ(g_events, (std::vector<std::string>{"click", "begin", "drag", "end"})) << "the drag ended first";
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(events().pointerCount(), 0);
}

TEST_F(InputTest, TopmostTargetWinsAndDisabledButtonIgnoresTaps) {
  Scene& s = engine.scene();
  // Made later at the button's own position, this box covers it. It handles no clicks, yet the tap
  // does not fall through to the button.
  Box(s, "OnTop", {100, 600});
  EXPECT_EQ(events().Raycast({100, 600})->name(), "OnTop");
  events().Tap({100, 600});
  EXPECT_EQ(clicks, 0);
  Destroy(s.Find("OnTop"));
  // Destroy takes effect as a frame ends, so without this step OnTop would still take the tap and
  // the disabled button would not be tested.
  engine.Step(0.025);
  s.Find("Button")->GetComponent<Button>()->interactable = false;
  events().Tap({100, 600});
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(events().Raycast({700, 1200}), nullptr);
}

TEST_F(InputTest, SecondFingerIsCounted) {
  events().PointerDown(0, {100, 100});
  events().PointerDown(1, {400, 400});
  EXPECT_EQ(events().pointerCount(), 2);
  events().CancelAll();
  EXPECT_EQ(events().pointerCount(), 0);
}

TEST_F(InputTest, SequenceRunsStepsAndCallbacksInOrder) {
  GameObject* piece = engine.scene().Find("Piece");
  std::vector<std::string> order;
  NewSequence()
      ->Append(DOScale(piece, 2.f, 0.5f))
      ->AppendCallback([&] { order.push_back("scaled"); })
      ->AppendInterval(0.5f)
      ->AppendCallback([&] { order.push_back("done"); });
  // Twenty frames of 0.025 s make the 0.5 s of scaling, and its callback runs in that same frame.
  // The 21 frames further down reach 1.025 s, just past the interval's end at 1 s.
  for (int i = 0; i < 20; ++i) engine.Step(0.025);
  EXPECT_FLOAT_EQ(piece->transform().localScale.x, 2.f);
  EXPECT_EQ(order, (std::vector<std::string>{"scaled"}));
  for (int i = 0; i < 21; ++i) engine.Step(0.025);
  EXPECT_EQ(order, (std::vector<std::string>{"scaled", "done"}));
}

TEST_F(InputTest, TweenOfDestroyedObjectEndsQuietly) {
  GameObject* piece = engine.scene().Find("Piece");
  bool completed = false;
  DOMove(piece, {300, 300}, 1)->OnComplete([&] { completed = true; });
  Destroy(piece);
  // Fifty frames are 1.25 s, longer than the 1 s move, so a tween that outlived its target would
  // have completed by then.
  for (int i = 0; i < 50; ++i) engine.Step(0.025);
  EXPECT_FALSE(completed);
  EXPECT_EQ(engine.tweens().activeCount(), 0);
}
