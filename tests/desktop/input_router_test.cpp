/*
 * Feeds hand-made SDL events to an InputRouter and checks what reaches a small scene as clicks,
 * drags and scrolling, then checks which open panel a request to close shuts. Both fixtures
 * register a scene, load it and step the engine once before a test body runs. Pointer handlers
 * write to a list shared by the file, which the router fixture clears before each test, while
 * clicks and closed panels are noted in the fixtures themselves. Events give window points or
 * fractions of the window, and the expected hits follow from mapping those to the canvas.
 */
#include "desktop/input_router.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "desktop/panel_closer.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "game/ui/ui_kit.h"

namespace desktop {
namespace {

using engine::GameObject;

// Global because the engine creates the Recorder through AddComponent with no arguments, leaving
// no place to hand it a list.
std::vector<std::string> g_events;

// Turns pointer calls into short texts such as "down 1", so that a test can compare the whole
// sequence, order included.
class Recorder : public engine::Behaviour,
                 public engine::IPointerDownHandler,
                 public engine::IPointerUpHandler,
                 public engine::IBeginDragHandler,
                 public engine::IDragHandler {
 public:
  void OnPointerDown(engine::PointerEventData& e) override {
    g_events.push_back("down " + std::to_string(e.pointerId));
  }
  void OnPointerUp(engine::PointerEventData& e) override { g_events.push_back("up " + std::to_string(e.pointerId)); }
  void OnBeginDrag(engine::PointerEventData& e) override { g_events.push_back("begin " + std::to_string(e.pointerId)); }
  // Left empty so that the number of motion events does not affect the recorded list; the start of
  // a drag is noted just once, by OnBeginDrag.
  void OnDrag(engine::PointerEventData&) override {}
};

// The window is 360 x 640 points drawn at twice the pixels (a high-density screen): canvas = 2 x window.
ScreenMapping HighDensity() {
  ScreenMapping m;
  m.drawableWidth = 720;
  m.drawableHeight = 1280;
  // Window point (180, 50) becomes pixel (360, 100). Canvas heights count from the bottom, so that
  // is canvas (360, 1180).
  m.pixelsPerPointX = m.pixelsPerPointY = 2;
  m.box = Letterbox(720, 1280);
  return m;
}

// The default `which` of 0 stands for a real mouse; the tests pass SDL_TOUCH_MOUSEID for one that
// SDL imitates from a touch.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
  SDL_Event e{};
  e.type = type;
  e.button.which = which;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  return e;
}

SDL_Event MouseMotion(int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.which = which;
  e.motion.x = x;
  e.motion.y = y;
  // The left button is reported as held in each motion made here, even in the test of hovering, so
  // there the router has to go by the presses it has seen.
  e.motion.state = SDL_BUTTON_LMASK;
  return e;
}

// SDL gives finger positions as fractions of the window, not as points: 0.5 and 0.8 mean window
// point (180, 512) here.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID touch = 1) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = touch;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

SDL_Event Key(SDL_Keycode key) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = key;
  return e;
}

struct InputRouterTest : ::testing::Test {
  engine::Engine engine;
  InputRouter router;
  ScreenMapping mapping = HighDensity();
  int clicks = 0;
  GameObject* list = nullptr;

  void SetUp() override {
    g_events.clear();
    // The builder captures the fixture, as it has to set `list` and count the clicks.
    engine.RegisterScene("T", [this](engine::Scene& s) {
      GameObject* canvas = s.CreateObject("Canvas");
      canvas->transform().Stretch();
      // A pad filling the lower half of the canvas, a button at the top centre.
      GameObject* pad = ui::ImageNode(canvas, "Pad", "white", ui::kBottom, {0, 320}, {720, 640});
      pad->AddComponent<Recorder>();
      // Centred 100 below the top, the button covers canvas x 260 to 460 and y 1130 to 1230, which
      // is window x 130 to 230 and y 25 to 75.
      engine::Button* b = ui::ButtonNode(canvas, "Button", "button_green", "Tap", ui::kTop, {0, -100}, {200, 100});
      b->onClick.AddListener([this] { ++clicks; });
      // A scroll list in the top left.
      GameObject* view = ui::ImageNode(canvas, "View", "white", ui::kTopLeft, {100, -400}, {200, 200});
      auto* scroll = view->AddComponent<engine::ScrollRect>();
      // The content is 1,000 high in a view of 200, so there is something to scroll to.
      list = ui::Node(view, "Content", ui::kTop, {0, 0}, {200, 1000});
      // With the pivot at its top edge the content hangs down from the top of the view, and a
      // larger y moves it up.
      list->transform().pivot = {0.5f, 1};
      scroll->content = list;
    });
    engine.LoadScene("T");
    engine.Step(1.0 / 40);
  }
  // Passes on the router's answer, which tells whether it made use of the event.
  bool Feed(const SDL_Event& e) { return router.Handle(e, mapping, engine.eventSystem(), engine.scene()); }
};

TEST_F(InputRouterTest, TheLeftButtonClicksWhereTheCanvasIsUnderTheMouse) {
  // The button's centre is canvas (360, 1180): window point (180, 50).
  EXPECT_TRUE(Feed(MouseButton(SDL_MOUSEBUTTONDOWN, 180, 50)));
  // The click is counted after both press and release have landed on the button.
  EXPECT_TRUE(Feed(MouseButton(SDL_MOUSEBUTTONUP, 180, 50)));
  EXPECT_EQ(clicks, 1);
  // Another button does nothing; nor does a click beside the button.
  EXPECT_FALSE(Feed(MouseButton(SDL_MOUSEBUTTONDOWN, 180, 50, 0, SDL_BUTTON_RIGHT)));
  // Canvas (40, 1180), left of the button's edge at 260.
  Feed(MouseButton(SDL_MOUSEBUTTONDOWN, 20, 50));
  Feed(MouseButton(SDL_MOUSEBUTTONUP, 20, 50));
  EXPECT_EQ(clicks, 1);
}

// SDL can report one touch as a mouse event too, and the reverse. Taking both would press twice,
// so the imitation is refused in each direction.
TEST_F(InputRouterTest, MouseCopiesOfTouchesAreIgnored) {
  EXPECT_FALSE(Feed(MouseButton(SDL_MOUSEBUTTONDOWN, 180, 50, SDL_TOUCH_MOUSEID)));
  EXPECT_FALSE(Feed(MouseButton(SDL_MOUSEBUTTONUP, 180, 50, SDL_TOUCH_MOUSEID)));
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(Feed(Finger(SDL_FINGERDOWN, 1, 0.5f, 0.9f, SDL_MOUSE_TOUCHID)));
  EXPECT_EQ(engine.eventSystem().pointerCount(), 0);
}

// SDL's finger ids are arbitrary, so the router hands out small pointer ids from 1. Finger 77 gets
// 1 and 91 gets 2; once 77 lifts, finger 12 receives the freed 1 while 91 keeps its own.
TEST_F(InputRouterTest, EachFingerIsItsOwnPointer) {
  Feed(Finger(SDL_FINGERDOWN, 77, 0.3f, 0.8f));
  Feed(Finger(SDL_FINGERDOWN, 91, 0.6f, 0.8f));
  EXPECT_EQ(engine.eventSystem().pointerCount(), 2);
  EXPECT_EQ(router.fingersDown(), 2);
  Feed(Finger(SDL_FINGERUP, 77, 0.3f, 0.8f));
  Feed(Finger(SDL_FINGERDOWN, 12, 0.5f, 0.8f));  // takes the free id again
  Feed(Finger(SDL_FINGERUP, 91, 0.6f, 0.8f));
  Feed(Finger(SDL_FINGERUP, 12, 0.5f, 0.8f));
  EXPECT_EQ(g_events, (std::vector<std::string>{"down 1", "down 2", "up 1", "down 1", "up 2", "up 1"}));
  EXPECT_EQ(engine.eventSystem().pointerCount(), 0);
}

// Two motions yield a single "begin", and the mouse appears as pointer 0, apart from the fingers.
TEST_F(InputRouterTest, AMouseDragMovesThePointer) {
  Feed(MouseButton(SDL_MOUSEBUTTONDOWN, 100, 500));
  Feed(MouseMotion(110, 500));
  Feed(MouseMotion(150, 500));
  Feed(MouseButton(SDL_MOUSEBUTTONUP, 150, 500));
  EXPECT_EQ(g_events, (std::vector<std::string>{"down 0", "begin 0", "up 0"}));
  EXPECT_FALSE(Feed(MouseMotion(160, 500)));  // hovering is not a drag
}

TEST_F(InputRouterTest, TheWheelScrollsTheListUnderTheMouse) {
  const float before = list->transform().anchoredPosition.y;
  SDL_Event e{};
  e.type = SDL_MOUSEWHEEL;
  // The event carries its own mouse position, so no earlier motion is needed to find the list.
  e.wheel.preciseY = -1;  // towards the user: the list moves up to show what is below
  e.wheel.y = -1;
  e.wheel.mouseX = 100;  // canvas (200, 880): inside the list's view
  e.wheel.mouseY = 200;
  EXPECT_TRUE(Feed(e));
  EXPECT_GT(list->transform().anchoredPosition.y, before);
}

TEST_F(InputRouterTest, LosingThePointersForgetsThem) {
  Feed(MouseButton(SDL_MOUSEBUTTONDOWN, 100, 500));
  Feed(Finger(SDL_FINGERDOWN, 5, 0.5f, 0.8f));
  // Both calls are needed: the event system holds the pointers, while the router keeps its own
  // record of the button and fingers.
  engine.eventSystem().CancelAll();
  router.Reset();
  EXPECT_FALSE(router.mouseDown());
  EXPECT_EQ(router.fingersDown(), 0);
  // With the press forgotten, the late release has nothing to end and is refused.
  EXPECT_FALSE(Feed(MouseButton(SDL_MOUSEBUTTONUP, 100, 500)));
}

// Panels under Canvas/Panels and Canvas/Overlay, as the game builds them.
struct PanelCloserTest : ::testing::Test {
  engine::Engine engine;
  std::vector<std::string> closed;
  GameObject* shop = nullptr;
  GameObject* discovery = nullptr;
  GameObject* modal = nullptr;
  GameObject* toast = nullptr;

  // The panel must already contain a child named Window. The CloseControl component is what marks
  // the button, and the listener hides the panel so that the next request finds the one beneath.
  GameObject* WithClose(GameObject* panel, const std::string& controlName) {
    GameObject* window = panel->Find("Window");
    engine::Button* b = ui::ButtonNode(window, controlName, "icon_close", "", ui::kTopRight, {-30, -30}, {60, 60});
    b->gameObject()->AddComponent<engine::CloseControl>();
    b->onClick.AddListener([this, panel] {
      closed.push_back(panel->name());
      panel->SetActive(false);
    });
    return panel;
  }

  void SetUp() override {
    engine.RegisterScene("T", [this](engine::Scene& s) {
      GameObject* canvas = s.CreateObject("Canvas");
      canvas->transform().Stretch();
      GameObject* panels = ui::Fill(canvas, "Panels");
      GameObject* overlay = ui::Fill(canvas, "Overlay");
      // Later panels lie over earlier ones, so discovery is above shop and the modal above both.
      // The tests open the panels they need.
      shop = WithClose(ui::Panel(panels, "ShopPanel", {600, 900}), "CloseButton");
      discovery = WithClose(ui::Panel(panels, "DiscoveryPanel", {600, 700}), "Close");
      modal = ui::Panel(panels, "ConsentPanel", {600, 600});  // no close control: must be answered
      // Lies above all the panels and has no close control, yet must not keep them from being
      // closed.
      toast = ui::TextNode(overlay, "Toast", "Saved", ui::kBottom, {0, 100}, {400, 60});
    });
    engine.LoadScene("T");
    engine.Step(1.0 / 40);
  }
};

TEST_F(PanelCloserTest, ClosesTheTopMostOpenPanelFirst) {
  shop->SetActive(true);
  discovery->SetActive(true);
  EXPECT_TRUE(CloseTopPanel(engine.scene()));
  EXPECT_TRUE(CloseTopPanel(engine.scene()));
  // Both panels are hidden by now, so there is nothing left to close.
  EXPECT_FALSE(CloseTopPanel(engine.scene()));
  EXPECT_EQ(closed, (std::vector<std::string>{"DiscoveryPanel", "ShopPanel"}));
}

TEST_F(PanelCloserTest, APanelWithoutACloseControlKeepsWhatIsBeneathIt) {
  shop->SetActive(true);
  modal->SetActive(true);
  // The search stops at the topmost open panel instead of passing over it, so the shop below stays
  // open.
  EXPECT_FALSE(CloseTopPanel(engine.scene()));
  EXPECT_TRUE(shop->activeSelf());
}

TEST_F(PanelCloserTest, ANotInteractableCloseControlIsNotPressed) {
  shop->SetActive(true);
  // The button is still there and marked; being unavailable is enough for the request to fail.
  shop->Find("Window/CloseButton")->GetComponent<engine::Button>()->interactable = false;
  EXPECT_FALSE(CloseTopPanel(engine.scene()));
  EXPECT_TRUE(closed.empty());
}

TEST_F(PanelCloserTest, EscapeGoesThroughTheRouter) {
  discovery->SetActive(true);
  InputRouter router;
  // This fixture has no router or mapping of its own. The key reaches the same closing of the top
  // panel as the direct calls above.
  EXPECT_TRUE(router.Handle(Key(SDLK_ESCAPE), HighDensity(), engine.eventSystem(), engine.scene()));
  EXPECT_EQ(closed, (std::vector<std::string>{"DiscoveryPanel"}));
}

TEST(PanelCloserMarks, OnlyMarkedButtonsAreCloseControlsWhateverTheirNames) {
  engine::Engine engine;
  engine.RegisterScene("T", [](engine::Scene& s) {
    GameObject* root = ui::Fill(s.CreateObject("Root"), "Panel");
    for (const char* name : {"Dismiss", "Later", "Round", "CloseButton", "BackButton", "Other"})
      ui::ButtonNode(root, name, "white", "", ui::kCenter, {0, 0}, {10, 10});
    // The icon puts a closing picture on an unmarked button, so that neither picture nor name can
    // pass for the mark.
    ui::ImageNode(root->Find("Other"), "Icon", "icon_close", ui::kCenter, {0, 0}, {5, 5});
    // Three of the six are marked, and none of these has a name that speaks of closing.
    for (const char* name : {"Dismiss", "Later", "Round"}) root->Find(name)->AddComponent<engine::CloseControl>();
  });
  engine.LoadScene("T");
  GameObject* panel = engine.scene().Find("Root/Panel");
  // Each is found while the ones drawn after it are gone; the last three are not marked.
  for (const char* name : {"Round", "Later", "Dismiss"}) {
    // Buttons made later are found first, so the order is Round, Later, Dismiss, the reverse of
    // their creation.
    engine::Button* found = FindCloseButton(*panel);
    ASSERT_NE(found, nullptr) << name;
    EXPECT_EQ(found->gameObject()->name(), name);
    // Hidden so that the next search has to move on to the one made before it.
    found->gameObject()->SetActive(false);
  }
  // CloseButton, BackButton and Other are still active here, yet none is returned.
  EXPECT_EQ(FindCloseButton(*panel), nullptr);
}

}  // namespace
}  // namespace desktop
