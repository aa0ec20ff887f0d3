/*
 * Builds the golden finger's objects in code and wires them to one GoldenFinger component: a start
 * panel with a demonstration, an end panel, and the running read-out that carries the tapper.
 * BuildGoldenFinger registers the animator clips, creates the component, then lets the builders
 * fill in the references which the component later switches and triggers. Button clicks go back to
 * the component's OnClick methods. Last comes a spawner, which is handed the box template.
 */
#include "engine/animator.h"
#include "engine/tween.h"
#include "game/board/hud/ui_manager.h"
#include "game/boosters/freebies/freebies_view.h"
#include "game/boosters/freebies/golden_finger.h"
#include "game/boosters/freebies/golden_finger_tapper.h"
#include "game/boosters/freebies/sticky_finger_animations.h"
#include "game/boosters/freebies/sticky_finger_box_button.h"
#include "game/boosters/freebies/sticky_finger_box_spawner.h"
#include "game/ui/ui_kit.h"

using engine::Color;
using engine::GameObject;

namespace {

const Color kGold = Color::Rgb(255, 214, 64);

// Clips are registered by controller name and trigger, so these strings must match the controllers
// given to Animated below and the triggers GoldenFinger fires: "Open" on the window, "Start" on
// the title and icon.
void RegisterClips() {
  auto punch = [](GameObject& o) { engine::DOPunchScale(&o, {0.12f, 0.12f}, 0.35f); };
  engine::Animator::RegisterClip("GoldenFingerPanel", "Open", punch);
  engine::Animator::RegisterClip("GoldenFingerPart", "Start", punch);
  engine::Animator::RegisterClip("StickyFingerDemo", "Start", [](GameObject& o) {
    engine::DOPunchScale(&o, {-0.08f, -0.08f}, 0.12f, 2);
  });
  // Sets the scale back to exactly 1, whatever size a punch has left.
  engine::Animator::RegisterClip("StickyFingerDemo", "Stop", [](GameObject& o) { o.transform().localScale = {1, 1}; });
}

engine::Animator* Animated(GameObject* o, const char* controller) {
  auto* a = o->AddComponent<engine::Animator>();
  a->controller = controller;
  return a;
}

GameObject* Picture(GameObject* parent, const char* name, const char* sprite, ui::Vec2 position, ui::Vec2 size) {
  GameObject* o = ui::ImageNode(parent, name, sprite, ui::kCenter, position, size);
  ui::NoHits(o);
  return o;
}

void BuildDemo(GameObject* window) {
  GameObject* demo = ui::Node(window, "StickyFingerAnimations", ui::kCenter, {0, 40}, {400, 300});
  auto* anim = demo->AddComponent<StickyFingerAnimations>();
  anim->BoxAnimator = Animated(Picture(demo, "Box", "crate", {0, 0}, {180, 180}), "StickyFingerDemo");
  // Created after the box, so the finger lies over it.
  anim->FingerAnimator = Animated(Picture(demo, "Finger", "golden_finger", {70, -60}, {120, 120}), "StickyFingerDemo");
  GameObject* tap = ui::TextNode(demo, "TapGO", "TAP!", ui::kCenter, {-120, 90}, {140, 50}, 36, kGold);
  tap->SetActive(false);
  anim->TapGO = tap;
  anim->TimerText =
      ui::TextNode(demo, "TimerText", "", ui::kCenter, {130, 90}, {100, 50}, 36)->GetComponent<engine::Text>();
  GameObject* bar = Picture(demo, "ClickerBar", "bar_bg", {0, -130}, {300, 26});
  // The fill is 8 units smaller than the bar both ways, 292 by 18 in 300 by 26, which leaves a rim
  // of 4 units; it starts empty.
  auto* fill = Picture(bar, "ClickerImg", "bar_fill", {0, 0}, {292, 18})->GetComponent<engine::Image>();
  fill->fillMethod = engine::Image::FillMethod::Horizontal;
  fill->fillAmount = 0;
  anim->ClickerImg = fill;
}

// Sets the three start animators on the finger and returns the panel, which the caller stores as
// StartPanel. The opening animator sits on the window, so the punch scales the window and not the
// whole panel.
GameObject* StartPanel(SceneRoots& roots, GoldenFinger& finger) {
  GameObject* panel = ui::Panel(roots.panels, "GoldenFingerStartPanel", {620, 760}, "GOLDEN FINGER");
  // The result is used unchecked, so the panel must come with a child named "Window".
  GameObject* window = panel->Find("Window");
  finger.StartPanelAnimator = Animated(window, "GoldenFingerPanel");
  finger.StartTitleAnimator = Animated(
      ui::TextNode(window, "Subtitle", "IT TAPS YOUR CRATES FOR 5 MINUTES", ui::kTop, {0, -120}, {580, 44}, 28),
      "GoldenFingerPart");
  finger.IconStartAnimator =
      Animated(Picture(window, "Icon", "golden_finger", {0, 230}, {110, 110}), "GoldenFingerPart");
  BuildDemo(window);
  engine::Button* tryIt = ui::MarkAsClose(
      ui::ButtonNode(window, "TryForFreeButton", "button_green", "TRY FOR FREE", ui::kBottom, {0, 70}, {340, 96}, 36));
  tryIt->onClick.AddListener(&finger, &GoldenFinger::OnClick_TryForFree);
  return panel;
}

// Built like the start panel, but its button only closes it: the finger is stopped in the same
// call that opens this panel.
GameObject* EndPanel(SceneRoots& roots, GoldenFinger& finger) {
  GameObject* panel = ui::Panel(roots.panels, "GoldenFingerEndPanel", {600, 520}, "GOLDEN FINGER");
  GameObject* window = panel->Find("Window");
  finger.EndPanelAnimator = Animated(window, "GoldenFingerPanel");
  finger.EndTitleAnimator =
      Animated(ui::TextNode(window, "Subtitle", "THE GOLDEN FINGER HAS ENDED", ui::kCenter, {0, -20}, {560, 50}, 32),
               "GoldenFingerPart");
  finger.IconEndAnimator = Animated(Picture(window, "Icon", "golden_finger", {0, 100}, {140, 140}), "GoldenFingerPart");
  engine::Button* ok =
      ui::MarkAsClose(ui::ButtonNode(window, "OkButton", "button_green", "OK", ui::kBottom, {0, 60}, {240, 90}, 36));
  ok->onClick.AddListener(&finger, &GoldenFinger::OnClick_CloseEndPanel);
  return panel;
}

// The running finger's read-out under the settings button: the hand, its time left and END.
void BuildRunning(SceneRoots& roots, GoldenFinger& finger) {
  GameObject* pill = ui::ImageNode(roots.hud, "GoldenFingerRunning", "bar_bg", ui::kTopRight, {-100, -214}, {196, 46},
                                   Color{0, 0, 0, 0.6f});
  // The pill is decoration, so NoHits keeps it from catching taps; END, added below, is left to
  // take them.
  ui::NoHits(pill);
  Picture(pill, "Icon", "golden_finger", {-74, 0}, {44, 44});
  engine::Text* text =
      ui::TextNode(pill, "TimerText", "", ui::kCenter, {-12, 0}, {80, 40}, 24, kGold)->GetComponent<engine::Text>();
  finger.TimerText = text;
  engine::Button* end = ui::ButtonNode(pill, "EndButton", "button_red", "END", ui::kCenter, {62, 0}, {64, 36}, 18);
  end->onClick.AddListener(&finger, &GoldenFinger::OnClick_EndGoldenFinger);
  // This one reference switches the whole read-out: the icon, time, END and hand are children of
  // the pill and go on and off with it.
  finger.GoldenFingerOnClicker = pill;
  // The tapper lives on the read-out, so it taps exactly while the finger is shown.
  auto* tapper = pill->AddComponent<StickyFinger::GoldenFingerTapper>();
  tapper->fingerImage = Picture(pill, "GoldenFingerHand", "golden_finger", {-74, 0}, {70, 70});
  tapper->fingerImage->SetActive(false);
}

// Clones carry the template's name with "(Clone)" added, and golden_finger.cpp searches for
// "StickyFingerBox(Clone)" to remove a tapped box; a new name here needs the same change there.
GameObject* BoxTemplate(engine::Scene& scene) {
  GameObject* t = scene.CreateTemplate("StickyFingerBox");
  t->transform().sizeDelta = {130, 130};
  ui::AddImage(t, "sticky_finger_box");
  auto* button = t->AddComponent<StickyFinger::BoxButton>();
  t->AddComponent<engine::Button>()->onClick.AddListener(button, &StickyFinger::BoxButton::OnClick_Box);
  return t;
}

}  // namespace

void BuildGoldenFinger(SceneRoots& roots) {
  RegisterClips();
  GameObject* holder = roots.scene.CreateObject("GoldenFinger", roots.managers);
  auto* finger = holder->AddComponent<GoldenFinger>();
  finger->StartPanel = StartPanel(roots, *finger);
  finger->EndPanel = EndPanel(roots, *finger);
  // The panels are listed only if a UIManager exists by now, so it has to be built earlier.
  if (auto* uiManager = UIManager::Instance()) {
    uiManager->allPanels.push_back(finger->StartPanel);
    uiManager->allPanels.push_back(finger->EndPanel);
  }
  BuildRunning(roots, *finger);
  // Hidden until ShowRunning(true), which follows an accepted offer or a restored finger.
  finger->GoldenFingerOnClicker->SetActive(false);
  auto* spawner =
      roots.scene.CreateObject("StickyFingerBoxSpawner", roots.managers)->AddComponent<StickyFinger::BoxSpawner>();
  spawner->BoxPrefab = BoxTemplate(roots.scene);
}
