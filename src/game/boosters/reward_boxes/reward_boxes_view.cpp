/*
 * Builds the gift, mystery and coins boxes in code: their manager components, the templates for
 * the boxes on the board, the shop entry and the panels. BuildRewardBoxes registers the animation
 * clips, creates the three components under the managers root, gives each its box template, and
 * then passes each to a builder that creates the widgets and stores them in the component's
 * fields. Button listeners lead back into those same components, which from then on control what
 * is shown.
 */
#include "game/boosters/reward_boxes/reward_boxes_view.h"

#include "engine/animator.h"
#include "engine/tween.h"
#include "game/board/grid/crate.h"
#include "game/board/hud/ui_manager.h"
#include "game/boosters/reward_boxes/coins_box.h"
#include "game/boosters/reward_boxes/coins_box_crate.h"
#include "game/boosters/reward_boxes/gift_box.h"
#include "game/boosters/reward_boxes/mystery_box.h"
#include "game/boosters/reward_boxes/mystery_box_crate.h"
#include "game/ui/find_in_tree.h"
#include "game/ui/ui_kit.h"

using engine::Color;
using engine::GameObject;

namespace {

constexpr ui::Vec2 kBoxSize{450, 450};
const Color kGold = Color::Rgb(255, 214, 64);

// Clips are keyed by controller name and trigger, so these strings must match the names given to
// AddAnimator and the triggers the box components set. Open and Start share one punch; Close
// shrinks the window to 0.9 in 0.3 s and leaves hiding the panel to the component.
void RegisterClips() {
  auto punch = [](GameObject& o) { engine::DOPunchScale(&o, {0.1f, 0.1f}, 0.3f); };
  engine::Animator::RegisterClip("RewardBoxPanel", "Open", punch);
  engine::Animator::RegisterClip("RewardBoxPanel", "Close", [](GameObject& o) { engine::DOScale(&o, 0.9f, 0.3f); });
  engine::Animator::RegisterClip("RewardBoxTitle", "Start", punch);
}

engine::Animator* AddAnimator(GameObject* o, const char* controller) {
  auto* animator = o->AddComponent<engine::Animator>();
  animator->controller = controller;
  return animator;
}

// One builder serves Crate, MysteryBoxCrate and CoinsBoxCrate: the type parameter needs an
// OnClick_Unbox method, which becomes the click handler, so a type without one does not compile.
template <class BoxComponent>
GameObject* BoxTemplate(engine::Scene& scene, const char* name, const char* sprite) {
  GameObject* t = scene.CreateTemplate(name);
  t->transform().sizeDelta = kBoxSize;
  ui::AddImage(t, sprite);
  auto* box = t->AddComponent<BoxComponent>();
  t->AddComponent<engine::Button>()->onClick.AddListener(box, &BoxComponent::OnClick_Unbox);
  return t;
}

engine::Image* Picture(GameObject* parent, const char* name, ui::Vec2 position, ui::Vec2 size, const char* sprite) {
  auto* image = ui::ImageNode(parent, name, sprite, ui::kCenter, position, size)->GetComponent<engine::Image>();
  ui::NoHits(image);
  image->preserveAspect = true;
  return image;
}

void BuildGiftEntry(SceneRoots& roots, GiftBox& gift) {
  GameObject* shopPanel = FindInTree(roots.panels, "ShopHUD");
  GameObject* window = shopPanel ? shopPanel->Find("Window") : nullptr;
  // Without the shop window nothing below is built, the success panel included; the gift's widget
  // references then stay empty, which GiftBox checks before using them.
  if (window == nullptr) return;
  GameObject* entry = ui::Node(window, "GiftEntry", ui::kTopLeft, {60, -40}, {96, 96});
  // Starts dark gray; ShowGiftFace turns it white.
  gift.GiftImg =
      ui::ImageNode(entry, "GiftImg", "icon_gift", ui::kCenter, {0, 0}, {84, 84}, Color{0.3f, 0.3f, 0.35f, 1});
  ui::NoHits(gift.GiftImg.get());
  gift.UnlockAtLevelTextGO = ui::TextNode(entry, "UnlockAtLevelText", "LOCKED", ui::kBottom, {0, -14}, {140, 30}, 20);
  engine::Button* button = ui::ButtonNode(entry, "GiftButton", "white", "", ui::kCenter, {0, 0}, {96, 96});
  // Alpha 0 leaves the button invisible over the icon while its 96 by 96 area still takes clicks.
  button->GetComponent<engine::Image>()->color = Color{1, 1, 1, 0};
  button->onClick.AddListener(&gift, &GiftBox::OnClick_GetGift);
  gift.ButtonGO = button->gameObject();
  // The green and gray labels occupy the same spot; ShowGiftFace shows one and hides the other.
  gift.ButtonFreeGO = ui::ImageNode(button->gameObject(), "Free", "button_green", ui::kBottom, {0, -8}, {96, 34});
  ui::AddText(ui::Fill(gift.ButtonFreeGO.get(), "Text"), "FREE!", 22);
  gift.ButtonTimerGO = ui::ImageNode(button->gameObject(), "Timer", "button_gray", ui::kBottom, {0, -8}, {96, 34});
  gift.TimerText = ui::AddText(ui::Fill(gift.ButtonTimerGO.get(), "TimerText"), "", 22);
  // Both labels and the button start hidden, so the locked text over the dark icon is what shows
  // until GiftBox first calls ShowGiftFace.
  gift.ButtonFreeGO->SetActive(false);
  gift.ButtonTimerGO->SetActive(false);
  button->gameObject()->SetActive(false);

  // Each press of the shop button rechecks tier and timer, so the entry is up to date when the
  // shop opens.
  if (GameObject* shopButton = FindInTree(roots.hud, "ShopButton"))
    if (auto* b = shopButton->GetComponent<engine::Button>()) b->onClick.AddListener(&gift, &GiftBox::OnShopOpen);

  GameObject* success = ui::Panel(roots.panels, "GiftSuccessPanel", {560, 520}, "A GIFT!");
  GameObject* successWindow = success->Find("Window");
  Picture(successWindow, "GiftImage", {0, 40}, {200, 200}, "box_gift");
  ui::TextNode(successWindow, "Description", "Your gift is on the board. Tap it to open it!", ui::kCenter, {0, -110},
               {480, 80}, 28);
  engine::Button* ok = ui::MarkAsClose(
      ui::ButtonNode(successWindow, "OkButton", "button_green", "OK", ui::kBottom, {0, 70}, {240, 90}, 34));
  ok->onClick.AddListener(&gift, &GiftBox::OnClick_CloseSuccessPanel);
  gift.SuccessGiftPanel = success;
  // The UI manager has to exist by now; otherwise the panel stays out of its list.
  if (auto* uiManager = UIManager::Instance()) uiManager->allPanels.push_back(success);
}

void BuildMysteryPanel(SceneRoots& roots, MysteryBox& mystery) {
  GameObject* panel = ui::Panel(roots.panels, "MysteryBoxPanel", {600, 800}, "MYSTERY BOX");
  GameObject* window = panel->Find("Window");
  mystery.PanelGO = panel;
  mystery.PanelAnimator = AddAnimator(window, "RewardBoxPanel");
  // If the header has no title, its text and animator stay unset; ShowRewardPanel checks both
  // before using them.
  if (GameObject* title = window->Find("Header/Title")) {
    mystery.TitleText = title->GetComponent<engine::Text>();
    mystery.TitleAnimator = AddAnimator(title, "RewardBoxTitle");
  }
  // This sprite and the empty name below are replaced by ShowTier once a tier has been drawn.
  mystery.MinionImg = Picture(window, "MinionImg", {0, 120}, {240, 240}, "weapon_0");
  mystery.MinionNameText = ui::TextNode(window, "MinionNameText", "", ui::kCenter, {0, -30}, {520, 50}, 34, kGold)
                               ->GetComponent<engine::Text>();
  mystery.WatchAdTextGO =
      ui::TextNode(window, "WatchAdText", "Watch a video to upgrade it!", ui::kCenter, {0, -90}, {520, 44}, 28);
  engine::Button* upgrade =
      ui::ButtonNode(window, "UpgradeButton", "button_blue", "UPGRADE", ui::kCenter, {0, -170}, {300, 96}, 34);
  ui::NoHits(ui::ImageNode(upgrade->gameObject(), "Icon", "icon_video", {0, 0.5f}, {40, 0}, {56, 56}));
  upgrade->onClick.AddListener(&mystery, &MysteryBox::OnClick_Upgrade);
  mystery.UpgradeButtonGO = upgrade->gameObject();
  // Takes the place of the upgrade button and the video text, which ShowUpgraded hides when it
  // shows this one.
  mystery.UpgradedSuccesfulGO =
      ui::TextNode(window, "UpgradedSuccesful", "BEST WEAPON REACHED!", ui::kCenter, {0, -130}, {520, 50}, 32, kGold);
  mystery.UpgradedSuccesfulGO->SetActive(false);
  engine::Button* close = ui::MarkAsClose(
      ui::ButtonNode(window, "CloseButton", "button_green", "COLLECT", ui::kBottom, {0, 70}, {280, 96}, 34));
  close->onClick.AddListener(&mystery, &MysteryBox::OnClick_Close);
  mystery.CloseButtonGO = close->gameObject();
  if (auto* uiManager = UIManager::Instance()) uiManager->allPanels.push_back(panel);
}

void BuildCoinsPanel(SceneRoots& roots, CoinsBox& coins) {
  GameObject* panel = ui::Panel(roots.panels, "CoinsBoxPanel", {600, 620}, "COINS BOX");
  GameObject* window = panel->Find("Window");
  coins.PanelGO = panel;
  coins.PanelAnimator = AddAnimator(window, "RewardBoxPanel");
  Picture(window, "CoinsImage", {0, 130}, {170, 170}, "box_coins");
  coins.CoinsAmountText =
      ui::TextNode(window, "CoinsAmountText", "", ui::kCenter, {0, -20}, {540, 130}, 30)->GetComponent<engine::Text>();
  // Watch and close sit side by side: their positions are 280 apart and each is 240 wide, which
  // leaves a gap of 40.
  engine::Button* watch =
      ui::ButtonNode(window, "WatchButton", "button_blue", "x3", ui::kBottom, {-140, 75}, {240, 96}, 36);
  ui::NoHits(ui::ImageNode(watch->gameObject(), "Icon", "icon_video", {0, 0.5f}, {40, 0}, {56, 56}));
  watch->onClick.AddListener(&coins, &CoinsBox::OnClick_Watch);
  coins.WatchButtonGO = watch->gameObject();
  engine::Button* close = ui::MarkAsClose(
      ui::ButtonNode(window, "CloseButton", "button_green", "OK", ui::kBottom, {140, 75}, {240, 96}, 36));
  close->onClick.AddListener(&coins, &CoinsBox::OnClick_Close);
  coins.CloseButton = close->gameObject();
  if (auto* uiManager = UIManager::Instance()) uiManager->allPanels.push_back(panel);
}

}  // namespace

void BuildRewardBoxes(SceneRoots& roots) {
  RegisterClips();
  auto* gift = roots.scene.CreateObject("GiftBox", roots.managers)->AddComponent<GiftBox>();
  auto* mystery = roots.scene.CreateObject("MysteryBox", roots.managers)->AddComponent<MysteryBox>();
  auto* coins = roots.scene.CreateObject("CoinsBox", roots.managers)->AddComponent<CoinsBox>();
  // The gift uses an ordinary Crate, whose MinionIndex DropGift fills in; the other two have crate
  // types of their own that open a panel.
  gift->GiftPrefab = BoxTemplate<Crate>(roots.scene, "GiftCrate", "box_gift");
  mystery->MystebyBoxPrefab = BoxTemplate<MysteryBoxCrate>(roots.scene, "MysteryBoxCrate", "box_mystery");
  coins->CoinsBoxPrefab = BoxTemplate<CoinsBoxCrate>(roots.scene, "CoinsBoxCrate", "box_coins");
  BuildGiftEntry(roots, *gift);
  BuildMysteryPanel(roots, *mystery);
  BuildCoinsPanel(roots, *coins);
}
