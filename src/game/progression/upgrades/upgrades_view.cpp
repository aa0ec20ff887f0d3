/*
 * Builds the upgrades interface in code: the upgrade objects, the two-tab panel with a row for
 * each, the video offer, the reward window, the HUD button and, for the simplified version, three
 * level buttons. BuildUpgrades runs the steps and passes a Built struct through most of them.
 * Their order matters: the manager comes first, then the upgrades in slot order, then the rows
 * that look them up, and last the level buttons that reuse those rows. Behaviour lives in the
 * components; here they are created, wired together and given their starting state.
 */
#include "game/progression/upgrades/upgrades_view.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/animator.h"
#include "engine/tween.h"
#include "game/board/grid/clicker.h"
#include "game/board/hud/bottom_area_layout.h"
#include "game/board/hud/reward_effect_view.h"
#include "game/board/hud/ui_manager.h"
#include "game/config/simple_version.h"
#include "game/progression/upgrades/better_weapon_display_icon.h"
#include "game/progression/upgrades/buying_factor.h"
#include "game/progression/upgrades/click_on_hold.h"
#include "game/progression/upgrades/coin_upgrades.h"
#include "game/progression/upgrades/gem_upgrades.h"
#include "game/progression/upgrades/offline_production_current_percents.h"
#include "game/progression/upgrades/super_upgrade.h"
#include "game/progression/upgrades/switcher_ui.h"
#include "game/progression/upgrades/upgrade_economy.h"
#include "game/progression/upgrades/upgrade_for_video_if_not_enough_coins.h"
#include "game/progression/upgrades/upgrade_ui_item.h"
#include "game/progression/upgrades/upgrade_weapons_finger_helper.h"
#include "game/progression/upgrades/upgrades_for_ads.h"
#include "game/progression/upgrades/upgrades_manager.h"
#include "game/ui/ui_kit.h"

using engine::Color;
using engine::GameObject;

namespace {

// Between the banner (80 high) and the counters (from 1160 up), so neither hides a part of it.
constexpr ui::Vec2 kWindowSize{690, 1070};
// Centred on a screen 1280 high, the window covers 640 - 20 - 535 = 85 up to 1155, which clears
// both limits by 5.
constexpr float kWindowY = -20;
constexpr float kRowWidth = 650;
constexpr float kRowGap = 6;
constexpr float kMostRowStep = 128;
// The tabs are centred at -128 and 76 high, so they end at -166, 4 above the first row.
constexpr float kFirstRowTop = -170;  // under the tabs
// The switch buttons reach 52 + 40 = 92 from the bottom edge, 8 below this limit.
constexpr float kRowsBottom = 100;    // above the x1 / MAX switch
constexpr ui::Vec2 kCoinCounter{175, 1220};
constexpr ui::Vec2 kScreenCentre{360, 640};
constexpr Color kGold = Color::Rgb(255, 214, 64);

// Working state handed from one build step to the next. Only rowStep and manager have values at
// the start; BuildPanel fills in the rest, so helper, window and the two views are null until it
// has run.
struct Built {
  float rowStep;  // the longer list of the two tabs fits the window
  UpgradesManager* manager;
  ClickOnHoldHelper* helper;
  GameObject* window;
  GameObject* coinsView;
  GameObject* gemsView;
};

// Anchor and pivot both sit at the middle of the left edge, so position.x is where the text
// begins. At 118 it starts 10 to the right of the row's icon, which ends at 62 + 46 = 108.
engine::Text* LeftText(GameObject* parent, const char* name, ui::Vec2 position, ui::Vec2 size, int fontSize,
                       Color color = Color::White()) {
  GameObject* o = ui::Node(parent, name, {0, 0.5f}, position, size);
  o->transform().pivot = {0, 0.5f};
  return ui::AddText(o, "", fontSize, color, engine::Text::Alignment::MiddleLeft);
}

using ui::NoHits;

// The string "UpgradeAppear" is the only link between this clip and the animators created below,
// so a rename has to reach all of them.
void RegisterClips() {
  auto punch = [](GameObject& o) { engine::DOPunchScale(&o, {0.2f, 0.2f}, 0.35f); };
  engine::Animator::RegisterClip("UpgradeAppear", "Appear", punch);
}

engine::Animator* AddAnimator(GameObject* o, const char* controller) {
  auto* animator = o->AddComponent<engine::Animator>();
  animator->controller = controller;
  return animator;
}

// Every upgrade on an object of its own, in list order.
template <class T>
T* AddUpgrade(SceneRoots& roots, GameObject* parent, UpgradeSlot slot) {
  const UpgradeEconomyRow& row = UpgradeEconomy()[Index(slot)];
  auto* u = roots.scene.CreateObject(row.Name, parent)->AddComponent<T>();
  u->Name = row.Name;
  u->Description = row.Description;
  u->Icon = row.Icon;
  u->BasePrice = row.BasePrice;
  u->PriceMultiplier = row.PriceMultiplier;
  u->MaxLevel = row.MaxLevel;
  u->Currency = row.Currency;
  // The slot plays no part here: an upgrade's position is simply the number added before it. It
  // equals the slot only while the calls follow the order of UpgradeSlot, and each lookup through
  // At depends on that. The manager is used unchecked, so it must already exist.
  UpgradesManager::Instance()->Upgrades.emplace_back(u);
  return u;
}

void AddAllUpgrades(SceneRoots& roots, GameObject* parent) {
  AddUpgrade<Upgrades::FasterBoxes>(roots, parent, UpgradeSlot::FasterBoxes);
  AddUpgrade<Upgrades::BetterBoxes>(roots, parent, UpgradeSlot::BetterBoxes);
  AddUpgrade<Upgrades::For_Coins::MoreGems>(roots, parent, UpgradeSlot::MergeGems);
  AddUpgrade<Upgrades::DoubledBoxes>(roots, parent, UpgradeSlot::DoubledBoxes);
  AddUpgrade<Upgrades::ExtraTierBox>(roots, parent, UpgradeSlot::ExtraTierBox);
  AddUpgrade<Upgrades::For_Coins::OfflineProduction>(roots, parent, UpgradeSlot::CoinsOffline);
  AddUpgrade<Upgrades::For_Gems::MoreGems>(roots, parent, UpgradeSlot::DropGems);
  AddUpgrade<Upgrades::For_Gems::BetterBoost>(roots, parent, UpgradeSlot::BetterBoost);
  AddUpgrade<Upgrades::For_Gems::MoreGold>(roots, parent, UpgradeSlot::MoreGold);
  AddUpgrade<Upgrades::For_Gems::OfflineProduction>(roots, parent, UpgradeSlot::GemsOffline);
  AddUpgrade<Upgrades::For_Gems::MoreStorms>(roots, parent, UpgradeSlot::MoreStorms);
  // Profit goes last, so leaving it out of the regular version shifts no other position, and a
  // lookup of its slot gives null.
  if (roots.simple) AddUpgrade<Upgrades::For_Coins::Profit>(roots, parent, UpgradeSlot::Profit);
}

GameObject* XCoinMarkerTemplate(SceneRoots& roots) {
  GameObject* marker = roots.scene.CreateTemplate("XCoinMarker");
  marker->transform().sizeDelta = {70, 70};
  ui::AddImage(marker, "xcoin", Color::White(), false);
  ui::AddText(ui::Node(marker, "Text", ui::kTop, {0, 20}, {80, 44}), "1", 34, kGold);
  return marker;
}

// One template serves both X-coin upgrades. Only the merge one is given a counter, and that stays
// unset when there is no UIManager at this point.
void WireMarkers(SceneRoots& roots) {
  GameObject* marker = XCoinMarkerTemplate(roots);
  const UIManager* uiManager = UIManager::Instance();
  if (auto* merges = UpgradesManager::At<Upgrades::For_Coins::MoreGems>(UpgradeSlot::MergeGems)) {
    merges->marker.markerTemplate = marker;
    if (uiManager) merges->marker.counter = uiManager->TotalGemsGO;
  }
  if (auto* drops = UpgradesManager::At<Upgrades::For_Gems::MoreGems>(UpgradeSlot::DropGems))
    drops->marker.markerTemplate = marker;
}

GameObject* PlusOneTemplate(SceneRoots& roots) {
  GameObject* plus = roots.scene.CreateTemplate("PlusOne");
  plus->transform().sizeDelta = {90, 60};
  ui::AddImage(plus, "button_green", Color::White(), false);
  ui::AddText(ui::Fill(plus, "Text"), "+1", 36);
  return plus;
}

GameObject* Exclamation(GameObject* parent, ui::Vec2 position) {
  GameObject* mark =
      ui::ImageNode(parent, "Exclamation", "circle", ui::kTopRight, position, {40, 40}, Color::Rgb(230, 40, 40));
  NoHits(mark);
  ui::AddText(ui::Fill(mark, "Text"), "!", 30);
  // Starts hidden because UpgradesManager decides when it shows; its first check is scheduled 2
  // seconds after Start.
  mark->SetActive(false);
  return mark;
}

// A buy button that buys on release and repeats while held.
ClickOnHold* AddHold(GameObject* button, UpgradeUIItem* row, ClickOnHoldHelper* helper, bool updateNotificationIcon) {
  // One row can have several holds: in the simplified version its HUD button gets one besides the
  // panel's buy button, and both act on the same UpgradeUIItem. The helper's list gathers the
  // holds from both places.
  auto* hold = button->AddComponent<ClickOnHold>();
  hold->upgrade = row;
  hold->button = button->GetComponent<engine::Image>();
  hold->updateNotificationIcon = updateNotificationIcon;
  hold->clickOnHoldHelper = helper;
  helper->clickOnHoldObjectsList.emplace_back(hold);
  return hold;
}

// The position is the index in the manager's list, while slot is the place within the row's own
// tab; the two differ once the currencies are split. The upgrade is used unchecked, so the
// position has to exist.
UpgradeUIItem* BuildRow(Built& b, GameObject* view, size_t position, int slot) {
  Upgrades::UpgradeBase* upgrade = UpgradesManager::At(position);
  const bool gems = upgrade->Currency == Upgrades::Currency::Gems;
  const float top = kFirstRowTop - b.rowStep * static_cast<float>(slot);
  // A row is 6 shorter than the step and is placed by its centre. With a step of 128, slot 1 has
  // its top at -170 - 128 = -298, a height of 122 and its centre at -359. It ends at -420 and slot
  // 2 begins at -426, which leaves the gap of 6.
  GameObject* rowGO =
      ui::ImageNode(view, "Row_" + std::to_string(position), "panel_dark", ui::kTop,
                    {0, top - (b.rowStep - kRowGap) / 2}, {kRowWidth, b.rowStep - kRowGap}, Color{1, 1, 1, 0.9f});
  NoHits(rowGO);
  auto* row = rowGO->AddComponent<UpgradeUIItem>();
  row->currency = upgrade->Currency;
  // The link goes both ways: the manager reaches the row through UIItem to redraw it and to ask
  // whether it is affordable, while the row reads its level from the upgrade.
  upgrade->UIItem = row;
  row->upgrade = upgrade;

  GameObject* icon = ui::ImageNode(rowGO, "Icon", upgrade->Icon, {0, 0.5f}, {62, 0}, {92, 92});
  NoHits(icon);
  icon->GetComponent<engine::Image>()->preserveAspect = true;
  row->iconImg = icon->GetComponent<engine::Image>();
  row->titleText = LeftText(rowGO, "TitleText", {118, 32}, {330, 40}, 27);
  row->descriptionText = LeftText(rowGO, "DescriptionText", {118, -4}, {330, 34}, 21, Color::Rgb(200, 210, 225));
  row->levelText = LeftText(rowGO, "LevelText", {118, -38}, {120, 32}, 23, kGold);

  engine::Button* buy =
      ui::ButtonNode(rowGO, "BuyButton", gems ? "button_blue" : "button_green", "", {1, 0.5f}, {-92, 0}, {166, 96});
  NoHits(ui::ImageNode(buy->gameObject(), "Currency", gems ? "xcoin" : "coin", {0, 0.5f}, {28, 0}, {38, 38}));
  GameObject* price = ui::TextNode(buy->gameObject(), "PriceText", "", ui::kCenter, {24, 0}, {112, 80}, 26);
  row->priceText = price->GetComponent<engine::Text>();
  row->buyButtonImg = buy->gameObject()->GetComponent<engine::Image>();
  row->plusOneParent = buy->gameObject();
  const auto upgradeSlot = static_cast<UpgradeSlot>(position);
  // Among the panel's rows the notification flag is set for BetterBoxes alone, the upgrade that
  // the exclamation marks follow.
  AddHold(buy->gameObject(), row, b.helper, upgradeSlot == UpgradeSlot::BetterBoxes);

  if (upgradeSlot == UpgradeSlot::CoinsOffline) {
    auto* percents = rowGO->AddComponent<OfflineProductionCurrentPercents>();
    percents->percentsText = LeftText(rowGO, "PercentsText", {230, -38}, {200, 32}, 23, Color::Rgb(140, 230, 120));
    row->isOfflineProduction = true;
    row->offlinePercents = percents;
  }
  // The super upgrade is recognised by its name, not by its slot. If the name in the economy table
  // and kSuperUpgradeName drift apart, the row loses its video button without any error.
  if (upgrade->Name == UpgradeUIItem::kSuperUpgradeName) {
    // Centred 232 from the row's right edge and 96 wide, this button ends at 466 of 650, 9 short
    // of the buy button, which begins at 475.
    engine::Button* video =
        ui::ButtonNode(rowGO, "SuperUpgradeButton", "button_blue", "", {1, 0.5f}, {-232, 0}, {96, 96});
    NoHits(ui::ImageNode(video->gameObject(), "Icon", "icon_video", ui::kCenter, {0, 10}, {56, 56}));
    GameObject* power =
        ui::TextNode(video->gameObject(), "PowerText", "+10", ui::kBottom, {0, 18}, {90, 30}, 24, kGold);
    row->superUpgradePowerText = power->GetComponent<engine::Text>();
    video->onClick.AddListener(row, &UpgradeUIItem::OnClick_WatchVideoSuperUpgrade);
    video->gameObject()->SetActive(false);
    row->videoButton = video->gameObject();
  }
  return row;
}

engine::Button* Tab(GameObject* window, const char* name, const char* label, const char* icon, float x) {
  engine::Button* tab = ui::ButtonNode(window, name, "button_gray", "", ui::kTop, {x, -128}, {310, 76});
  NoHits(ui::ImageNode(tab->gameObject(), "Icon", icon, {0, 0.5f}, {46, 0}, {50, 50}));
  ui::TextNode(tab->gameObject(), "Text", label, ui::kCenter, {25, 0}, {220, 60}, 30);
  return tab;
}

void BuildTabs(Built& b) {
  auto* switcher = b.window->AddComponent<SwitcherUI>();
  engine::Button* coins = Tab(b.window, "CoinsTab", "COINS", "coin", -162);
  engine::Button* gems = Tab(b.window, "GemsTab", "X-COINS", "xcoin", 162);
  // Index 0 selects the coin view and 1 the X-coin view. The listener captures a Ref and tests it
  // on each click instead of keeping a raw pointer.
  coins->onClick.AddListener([s = engine::Ref<SwitcherUI>(switcher)] {
    if (s) s->OnClick_Switch(0);
  });
  gems->onClick.AddListener([s = engine::Ref<SwitcherUI>(switcher)] {
    if (s) s->OnClick_Switch(1);
  });
  switcher->gunsImg = coins->gameObject()->GetComponent<engine::Image>();
  switcher->starsImg = gems->gameObject()->GetComponent<engine::Image>();
  // No switch has run yet, so the coins tab gets its active look by hand. This matches the views,
  // of which BuildPanel leaves only the coin one visible.
  switcher->gunsImg->sprite = switcher->gunsActiveSpr;
  switcher->coinsUpgradesView = b.coinsView;
  switcher->gemsUpgradesView = b.gemsView;
  b.manager->exclamationInPanel = Exclamation(coins->gameObject(), {-10, -10});
}

void BuildBuyingFactor(Built& b) {
  auto* factor = b.window->AddComponent<BuyingFactor>();
  engine::Button* x1 =
      ui::ButtonNode(b.window, "X1Button", "button_orange", "x1", ui::kBottom, {-110, 52}, {190, 80}, 34);
  engine::Button* max =
      ui::ButtonNode(b.window, "MaxButton", "button_gray", "MAX", ui::kBottom, {110, 52}, {190, 80}, 34);
  x1->onClick.AddListener([f = engine::Ref<BuyingFactor>(factor)] {
    if (f) f->OnClick_Switch(0);
  });
  max->onClick.AddListener([f = engine::Ref<BuyingFactor>(factor)] {
    if (f) f->OnClick_Switch(1);
  });
  factor->x1Image = x1->gameObject()->GetComponent<engine::Image>();
  factor->maxImage = max->gameObject()->GetComponent<engine::Image>();
  b.manager->BuyingFactor = factor;
}

void BuildNotEnoughCoinsOffer(SceneRoots& roots, Built& b) {
  // The component sits on an object of its own rather than on the panel it controls, so hiding
  // that panel does not switch the component off.
  auto* offer = roots.scene.CreateObject("UpgradeForVideoIfNotEnoughCoins", roots.managers)
                    ->AddComponent<UpgradeForVideoIfNotEnoughCoins>();
  GameObject* panel =
      ui::ImageNode(b.window, "NotEnoughCoinsPanel", "panel", ui::kBottom, {0, 200}, {640, 220}, Color::White());
  AddAnimator(panel, "UpgradeAppear");
  offer->description =
      ui::TextNode(panel, "DescriptionText", "", ui::kTop, {0, -58}, {600, 90}, 30)->GetComponent<engine::Text>();
  engine::Button* watch = ui::ButtonNode(panel, "WatchButton", "button_blue", "", ui::kBottom, {0, 56}, {260, 86});
  NoHits(ui::ImageNode(watch->gameObject(), "Icon", "icon_video", {0, 0.5f}, {50, 0}, {56, 56}));
  ui::TextNode(watch->gameObject(), "Text", "GET", ui::kCenter, {30, 0}, {150, 70}, 34);
  watch->onClick.AddListener(offer, &UpgradeForVideoIfNotEnoughCoins::OnClick_WatchVideo);
  engine::Button* close = ui::RoundCloseButton(panel, {-10, -10}, {64, 64});
  close->onClick.AddListener(offer, &UpgradeForVideoIfNotEnoughCoins::OnCloseUpgradesPanel);
  panel->SetActive(false);
  offer->panel = panel;

  const UIManager* uiManager = UIManager::Instance();
  RewardEffect* effect =
      BuildRewardEffect(roots.overlay, "NotEnoughCoinsReward", "coin",
                        uiManager ? uiManager->TotalCoinsGO.get() : nullptr, kScreenCentre, kCoinCounter);
  offer->rewardEffect = effect;
  offer->rewardEffectText =
      ui::TextNode(effect->rewardCoinGO.get(), "AmountText", "", ui::kBottom, {0, -20}, {240, 40}, 28, kGold)
          ->GetComponent<engine::Text>();
  b.manager->UpgradeForVideoIfNotEnoughCoins = offer;
}

void BuildSuperUpgradeReward(SceneRoots& roots) {
  auto* super = roots.scene.CreateObject("SuperUpgrade", roots.managers)->AddComponent<SuperUpgrade>();
  GameObject* panel = ui::Panel(roots.panels, "SuperUpgradeReward", {580, 620}, "SUPER UPGRADE!");
  GameObject* window = panel->Find("Window");
  GameObject* icon = ui::ImageNode(window, "Icon", "crate", ui::kCenter, {0, 80}, {200, 200});
  NoHits(icon);
  AddAnimator(icon, "UpgradeAppear");
  GameObject* text = ui::TextNode(window, "RewardText", "+10", ui::kCenter, {0, -80}, {400, 90}, 72, kGold);
  AddAnimator(text, "UpgradeAppear");
  ui::TextNode(window, "LevelsText", "LEVELS", ui::kCenter, {0, -145}, {400, 50}, 32);
  engine::Button* get = ui::MarkAsClose(
      ui::ButtonNode(window, "GetButton", "button_green", "GREAT!", ui::kBottom, {0, 75}, {280, 96}, 36));
  get->onClick.AddListener(super, &SuperUpgrade::OnClick_GetReward);
  super->reward = panel;
  super->iconImage = icon->GetComponent<engine::Image>();
  super->rewardText = text->GetComponent<engine::Text>();
  // The panel joins UIManager's list only if that manager already exists; otherwise it is still
  // built, but the list does not know of it.
  if (auto* uiManager = UIManager::Instance()) uiManager->allPanels.push_back(panel);
}

void BuildPanel(SceneRoots& roots, Built& b) {
  GameObject* panel = ui::Panel(roots.panels, "UpgradesPanel", kWindowSize, "UPGRADES");
  b.window = panel->Find("Window");
  b.window->transform().anchoredPosition = {0, kWindowY};
  b.manager->upgradesPanel = panel;
  engine::Button* back = ui::RoundCloseButton(b.window, {-50, -40}, {80, 80}, "BackButton");
  back->onClick.AddListener(b.manager, &UpgradesManager::OnClick_CloseUpgradesPanel);
  // Has to be added before the rows, because AddHold registers each hold with it and makes no null
  // check.
  b.helper = b.window->AddComponent<ClickOnHoldHelper>();

  b.coinsView = ui::Fill(b.window, "CoinsUpgradesView");
  b.gemsView = ui::Fill(b.window, "GemsUpgradesView");
  b.gemsView->SetActive(false);
  int coinRows = 0;
  // Whatever is not priced in gems counts as a coin row. The loop below picks the view by the same
  // test, so the counts and the rows agree.
  for (const auto& upgrade : b.manager->Upgrades)
    if (upgrade->Currency != Upgrades::Currency::Gems) ++coinRows;
  const int rows = std::max(coinRows, static_cast<int>(b.manager->Upgrades.size()) - coinRows);
  // The height left for rows is 1070 - 170 - 100 = 800, divided by the longer list so that both
  // tabs share one step. Seven rows get 800 / 7, about 114 each; six would get 133 and are capped
  // at 128. An empty list counts as one row, which avoids a division by zero.
  b.rowStep =
      std::min(kMostRowStep, (kWindowSize.y + kFirstRowTop - kRowsBottom) / static_cast<float>(std::max(rows, 1)));
  int coinSlot = 0;
  int gemSlot = 0;
  for (size_t i = 0; i < b.manager->Upgrades.size(); ++i) {
    const bool gems = b.manager->Upgrades[i]->Currency == Upgrades::Currency::Gems;
    BuildRow(b, gems ? b.gemsView : b.coinsView, i, gems ? gemSlot++ : coinSlot++);
  }
  BuildTabs(b);
  BuildBuyingFactor(b);
  BuildNotEnoughCoinsOffer(roots, b);
  if (auto* uiManager = UIManager::Instance()) uiManager->allPanels.push_back(panel);
}

// The bar along the bottom edge that the banner raises; whichever builder comes first makes it.
GameObject* BottomBar(SceneRoots& roots) {
  if (GameObject* bar = roots.hud->Find("BottomElements")) return bar;
  GameObject* bar = ui::Node(roots.hud, "BottomElements", ui::kBottom, {0, 0}, {720, 180});
  // With the pivot on the lower edge the bar's position is its bottom, so it extends 180 upwards
  // from there and moving it carries the whole strip along.
  bar->transform().pivot = {0.5f, 0};
  return bar;
}

void BuildHudButton(SceneRoots& roots, Built& b) {
  engine::Button* button =
      ui::ButtonNode(BottomBar(roots), "UpgradesButton", "button_round", "", {0, 0.5f}, {85, 0}, {130, 130});
  NoHits(ui::ImageNode(button->gameObject(), "Icon", "icon_upgrade", ui::kCenter, {0, 0}, {90, 90}));
  button->onClick.AddListener(b.manager, &UpgradesManager::OnClick_OpenUpgradesPanel);
  // Beside the shop button, in the row that keeps the drop bar, the shop and the sell slot apart.
  AddBottomSlot(button->gameObject(), BottomAreaSlot::Side::Right, 1, 130);
  b.manager->exclamationInScene = Exclamation(button->gameObject(), {-12, -12});
}

// Depends on the Clicker already existing: if it is created later, or the weapons upgrade is
// absent, the icon is left out without a message.
void BuildWeaponDisplayIcon() {
  Clicker* clicker = Clicker::Instance();
  auto* better = UpgradesManager::At<Upgrades::BetterBoxes>(UpgradeSlot::BetterBoxes);
  if (!clicker || !better) return;
  GameObject* icon =
      ui::ImageNode(clicker->gameObject(), "BetterWeaponIcon", "weapon_0", {0, 0.5f}, {110, 0}, {56, 56});
  NoHits(icon);
  icon->GetComponent<engine::Image>()->preserveAspect = true;
  auto* display = icon->AddComponent<BetterWeaponDisplayIcon>();
  display->icon = icon->GetComponent<engine::Image>();
  better->betterWeaponDisplayIcon = display;
}

// One of the simplified version's level buttons: a title, the level, and a buy button that holds.
GameObject* LevelButton(GameObject* parent, const char* name, const char* title, float x, UpgradeSlot slot, Built& b,
                        engine::Text** levelText) {
  GameObject* group = ui::Node(parent, name, ui::kCenter, {x, 0}, {210, 150});
  Upgrades::UpgradeBase* upgrade = UpgradesManager::At(slot);
  // The HUD button borrows the row made for the panel. Without a row it is still drawn but gets no
  // ClickOnHold, so pressing it buys nothing and UpgradesForAds never offers a video for it.
  UpgradeUIItem* row = upgrade ? upgrade->UIItem.get() : nullptr;
  GameObject* button = ui::ImageNode(group, "LevelButton", "button_gray", ui::kBottom, {0, 50}, {200, 96});
  ui::TextNode(button, "Title", title, ui::kTop, {0, -24}, {190, 36}, 26);
  *levelText = ui::TextNode(button, "LevelText", "LVL1", ui::kBottom, {0, 26}, {190, 40}, 30, kGold)
                   ->GetComponent<engine::Text>();
  if (row) AddHold(button, row, b.helper, true);
  return group;
}

// A video button over a level button, shown while that upgrade cannot be bought with coins.
void FreeLevelButton(GameObject* group, engine::Ref<GameObject>& btn, engine::Ref<GameObject>& behind,
                     UpgradesForAds* ads, void (UpgradesForAds::*onClick)()) {
  GameObject* glow = ui::ImageNode(group, "Behind", "rays", ui::kTop, {0, -10}, {110, 110}, Color{1, 1, 1, 0.6f});
  NoHits(glow);
  engine::Button* watch = ui::ButtonNode(group, "FreeLevelButton", "button_blue", "", ui::kTop, {0, -10}, {76, 64});
  NoHits(ui::ImageNode(watch->gameObject(), "Icon", "icon_video", ui::kCenter, {0, 0}, {44, 44}));
  watch->onClick.AddListener(ads, onClick);
  // Both start inactive because UpgradesForAds leaves them untouched during a new player's waiting
  // time; if they started visible, they would stay so until it ended.
  glow->SetActive(false);
  watch->gameObject()->SetActive(false);
  btn = watch->gameObject();
  behind = glow;
}

void BuildSimpleLevelButtons(SceneRoots& roots, Built& b) {
  GameObject* bar = ui::Node(roots.hud, "SimpleLevelButtons", ui::kBottom, {0, 330}, {720, 150});
  engine::Text* speedText = nullptr;
  engine::Text* weaponsText = nullptr;
  engine::Text* profitText = nullptr;
  GameObject* speed = LevelButton(bar, "Speed", "SPEED", -235, UpgradeSlot::FasterBoxes, b, &speedText);
  GameObject* weapons = LevelButton(bar, "Weapons", "WEAPONS", 0, UpgradeSlot::BetterBoxes, b, &weaponsText);
  GameObject* profit = LevelButton(bar, "Profit", "PROFIT", 235, UpgradeSlot::Profit, b, &profitText);
  // Looks the button up by the name that LevelButton gives it. The result is used unchecked, so
  // the two strings must stay the same.
  auto image = [](GameObject* group) { return group->Find("LevelButton")->GetComponent<engine::Image>(); };
  b.manager->fasterBoxesLevelButton = image(speed);
  b.manager->upgradeWeaponLevelButton = image(weapons);
  b.manager->profitLevelButton = image(profit);
  // The typed lookup gives null when the slot is missing or holds another class; the label then
  // keeps its initial LVL1 text.
  if (auto* u = UpgradesManager::At<Upgrades::FasterBoxes>(UpgradeSlot::FasterBoxes))
    u->simpleVersionLevelText = speedText;
  if (auto* u = UpgradesManager::At<Upgrades::BetterBoxes>(UpgradeSlot::BetterBoxes))
    u->simpleVersionLevelText = weaponsText;
  if (auto* u = UpgradesManager::At<Upgrades::For_Coins::Profit>(UpgradeSlot::Profit))
    u->simpleVersionProfitText = profitText;
  for (const auto& [slot, group] :
       {std::pair{UpgradeSlot::FasterBoxes, speed}, std::pair{UpgradeSlot::BetterBoxes, weapons},
        std::pair{UpgradeSlot::Profit, profit}}) {
    Upgrades::UpgradeBase* u = UpgradesManager::At(slot);
    // Moves the parent of the +1 from the panel's buy button to the HUD button. It replaces what
    // BuildRow set, so it has to run after the rows are built.
    if (u && u->UIItem) u->UIItem->plusOneParent = group->Find("LevelButton");
  }

  // Placed on the bar and not on one of the groups, so hiding a group does not stop its updates.
  // It then finds that group's image inactive and withdraws the offer.
  auto* ads = bar->AddComponent<UpgradesForAds>();
  ads->fasterWeaponsImg = image(speed);
  ads->weaponsImg = image(weapons);
  ads->profitImg = image(profit);
  FreeLevelButton(speed, ads->fasterWeaponsBtn, ads->fasterWeaponsBehind, ads,
                  &UpgradesForAds::OnClick_FasterWeaponsAds);
  FreeLevelButton(weapons, ads->weaponsBtn, ads->weaponsBehind, ads, &UpgradesForAds::OnClick_WeaponsAds);
  FreeLevelButton(profit, ads->profitBtn, ads->profitBehind, ads, &UpgradesForAds::OnClick_ProfitAds);

  auto* finger = weapons->AddComponent<UpgradeWeaponsFingerHelper>();
  finger->featureEnabled = true;
  GameObject* hand = ui::ImageNode(weapons, "Finger", "finger", ui::kBottom, {40, -10}, {90, 90});
  NoHits(hand);
  hand->SetActive(false);
  finger->finger = hand;
  b.manager->upgradeWeaponsFingerHelper = finger;
  if (auto* better = UpgradesManager::At<Upgrades::BetterBoxes>(UpgradeSlot::BetterBoxes))
    better->upgradeWeaponsFingerHelper = finger;

  // Hidden until the simplified interface is shown.
  if (auto* simple = Configuration::SimpleVersion::Instance()) {
    simple->speed = speed;
    simple->upgrade = weapons;
    simple->profit = profit;
    // The groups are hidden only when a SimpleVersion holds references to them; without one they
    // stay visible.
    speed->SetActive(false);
    weapons->SetActive(false);
    profit->SetActive(false);
  }
}

}  // namespace

void BuildUpgrades(SceneRoots& roots) {
  RegisterClips();
  GameObject* managerGO = roots.scene.CreateObject("UpgradesManager", roots.managers);
  // The manager is created here, ahead of the other steps, because AddUpgrade reaches it through
  // Instance(). The row step is provisional, and BuildPanel replaces it once the rows are counted.
  Built b{kMostRowStep, managerGO->AddComponent<UpgradesManager>(), nullptr, nullptr, nullptr, nullptr};
  AddAllUpgrades(roots, managerGO);
  b.manager->plusOneTemplate = PlusOneTemplate(roots);
  WireMarkers(roots);
  BuildPanel(roots, b);
  BuildSuperUpgradeReward(roots);
  BuildHudButton(roots, b);
  BuildWeaponDisplayIcon();
  // Comes after BuildPanel because it needs the hold helper and the rows made there.
  if (roots.simple) BuildSimpleLevelButtons(roots, b);
}
