/*
 * Builds the tutorial's objects in code and connects them to the components that run them.
 * BuildTutorial registers the animation clips, creates the TutorialManager and fills its
 * references through the helpers, which also add the animated panel and the idle finger hint.
 * Pictures, flashes, speech plates and fingers start inactive and are switched on later by their
 * owners. Object positions, clip targets and clip lengths depend on each other and on the waits in
 * TutorialAnimationPanel, so they have to change together.
 */
#include "game/board/tutorial/tutorial_view.h"

#include <string>

#include "engine/animator.h"
#include "engine/tween.h"
#include "game/board/hud/ui_manager.h"
#include "game/board/tutorial/finger_helper.h"
#include "game/board/tutorial/tutorial_animation_panel.h"
#include "game/board/tutorial/tutorial_manager.h"
#include "game/ui/ui_kit.h"

using engine::Color;
using engine::GameObject;

namespace {

// Controller names link RegisterClip to the animators created below, and the clip names must match
// the triggers that TutorialAnimationPanel sets.
constexpr const char* kPanelController = "TutorialPanel";
constexpr const char* kPictureController = "TutorialPanelMinion";
// Matches the waits in the panel's coroutine: 0.25 + 0.25 s before a pair is hidden and 0.5 s
// before Minion4 appears. A longer move would be cut off.
constexpr float kPictureMove = 0.5f;
// Left and right mirror each other around x = 0, so both pictures of a pair travel 150 and meet at
// the same moment, exactly where the middle position puts the flash and the merged weapon.
constexpr ui::Vec2 kUpperLeft{-150, 150};
constexpr ui::Vec2 kUpperRight{150, 150};
constexpr ui::Vec2 kUpperMiddle{0, 150};
constexpr ui::Vec2 kLowerLeft{-150, -60};
constexpr ui::Vec2 kLowerRight{150, -60};
constexpr ui::Vec2 kLowerMiddle{0, -60};

void RegisterTutorialClips() {
  engine::Animator::RegisterClip(kPanelController, "Open", [](GameObject& o) {
    // The start scale is set explicitly because the closing clip leaves the window at scale 0.
    o.transform().localScale = {0.6f, 0.6f};
    engine::DOScale(&o, 1.f, 0.3f)->SetEase(engine::Ease::OutBack);
  });
  engine::Animator::RegisterClip(kPanelController, "Close",
                                 [](GameObject& o) { engine::DOScale(&o, 0.f, 0.4f)->SetEase(engine::Ease::InBack); });
  // The pictures meet in the middle of their row, or the merged one moves down to the next row.
  auto toMiddle = [](GameObject& o) { engine::DOAnchorPos(&o, {0, o.transform().anchoredPosition.y}, kPictureMove); };
  // Both triggers share one clip, since heading for x = 0 suits either side. The height is read
  // when the clip fires, so it works in both rows: Minion3 at (-150, -60) goes to (0, -60).
  engine::Animator::RegisterClip(kPictureController, "MoveRight", toMiddle);
  engine::Animator::RegisterClip(kPictureController, "MoveLeft", toMiddle);
  // Takes Minion3 from the upper middle, where it appeared, to the lower left, level with Minion4
  // on the lower right.
  engine::Animator::RegisterClip(kPictureController, "MoveLeftBottom",
                                 [](GameObject& o) { engine::DOAnchorPos(&o, kLowerLeft, kPictureMove); });
}

// A speech plate over everything, even an open shop; it lets touches through to what lies below.
GameObject* Message(SceneRoots& roots, const char* name, const std::string& text, ui::Vec2 anchor, float y) {
  GameObject* plate =
      ui::ImageNode(roots.overlay, name, "panel_dark", anchor, {0, y}, {640, 120}, Color{0, 0, 0, 0.7f});
  ui::NoHits(plate);
  ui::AddText(ui::Fill(plate, "Text"), text, 34);
  plate->SetActive(false);
  return plate;
}

GameObject* Welcome(SceneRoots& roots, TutorialManager& tutorial) {
  GameObject* welcome = ui::Panel(roots.hud, "Welcome", {620, 520}, "WELCOME!");
  // The content goes into the panel's child named "Window", which ui::Panel has to provide under
  // that name.
  GameObject* window = welcome->Find("Window");
  ui::TextNode(window, "Text", "Merge identical weapons\nto build the mightiest armory!", ui::kCenter, {0, 40},
               {560, 180}, 34);
  engine::Button* next =
      ui::ButtonNode(window, "NextButton", "button_green", "NEXT", ui::kBottom, {0, 80}, {260, 100}, 38);
  // The same method runs when the welcome times out, so a tap and a wait lead to the same state.
  next->onClick.AddListener(&tutorial, &TutorialManager::OnClick_Next);
  return welcome;
}

GameObject* Picture(GameObject* window, const char* name, const char* sprite, ui::Vec2 position) {
  GameObject* o = ui::ImageNode(window, name, sprite, ui::kCenter, position, {170, 170});
  ui::NoHits(o);
  o->GetComponent<engine::Image>()->preserveAspect = true;
  // Each picture has its own animator, so a trigger moves that picture alone.
  o->AddComponent<engine::Animator>()->controller = kPictureController;
  o->SetActive(false);
  return o;
}

// The weapon the merges end with, on rays as a discovery is, so the panel ends on it.
GameObject* Result(GameObject* window, const char* name, const char* sprite, ui::Vec2 position) {
  // An empty parent holds the rays and the weapon, so switching one object shows or hides both. It
  // has no animator because the final weapon does not move.
  GameObject* result = ui::Node(window, name, ui::kCenter, position, {240, 240});
  GameObject* rays = ui::ImageNode(result, "Rays", "rays", ui::kCenter, {0, 0}, {240, 240}, Color{1, 0.9f, 0.4f, 0.8f});
  rays->GetComponent<engine::Image>()->raycastTarget = false;
  GameObject* weapon = ui::ImageNode(result, "Weapon", sprite, ui::kCenter, {0, 0}, {190, 190});
  weapon->GetComponent<engine::Image>()->raycastTarget = false;
  weapon->GetComponent<engine::Image>()->preserveAspect = true;
  result->SetActive(false);
  return result;
}

GameObject* Flash(GameObject* window, const char* name, ui::Vec2 position) {
  // Larger than the 170-unit pictures, so the flash spreads past their edges where they meet.
  GameObject* o = ui::ImageNode(window, name, "flash", ui::kCenter, position, {220, 220});
  ui::NoHits(o);
  o->SetActive(false);
  return o;
}

void BuildAnimationPanel(SceneRoots& roots, TutorialManager& tutorial) {
  // Sits on the manager's object, where OnMinionsMerged looks for it, and not on the backdrop,
  // which is switched off while the panel is closed.
  auto* panel = tutorial.gameObject()->AddComponent<TutorialAnimationPanel>();
  GameObject* backdrop = ui::Panel(roots.panels, "TutorialAnimationPanel", {640, 820}, "MERGE!");
  GameObject* window = backdrop->Find("Window");
  // The whole backdrop is shown and hidden, while the animator on the window scales just the
  // window.
  panel->AnimationPanel = backdrop;
  auto* animator = window->AddComponent<engine::Animator>();
  animator->controller = kPanelController;
  panel->PanelAnimator = animator;

  // The board's cells where the pictures land, there from the moment the panel opens.
  // Faint, so that the weapons on them and the merged ones between them stand out.
  for (const ui::Vec2 at : {kUpperLeft, kUpperRight, kLowerLeft, kLowerRight})
    ui::NoHits(ui::ImageNode(window, "Slot", "cell", ui::kCenter, at, {180, 180}, Color{1, 1, 1, 0.45f}));
  panel->Minion1 = Picture(window, "Minion1", "weapon_0", kUpperLeft);
  panel->Minion2 = Picture(window, "Minion2", "weapon_0", kUpperRight);
  panel->Fusion1 = Flash(window, "Fusion1", kUpperMiddle);
  panel->Minion3 = Picture(window, "Minion3", "weapon_1", kUpperMiddle);
  panel->Minion4 = Picture(window, "Minion4", "weapon_1", kLowerRight);
  panel->Fusion2 = Flash(window, "Fusion2", kLowerMiddle);
  panel->Minion5 = Result(window, "Minion5", "weapon_2", kLowerMiddle);

  GameObject* text = ui::TextNode(window, "TextGO", "Merge again and again\nto discover new weapons!", ui::kBottom,
                                  {0, 200}, {580, 100}, 32);
  text->SetActive(false);
  panel->TextGO = text;
  engine::Button* next =
      ui::ButtonNode(window, "NextButton", "button_green", "NEXT", ui::kBottom, {0, 90}, {260, 100}, 38);
  next->onClick.AddListener(panel, &TutorialAnimationPanel::OnClick_Next);
  // Stays hidden until the display routine has shown the last merge, so the sequence cannot be cut
  // short by a tap.
  next->gameObject()->SetActive(false);
  panel->NextButton = next->gameObject();

  // Adds the panel to the UIManager's list, which needs the UIManager to exist before the tutorial
  // is built.
  if (auto* uiManager = UIManager::Instance()) uiManager->allPanels.emplace_back(backdrop);
}

void BuildMessages(SceneRoots& roots, TutorialManager& tutorial) {
  // The slots follow the numbers given to ShowMessage, not the step numbers: message 5 is shown on
  // entering step 7. Slot 1 stays empty.
  tutorial.stepsGO[0] = Welcome(roots, tutorial);
  tutorial.stepsGO[2] = Message(roots, "Step2", "Weapons of the same level\ncan be merged!", ui::kTop, -130);
  tutorial.stepsGO[3] = Message(roots, "Step3", "Drag a weapon onto\nthe identical one!", ui::kTop, -130);
  tutorial.stepsGO[4] = Message(roots, "Step4", "A new weapon drops\nevery time the bar fills!", ui::kTop, -130);
  // Above the shop button.
  tutorial.stepsGO[5] = Message(roots, "Step5", "You have coins now.\nOpen the shop!", ui::kBottom, 320);
  // Above the open shop's window, where no banner comes.
  tutorial.stepsGO[6] = Message(roots, "Step6", "Use your coins\nto buy a weapon!", ui::kTop, -72);
}

GameObject* Finger(GameObject* parent, const char* name) {
  GameObject* finger = ui::ImageNode(parent, name, "finger", ui::kBottomLeft, {0, 0}, {110, 110});
  // The finger lies over the weapons it points at and must not catch the drag it demonstrates.
  ui::NoHits(finger);
  finger->SetActive(false);
  return finger;
}

// The idle hint points at a pair to merge, or at the shop; below every panel.
void BuildFingerHelper(SceneRoots& roots) {
  auto* helper = roots.scene.CreateObject("FingerHelper", roots.managers)->AddComponent<FingerHelper>();
  GameObject* finger = ui::ImageNode(roots.hud, "FingerHelperFinger", "finger", ui::kCenter, {60, 40}, {110, 110});
  ui::NoHits(finger);
  finger->SetActive(false);
  helper->FingerGO = finger;
}

}  // namespace

void BuildTutorial(SceneRoots& roots) {
  RegisterTutorialClips();
  auto* tutorial = roots.scene.CreateObject("TutorialManager", roots.managers)->AddComponent<TutorialManager>();
  BuildMessages(roots, *tutorial);
  tutorial->MergeFinger = Finger(roots.overlay, "MergeFinger");
  // Found by name, so the top bar has to be in the HUD before the tutorial is built.
  tutorial->TopUI = roots.hud->Find("TopBar");
  BuildAnimationPanel(roots, *tutorial);
  BuildFingerHelper(roots);
}
