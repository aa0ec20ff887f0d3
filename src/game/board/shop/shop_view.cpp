/*
 * Builds the shop's objects in code and wires them to Shop and WatchToGetMinionFromShop. BuildShop
 * creates both components, fills the prices, then builds the shop panel with its list, the success
 * panel and the button that opens the shop. The builders store the finished objects in the
 * components' public references, which the components use at run time to show, hide and fill them.
 * The order matters: the list makes its first items during the build and needs prices, template
 * and content by then. Links to the tutorial, the finger helper and the UI manager are made only
 * if those already exist.
 */
#include "game/board/shop/shop_view.h"

#include <string>
#include <vector>

#include "engine/animator.h"
#include "engine/tween.h"
#include "game/board/grid/minions_manager.h"
#include "game/board/hud/bottom_area_layout.h"
#include "game/board/hud/ui_manager.h"
#include "game/board/shop/minion_item.h"
#include "game/board/shop/shop.h"
#include "game/board/shop/shop_buy_button_press.h"
#include "game/board/shop/watch_to_get_minion_from_shop.h"
#include "game/board/state/game_math.h"
#include "game/board/state/minion_catalogue.h"
#include "game/board/tutorial/finger_helper.h"
#include "game/board/tutorial/tutorial_manager.h"
#include "game/ui/ui_kit.h"

using engine::Color;
using engine::GameObject;

namespace {

constexpr ui::Vec2 kWindowSize{680, 980};
// The list leaves a strip under it for the full-board notice.
constexpr ui::Vec2 kViewportSize{640, 730};
// Measured from the window's centre, the viewport ends at -5 - 365 = -370 and the window at -490,
// which leaves 120 units for the notice strip. Changing either height or this offset changes the
// strip.
constexpr float kViewportY = -5;
// As wide as the viewport, so the list needs no sideways scrolling. A row takes 150 + 12 = 162
// units with its gap, so four whole rows and part of a fifth fit into 730.
constexpr ui::Vec2 kItemSize{640, 150};
constexpr float kItemSpacing = 12;
constexpr Color kLockedPictureTint{0.25f, 0.25f, 0.3f, 1};

// The table has to be filled first, because BasePriceOf would get 0 for each tier from an empty
// one. The loop starts at tier 1, so tier 0 has no price and the entry for tier k lands at k - 1,
// where Shop looks for it.
std::vector<double> BasePrices() {
  GameMath::FillList();
  std::vector<double> prices;
  for (int tier = 1; tier < kTierCount; ++tier) prices.push_back(Shop::BasePriceOf(tier));
  return prices;
}

void RegisterShopClips() {
  // One punch effect serves all three controllers. The first string must match the name given to
  // AddAnimator and the second the trigger passed to SetTrigger; a controller renamed in one place
  // only would lose its effect.
  auto punch = [](GameObject& o) { engine::DOPunchScale(&o, {0.15f, 0.15f}, 0.3f); };
  engine::Animator::RegisterClip("ShopBuyButton", "Start", punch);
  engine::Animator::RegisterClip("ShopMinion", "Start", punch);
  engine::Animator::RegisterClip("ShopSuccessTitle", "Start", punch);
}

engine::Animator* AddAnimator(GameObject* o, const char* controller) {
  auto* animator = o->AddComponent<engine::Animator>();
  animator->controller = controller;
  return animator;
}

engine::Text* LeftText(GameObject* parent, const char* name, ui::Vec2 position, int fontSize, Color color) {
  GameObject* o = ui::Node(parent, name, {0, 0.5f}, position, {230, 50});
  // With the pivot on the left edge, the x position marks where the text begins, whatever the
  // width of its box.
  o->transform().pivot = {0, 0.5f};
  return ui::AddText(o, "", fontSize, color, engine::Text::Alignment::MiddleLeft);
}

// One shop item, locked: a closed box, the cover where the buy button will be, no video offer.
GameObject* BuildItemTemplate(engine::Scene& scene) {
  // Shop::ItemAt copies this template for each list entry. What is set here is therefore the
  // starting state of every item, and UnlockItem later supplies the name, sprite and price of its
  // tier.
  GameObject* itemGO = scene.CreateTemplate("MinionItem");
  itemGO->transform().sizeDelta = kItemSize;
  ui::AddImage(itemGO, "panel_dark", Color{1, 1, 1, 0.9f});
  auto* item = itemGO->AddComponent<MinionItem>();

  GameObject* picture = ui::ImageNode(itemGO, "MinionImage", MinionItem::kUnknownPicture, {0, 0.5f}, {75, 0},
                                      {120, 120}, kLockedPictureTint);
  ui::NoHits(picture);
  // Weapon sprites of different proportions fit the square box without being stretched.
  picture->GetComponent<engine::Image>()->preserveAspect = true;
  AddAnimator(picture, "ShopMinion");
  item->MinionImage = picture->GetComponent<engine::Image>();
  GameObject* badge = ui::ImageNode(itemGO, "TierBadge", "badge_0", {0, 0.5f}, {172, 28}, {48, 34});
  ui::NoHits(badge);
  item->TierBadge = badge->GetComponent<engine::Image>();
  item->TierText = ui::AddText(ui::Fill(badge, "TierText"), "", 22);
  // TierText is a child of the badge, so switching the badge off hides the number as well.
  badge->SetActive(false);
  item->MinionNameText = LeftText(itemGO, "MinionNameText", {204, 28}, 28, Color::White());
  // Stands in for the name until the item is unlocked.
  item->MinionNameText->text = "???";
  item->ProduceCoinsText = LeftText(itemGO, "ProduceCoinsText", {150, -28}, 26, Color::Rgb(255, 214, 64));

  engine::Button* buy = ui::ButtonNode(itemGO, "BuyBtnGO", "button_green", "", {1, 0.5f}, {-75, 0}, {140, 100});
  // A margin inside the button's rim, so the longest price still reads as a label on a button.
  GameObject* priceGO = ui::TextNode(buy->gameObject(), "PriceText", "", ui::kCenter, {0, 4}, {112, 60}, 24);
  item->PriceText = priceGO->GetComponent<engine::Text>();
  buy->onClick.AddListener(item, &MinionItem::OnClick_Buy);
  buy->gameObject()->AddComponent<ShopBuyButtonPress>();
  item->Animator = AddAnimator(buy->gameObject(), "ShopBuyButton");
  item->BuyBtnGO = buy->gameObject();
  // Starts hidden because a new item is locked; LockedBtnGO takes its place.
  buy->gameObject()->SetActive(false);

  // Same anchor, offset and size as the buy button, so that one can replace the other without a
  // visible shift. Change both together.
  GameObject* locked = ui::ImageNode(itemGO, "LockedBtnGO", "button_gray", {1, 0.5f}, {-75, 0}, {140, 100});
  ui::NoHits(ui::ImageNode(locked, "Lock", "icon_lock", ui::kCenter, {0, 0}, {60, 60}));
  item->LockedBtnGO = locked;

  // Sits beside the buy button, not in its place: measured from the right edge it covers -260 to
  // -160 and the buy button -145 to -5, which leaves a gap of 15.
  engine::Button* watch = ui::ButtonNode(itemGO, "WatchBtnGO", "button_blue", "", {1, 0.5f}, {-210, 0}, {100, 100});
  ui::NoHits(ui::ImageNode(watch->gameObject(), "Icon", "icon_video", ui::kCenter, {0, 0}, {64, 64}));
  watch->onClick.AddListener(item, &MinionItem::OnClick_WatchVideo);
  item->WatchBtnGO = watch->gameObject();
  // Hidden until WatchToGetMinionFromShop picks this item for its offer.
  watch->gameObject()->SetActive(false);
  return itemGO;
}

// The scrolling list: a masked viewport and a column of items hanging from its top.
void BuildItemList(SceneRoots& roots, Shop& shop, GameObject* window) {
  GameObject* viewport =
      ui::ImageNode(window, "Viewport", "white", ui::kCenter, {0, kViewportY}, kViewportSize, Color{0, 0, 0, 0.15f});
  viewport->AddComponent<engine::RectMask>();
  auto* scroll = viewport->AddComponent<engine::ScrollRect>();

  // The height starts at 0 because Shop::FitContent sets it from the grid whenever ItemAt runs.
  GameObject* content = ui::Node(viewport, "Content", ui::kTop, {0, 0}, {kViewportSize.x, 0});
  // The pivot at the top edge makes the content grow downwards as items are added, so the first
  // row keeps its place.
  content->transform().pivot = {0.5f, 1};
  auto* grid = content->AddComponent<engine::GridLayoutGroup>();
  grid->cellSize = kItemSize;
  grid->spacing = {0, kItemSpacing};
  grid->paddingTop = kItemSpacing;
  grid->paddingBottom = kItemSpacing;
  // One cell per row turns the grid into a single column.
  grid->constraintCount = 1;
  scroll->content = content;

  shop.ScrollRect = scroll;
  shop.ContentTransform = content;
  // The template and ContentTransform must both be set before the ItemAt call below, which returns
  // nullptr without either. ScrollRect belongs before it too, since FitContent clamps the list
  // through it.
  shop.MinionItemGO = BuildItemTemplate(roots.scene);
  // A new player's list: the first tiers, still covered.
  shop.ItemAt(Shop::kCoveredItemsShown - 1);
}

void BuildShopPanel(SceneRoots& roots, Shop& shop) {
  GameObject* panel = ui::Panel(roots.panels, "ShopHUD", kWindowSize, "WEAPON SHOP");
  // The list, the close button and the notice all hang from this child, so they depend on
  // ui::Panel naming it "Window".
  GameObject* window = panel->Find("Window");
  engine::Button* back = ui::RoundCloseButton(window, {-50, -40}, {80, 80}, "BackButton");
  back->onClick.AddListener(&shop, &Shop::OnClick_Back);

  BuildItemList(roots, shop, window);

  GameObject* full = ui::ImageNode(window, "FullIndicator", "panel_dark", ui::kBottom, {0, 45}, {560, 60},
                                   Color{0.8f, 0.1f, 0.1f, 0.85f});
  ui::NoHits(full);
  ui::AddText(ui::Fill(full, "Text"), "YOUR BOARD IS FULL", 30);
  // Shop::Update switches the notice on and off while the panel is open, following the state of
  // the board.
  full->SetActive(false);

  shop.ShopHUD = panel;
  shop.FullIndicator = full;
}

void BuildSuccessPanel(SceneRoots& roots, WatchToGetMinionFromShop& offer) {
  GameObject* panel = ui::Panel(roots.panels, "WatchToGetMinionSuccessPanel", {600, 700}, "FREE WEAPON");
  GameObject* window = panel->Find("Window");
  // The header is optional: without one TitleAnimator stays null, and GiveFreeWeapon skips the
  // title effect.
  if (GameObject* header = window->Find("Header")) offer.TitleAnimator = AddAnimator(header, "ShopSuccessTitle");
  // A first picture only; GiveFreeWeapon swaps in the sprite of the tier it gives.
  GameObject* picture = ui::ImageNode(window, "MinionImage", "weapon_0", ui::kCenter, {0, 80}, {240, 240});
  ui::NoHits(picture);
  picture->GetComponent<engine::Image>()->preserveAspect = true;
  AddAnimator(picture, "ShopMinion");
  offer.MinionImage = picture->GetComponent<engine::Image>();
  offer.DescriptionText =
      ui::TextNode(window, "DescriptionText", "", ui::kCenter, {0, -110}, {540, 110}, 32)->GetComponent<engine::Text>();
  engine::Button* ok =
      ui::MarkAsClose(ui::ButtonNode(window, "OkButton", "button_green", "OK", ui::kBottom, {0, 80}, {260, 100}, 36));
  // OK merely hides the panel. The crate has been requested before the panel appears, so closing
  // it decides nothing.
  ok->onClick.AddListener(&offer, &WatchToGetMinionFromShop::OnClick_CloseSuccessPanel);
  offer.SuccessPanel = panel;
}

// The bar along the bottom edge that the banner raises; whichever builder comes first makes it.
GameObject* BottomBar(SceneRoots& roots) {
  if (GameObject* bar = roots.hud->Find("BottomElements")) return bar;
  GameObject* bar = ui::Node(roots.hud, "BottomElements", ui::kBottom, {0, 0}, {720, 180});
  // The pivot on the lower edge keeps the bar standing on the bottom of the screen at offset 0.
  bar->transform().pivot = {0.5f, 0};
  return bar;
}

void BuildShopButton(SceneRoots& roots, Shop& shop, WatchToGetMinionFromShop& offer) {
  engine::Button* button =
      ui::ButtonNode(BottomBar(roots), "ShopButton", "button_round", "", {1, 0.5f}, {-85, 0}, {130, 130});
  AddBottomSlot(button->gameObject(), BottomAreaSlot::Side::Right, 0, 130);
  ui::NoHits(ui::ImageNode(button->gameObject(), "Icon", "icon_shop", ui::kCenter, {0, 0}, {90, 90}));
  // A single press opens the shop and also moves the free weapon offer, which is why two
  // components listen to the same button.
  button->onClick.AddListener(&shop, &Shop::OnClick_Shop);
  button->onClick.AddListener(&offer, &WatchToGetMinionFromShop::OnClick_OnShopOpen);
  // Checked once, during the build: a TutorialManager created later would not hear this button.
  if (auto* tutorial = TutorialManager::Instance())
    button->onClick.AddListener(tutorial, &TutorialManager::OnClick_Shop);

  GameObject* exclamation = ui::ImageNode(button->gameObject(), "Exclamation", "circle", ui::kTopRight, {-12, -12},
                                          {40, 40}, Color::Rgb(230, 40, 40));
  ui::NoHits(exclamation);
  ui::AddText(ui::Fill(exclamation, "Text"), "!", 30);
  exclamation->SetActive(false);
  shop.Exclamation = exclamation;
  if (auto* helper = FingerHelper::Instance()) helper->shopButton = button->gameObject();
}

}  // namespace

void BuildShop(SceneRoots& roots) {
  RegisterShopClips();
  auto* shop = roots.scene.CreateObject("Shop", roots.managers)->AddComponent<Shop>();
  auto* offer =
      roots.scene.CreateObject("WatchToGetMinionFromShop", roots.managers)->AddComponent<WatchToGetMinionFromShop>();
  // Must come before BuildShopPanel. With no prices ItemAt refuses every position, and the list
  // would start without its covered items.
  shop->Prices = BasePrices();

  BuildShopPanel(roots, *shop);
  BuildSuccessPanel(roots, *offer);
  BuildShopButton(roots, *shop, *offer);

  // Comes last because both panel references are set by the builders above.
  if (auto* uiManager = UIManager::Instance()) {
    uiManager->allPanels.push_back(shop->ShopHUD);
    uiManager->allPanels.push_back(offer->SuccessPanel);
  }
}
