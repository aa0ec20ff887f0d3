/*
 * Builds the prestige screens in code and wires their buttons to the components that do the work.
 * BuildPrestige puts those components on one host object, then each builder creates its nodes and
 * stores the texts, images and panels in the component's fields, for that component to fill and
 * recolour later. The simple version takes a separate branch with its own button and panel. Order
 * matters: the tank list is set before its rows are built, the side button exists before a second
 * listener is added to it, and the managers and discovery panel read here must exist beforehand to
 * be linked.
 */
#include "game/progression/prestige/prestige_view.h"

#include <string>
#include <vector>

#include "game/board/grid/minions_manager.h"
#include "game/board/hud/ui_manager.h"
#include "game/boosters/event_boxes/boxes_spawner.h"
#include "game/boosters/event_boxes/event_boxes_view.h"
#include "game/boosters/event_boxes/round_booster_handler.h"
#include "game/boosters/event_boxes/round_booster_manager.h"
#include "game/boosters/ticket_boosters/magnet_merge.h"
#include "game/boosters/tickets/tickets.h"
#include "game/boosters/tickets/tickets_view.h"
#include "game/boosters/weapon_boxes/golden_box_manager.h"
#include "game/boosters/weapon_boxes/weapons_box_spawner.h"
#include "game/progression/prestige/gold_prestige.h"
#include "game/progression/prestige/prestige_effect.h"
#include "game/progression/prestige/prestige_switcher_ui.h"
#include "game/progression/prestige/stars_prestige.h"
#include "game/progression/prestige/upgrade_prestige.h"
#include "game/progression/upgrades/coin_upgrades.h"
#include "game/progression/upgrades/upgrades_manager.h"
#include "game/ui/side_buttons.h"
#include "game/ui/ui_kit.h"

using engine::Color;
using engine::GameObject;

namespace Prestige {

namespace {

constexpr Color kGold = Color::Rgb(255, 214, 64);
// With the gap of 4 in BuildTanksView the rows are 40 apart, so twelve run from -170 to -610 and
// end above the build button at -700. A taller row or a thirteenth tank has to be checked against
// that.
constexpr float kRowHeight = 36;  // twelve rows above the build button

// Tank k (from 0) costs 2500 x 2^k gun parts and multiplies production by 10^(k + 1): each price twice
// the one before, as a prestige's gun parts grow with about the square of the tier reached, and each
// factor ten times the one before, so a tank pays for the parts it takes once they are about a tenth
// more than its price. The list ends near what a destroy at the last tiers pays, so gun parts keep a
// use until the last weapon (docs/prestige.md gives each row).
const std::vector<TankPrestige>& TankList() {
  // The last row checks the rule: k = 11 gives 2500 x 2048 = 5120000 gun parts and a factor of
  // 10^12.
  static const std::vector<TankPrestige> list = {
      {2500, 1e1},   {5000, 1e2},   {10000, 1e3},  {20000, 1e4},    {40000, 1e5},    {80000, 1e6},
      {160000, 1e7}, {320000, 1e8}, {640000, 1e9}, {1280000, 1e10}, {2560000, 1e11}, {5120000, 1e12},
  };
  return list;
}

using ui::NoHits;

engine::Text* TextOf(GameObject* o) { return o->GetComponent<engine::Text>(); }

// Makes one caption-and-value row. Only the value's text is returned, as the caption stays fixed;
// the value reads 0 until the owner's UpdateUI writes to it.
engine::Ref<engine::Text> Line(GameObject* view, const char* name, const char* icon, const char* caption, float y) {
  GameObject* line = ui::ImageNode(view, name, "panel_dark", ui::kTop, {0, y}, {540, 70}, Color{1, 1, 1, 0.9f});
  NoHits(line);
  NoHits(ui::ImageNode(line, "Icon", icon, {0, 0.5f}, {40, 0}, {52, 52}));
  ui::TextNode(line, "Caption", caption, {0, 0.5f}, {200, 0}, {260, 56}, 24);
  return TextOf(ui::TextNode(line, "Value", "0", {1, 0.5f}, {-100, 0}, {180, 56}, 30, kGold));
}

// The button gets an empty label of its own and a separate Text shifted 30 to the right, which
// leaves room for the video icon on the left. The caller adds the click listener.
engine::Button* VideoButton(GameObject* parent, const char* name, const char* label, ui::Vec2 anchor, ui::Vec2 at) {
  engine::Button* b = ui::ButtonNode(parent, name, "button_blue", "", anchor, at, {250, 96});
  NoHits(ui::ImageNode(b->gameObject(), "Icon", "icon_video", {0, 0.5f}, {45, 0}, {56, 56}));
  ui::TextNode(b->gameObject(), "Text", label, ui::kCenter, {30, 0}, {160, 80}, 28);
  return b;
}

// Fills the fields GoldPrestige::UpdateUI writes to. goldAfterPrestigeText matters beyond its own
// row: UpdateUI uses it as the test for all three after-prestige texts, so without it the confirm
// panel's amount would stay at 0 too. The view's name has to stay as it is, since BuildPanel finds
// the view by that name.
void BuildGunsView(GameObject* window, GoldPrestige& gold) {
  GameObject* view = ui::Node(window, "GunsView", ui::kTop, {0, -545}, {600, 760});
  gold.totalGoldText = Line(view, "TotalGold", "gunparts", "YOUR GUN PARTS", -45);
  gold.currentBoostText = Line(view, "CurrentBoost", "icon_arrow_up", "PRODUCTION BOOST %", -125);
  gold.goldAfterPrestigeText = Line(view, "GoldAfterPrestige", "gunparts", "FOR DESTROYING NOW", -205);
  gold.boostAfterPrestigeText = Line(view, "BoostAfterPrestige", "icon_arrow_up", "BOOST AFTER %", -285);
  gold.boostPerPrestigeText =
      TextOf(ui::TextNode(view, "BoostPerPrestige", "BOOST PER PRESTIGE: 1%", ui::kTop, {0, -355}, {540, 44}, 26));
  ui::TextNode(view, "Hint", "Destroy every weapon for gun parts.\nCoins and coin upgrades start again.", ui::kTop,
               {0, -420}, {540, 80}, 22);
  engine::Button* destroy =
      ui::ButtonNode(view, "DestroyButton", "button_red", "DESTROY", ui::kTop, {0, -530}, {300, 100}, 36);
  // DESTROY only opens the question; the prestige itself starts from the buttons of
  // BuildAreYouSure.
  destroy->onClick.AddListener(&gold, &GoldPrestige::OnClick_OpenAreYouSurePanel);
  // SetButton changes the sprite and then looks for the Button on the same object, so the image
  // kept here has to be the button's own, not a child's.
  gold.restartBtnImage = destroy->GetComponent<engine::Image>();
  engine::Button* premium = ui::ButtonNode(view, "PremiumButton", "button_blue", "", ui::kTop, {0, -650}, {360, 90});
  ui::TextNode(premium->gameObject(), "Text", "KEEP WEAPONS", ui::kCenter, {-40, 0}, {240, 60}, 28);
  NoHits(ui::ImageNode(premium->gameObject(), "TicketIcon", "ticket", {1, 0.5f}, {-80, 0}, {48, 48}));
  ui::TextNode(premium->gameObject(), "Price", std::to_string(GoldPrestige::kPremiumTicketsPrice), {1, 0.5f}, {-35, 0},
               {60, 50}, 28, kGold);
  premium->onClick.AddListener(&gold, &GoldPrestige::OnClick_OpenPremiumPrestigePanel);
  gold.premiumPrestigeBtnImage = premium->GetComponent<engine::Image>();
}

// Gun parts for tickets without destroying: the offer, then what it paid.
void BuildPremiumPanels(SceneRoots& roots, GoldPrestige& gold) {
  GameObject* panel = ui::Panel(roots.panels, "PremiumPrestigePanel", {600, 600}, "KEEP YOUR WEAPONS");
  GameObject* window = panel->Find("Window");
  engine::Button* close = ui::CloseButton(window, {-10, -10}, {76, 76});
  close->onClick.AddListener(&gold, &GoldPrestige::OnClick_ClosePremiumPrestigePanel);
  ui::TextNode(window, "Text", "Get the gun parts now and keep\nevery weapon on the board.", ui::kCenter, {0, 150},
               {540, 80}, 26);
  NoHits(ui::ImageNode(window, "Rays", "rays", ui::kCenter, {-90, 30}, {170, 170}, Color{1, 0.9f, 0.4f, 0.6f}));
  NoHits(ui::ImageNode(window, "PartsIcon", "gunparts", ui::kCenter, {-90, 30}, {100, 100}));
  gold.preminumGunsPartsText =
      TextOf(ui::TextNode(window, "GunParts", "0", ui::kCenter, {60, 30}, {220, 80}, 50, kGold));
  // Gray at first; OnClick_OpenPremiumPrestigePanel turns it green and clickable when at least 50
  // tickets are held, and a payment turns it gray again.
  engine::Button* pay = ui::ButtonNode(window, "PayTicketsButton", "button_gray", "", ui::kBottom, {0, 90}, {320, 100});
  ui::TextNode(pay->gameObject(), "Text", "PAY", ui::kCenter, {-60, 0}, {120, 70}, 36);
  NoHits(ui::ImageNode(pay->gameObject(), "TicketIcon", "ticket", ui::kCenter, {25, 0}, {56, 56}));
  ui::TextNode(pay->gameObject(), "Price", std::to_string(GoldPrestige::kPremiumTicketsPrice), ui::kCenter, {90, 0},
               {80, 60}, 34, kGold);
  pay->onClick.AddListener(&gold, &GoldPrestige::OnClick_PremiumPrestige);
  gold.spentTicketsBtnImage = pay->GetComponent<engine::Image>();
  // OnClick_PremiumPrestige refuses to pay unless this panel is on screen, so without this link
  // the pay button would do nothing.
  gold.premiumPrestigePanel = panel;

  GameObject* success = ui::Panel(roots.panels, "SuccessPremiumPrestigePanel", {560, 480}, "SUCCESS!");
  GameObject* successWindow = success->Find("Window");
  NoHits(ui::ImageNode(successWindow, "Rays", "rays", ui::kCenter, {0, 70}, {200, 200}, Color{1, 0.9f, 0.4f, 0.7f}));
  NoHits(ui::ImageNode(successWindow, "PartsIcon", "gunparts", ui::kCenter, {0, 70}, {110, 110}));
  gold.successPremiumPrestigeGunsPartsText =
      TextOf(ui::TextNode(successWindow, "GunParts", "", ui::kCenter, {0, -55}, {500, 90}, 32, kGold));
  ui::MarkAsClose(ui::ButtonNode(successWindow, "OkButton", "button_green", "OK", ui::kBottom, {0, 70}, {240, 90}, 36))
      ->onClick.AddListener(&gold, &GoldPrestige::OnClick_SuccessPremiumPrestige);
  gold.successPremiumPrestigePanel = success;
  if (auto* uiManager = UIManager::Instance()) {
    uiManager->allPanels.push_back(panel);
    uiManager->allPanels.push_back(success);
  }
}

// Makes one row for each entry of stars.tankPrestigesList, so the list must already be filled; an
// empty one gives a view without rows.
void BuildTanksView(GameObject* window, StarsPrestige& stars) {
  GameObject* view = ui::Node(window, "TanksView", ui::kTop, {0, -520}, {600, 760});
  NoHits(ui::ImageNode(view, "Tank", "tank", ui::kTop, {-200, -55}, {110, 110}));
  stars.starsCountText = TextOf(ui::TextNode(view, "TanksCount", "0", ui::kTop, {-200, -125}, {110, 40}, 30, kGold));
  ui::TextNode(view, "CurrentCaption", "FACTOR NOW", ui::kTop, {0, -35}, {200, 36}, 22);
  stars.currentBoostText = TextOf(ui::TextNode(view, "CurrentBoost", "x1", ui::kTop, {0, -75}, {200, 44}, 32, kGold));
  ui::TextNode(view, "NextCaption", "NEXT TANK", ui::kTop, {190, -35}, {200, 36}, 22);
  stars.nextBoostText = TextOf(ui::TextNode(view, "NextBoost", "x1", ui::kTop, {190, -75}, {200, 44}, 32, kGold));
  for (size_t i = 0; i < stars.tankPrestigesList.size(); ++i) {
    const float y = -170 - static_cast<float>(i) * (kRowHeight + 4);
    GameObject* row =
        ui::ImageNode(view, "Tank_" + std::to_string(i + 1), "panel_dark", ui::kTop, {0, y}, {560, kRowHeight});
    NoHits(row);
    TankRow r;
    r.image = row->GetComponent<engine::Image>();
    ui::TextNode(row, "Name", "TANK " + std::to_string(i + 1), {0, 0.5f}, {70, 0}, {130, 40}, 22);
    NoHits(ui::ImageNode(row, "PartsIcon", "gunparts", {0, 0.5f}, {160, 0}, {34, 34}));
    // Price, factor and state start as placeholders; this loop does not copy the list's figures
    // into them.
    r.priceText = TextOf(ui::TextNode(row, "Price", "0", {0, 0.5f}, {240, 0}, {130, 40}, 22, kGold));
    r.factorText = TextOf(ui::TextNode(row, "Factor", "x1", {0, 0.5f}, {380, 0}, {130, 40}, 22));
    r.stateText = TextOf(ui::TextNode(row, "State", "LOCKED", {1, 0.5f}, {-60, 0}, {110, 40}, 20));
    // Rows are added in list order, so with rows empty at the start, rows[i] belongs to
    // tankPrestigesList[i].
    stars.rows.push_back(r);
  }
  engine::Button* build = ui::ButtonNode(view, "BuildButton", "button_gray", "", ui::kTop, {0, -700}, {320, 90});
  ui::TextNode(build->gameObject(), "Text", "BUILD", ui::kCenter, {-60, 0}, {150, 70}, 34);
  NoHits(ui::ImageNode(build->gameObject(), "PartsIcon", "gunparts", ui::kCenter, {40, 0}, {40, 40}));
  stars.completelyRestartPriceText =
      TextOf(ui::TextNode(build->gameObject(), "Price", "0", ui::kCenter, {105, 0}, {110, 60}, 26, kGold));
  build->onClick.AddListener(&stars, &StarsPrestige::OnClick_CompletelyRestartGame);
  stars.completelyRestartButtonImage = build->GetComponent<engine::Image>();
  // Starts hidden because the switcher starts at state 0, the guns tab; two visible views would
  // overlap in the window.
  view->SetActive(false);
}

// Returned to the caller directly, unlike the other two views, which BuildPanel looks up by name.
GameObject* BuildSoonView(GameObject* window) {
  GameObject* view = ui::Node(window, "ComingSoonView", ui::kTop, {0, -520}, {600, 760});
  ui::TextNode(view, "Text", "MORE PRESTIGES\nCOMING SOON", ui::kCenter, {0, 0}, {540, 140}, 40);
  view->SetActive(false);
  return view;
}

// The state is the number handed to OnClick_Switch: 0 for guns, 1 for tanks, 2 for the tab still
// to come. The tab starts gray, and its image is returned so that the switcher can hold it.
engine::Ref<engine::Image> Tab(GameObject* window, PrestigeSwitcherUI& switcher, const char* name, const char* label,
                               float x, int state) {
  engine::Button* tab = ui::ButtonNode(window, name, "button_gray", label, ui::kTop, {x, -125}, {180, 70}, 28);
  // The lambda outlives this call, so it captures a Ref and the state by value, and a click does
  // nothing when the Ref is empty.
  engine::Ref<PrestigeSwitcherUI> target(&switcher);
  tab->onClick.AddListener([target, state] {
    if (target) target->OnClick_Switch(state);
  });
  return tab->GetComponent<engine::Image>();
}

// Offers two ways into the same prestige: a plain one, and one that then asks for a video. The
// amount shown is written by UpdateUI when the main panel opens; opening this question does not
// recalculate it.
void BuildAreYouSure(SceneRoots& roots, GoldPrestige& gold) {
  GameObject* panel = ui::Panel(roots.panels, "AreYouSurePanel", {600, 520}, "ARE YOU SURE?");
  GameObject* window = panel->Find("Window");
  engine::Button* close = ui::CloseButton(window, {-10, -10}, {76, 76});
  close->onClick.AddListener(&gold, &GoldPrestige::OnClick_CloseAreYouSurePanel);
  ui::TextNode(window, "Text", "Every weapon on the board will be destroyed.", ui::kCenter, {0, 110}, {540, 50}, 24);
  NoHits(ui::ImageNode(window, "PartsIcon", "gunparts", ui::kCenter, {-90, 30}, {80, 80}));
  gold.boostAfterPrestigeText2 =
      TextOf(ui::TextNode(window, "GunParts", "0", ui::kCenter, {40, 30}, {200, 70}, 46, kGold));
  ui::TextNode(window, "BoostHint", "Watch a video to get the gun parts twice", ui::kCenter, {0, -45}, {540, 40}, 22);
  engine::Button* yes =
      ui::ButtonNode(window, "DestroyButton", "button_red", "DESTROY", ui::kBottom, {-135, 80}, {250, 96}, 32);
  yes->onClick.AddListener(&gold, &GoldPrestige::OnClick_Prestige);
  // The x2 comes from two payments: with 3000 gun parts due, the prestige pays 3000 at once and
  // the watched video adds 3000 more. Without a video ready, the prestige still runs and pays
  // once.
  VideoButton(window, "DestroyWithBoostButton", "x2", ui::kBottom, {135, 80})
      ->onClick.AddListener(&gold, &GoldPrestige::OnClick_DestroyWeaponsWithBoost);
  gold.areYouSurePanel = panel;
  if (auto* uiManager = UIManager::Instance()) uiManager->allPanels.push_back(panel);
}

// The one window serves both kinds of prestige, so gold and stars get the same panel. Views are
// built before they are looked up by name, or the switcher would be left without them.
void BuildPanel(SceneRoots& roots, GoldPrestige& gold, StarsPrestige& stars, PrestigeSwitcherUI& switcher) {
  GameObject* panel = ui::Panel(roots.panels, "PrestigePanel", {640, 1000}, "PRESTIGE");
  GameObject* window = panel->Find("Window");
  engine::Button* close = ui::CloseButton(window, {-10, -10}, {76, 76});
  close->onClick.AddListener(&gold, &GoldPrestige::OnClick_ClosePanel);
  switcher.gunsImg = Tab(window, switcher, "GunsTab", "GUNS", -195, 0);
  switcher.starsImg = Tab(window, switcher, "TanksTab", "TANKS", 0, 1);
  switcher.comingSoonImg = Tab(window, switcher, "ComingSoonTab", "SOON", 195, 2);
  // Tab makes each tab gray; the first is coloured here to match state 0 and the one view left
  // visible.
  switcher.gunsImg->sprite = switcher.gunsActiveSpr;
  BuildGunsView(window, gold);
  BuildTanksView(window, stars);
  switcher.gunsView = window->Find("GunsView");
  switcher.starsView = window->Find("TanksView");
  switcher.comingSoonView = BuildSoonView(window);
  gold.prestigePanel = panel;
  stars.panel = panel;
  if (auto* uiManager = UIManager::Instance()) uiManager->allPanels.push_back(panel);
}

// The button starts hidden, and GoldPrestige::CheckPrestigeBtnAvailability, which runs each
// second, shows it from tier 9 or after a first prestige. BuildPrestige later reads prestigeButton
// to add a second listener, so the field must be set here.
void BuildButton(SceneRoots& roots, GoldPrestige& gold) {
  engine::Button* button = ui::ButtonNode(roots.hud, "PrestigeButton", "button_round", "", ui::kTopLeft,
                                          SideSlotPosition(SideSlot::Prestige), kSideButtonSize);
  NoHits(ui::ImageNode(button->gameObject(), "Icon", "gunparts", ui::kCenter, {0, 0}, {46, 46}));
  button->onClick.AddListener(&gold, &GoldPrestige::OnClick_OpenPanel);
  button->gameObject()->SetActive(false);
  gold.prestigeButton = button->gameObject();
}

// The result screen is the discovery panel's: its title, name, picture and animations.
PrestigeEffect* BuildEffect() {
  // Without the discovery panel the result is null, and OnClick_Prestige then just skips the
  // effect. The panel has to be built before this runs.
  MinionsManager* mm = MinionsManager::Instance();
  if (!mm || !mm->NewMinionDiscGO) return nullptr;
  GameObject* panel = mm->NewMinionDiscGO.get();
  auto* effect = panel->AddComponent<PrestigeEffect>();
  if (auto* touch = panel->GetComponent<engine::Button>())
    touch->onClick.AddListener(effect, &PrestigeEffect::OnClick_Panel);
  effect->effectPanel = panel;
  effect->titleAnim = mm->TitleAnim;
  effect->imageAnim = mm->MinionAnim;
  effect->nameAnim = mm->NameAnim;
  effect->raysAnim = mm->RaysAnim;
  effect->mediumCircleAnim = mm->MediumCircleAnim;
  effect->smallCircleAnim = mm->SmallSircleAnim;
  // The title's Text serves as nameText and the name's Text as descriptionText. Each is read from
  // the object of its animator, so a missing animator leaves that field empty.
  if (mm->TitleAnim) effect->nameText = mm->TitleAnim->GetComponent<engine::Text>();
  if (mm->NameAnim) effect->descriptionText = mm->NameAnim->GetComponent<engine::Text>();
  if (mm->MinionAnim) effect->prestigeTypeImage = mm->MinionAnim->GetComponent<engine::Image>();
  effect->autoHideWeaponsElement = mm->hideKnowsWeapon;
  return effect;
}

// The simplified version's offer: a button over the board and its panel.
void BuildUpgradePrestige(SceneRoots& roots, GameObject* host) {
  // Creates the button and panel of UpgradePrestige and links it to the objects its fields point
  // to. The links are read once, here, so a manager or upgrade made later would leave its field
  // empty.
  auto* prestige = host->AddComponent<Upgrades::UpgradePrestige>();
  engine::Button* button = ui::ButtonNode(roots.hud, "UpgradePrestigeButton", "button_orange", "PRESTIGE", ui::kTop,
                                          {0, -250}, {190, 76}, 28);
  button->gameObject()->SetActive(false);
  prestige->sceneButton = button->gameObject();
  GameObject* panel = ui::Panel(roots.panels, "UpgradePrestigePanel", {600, 560}, "NEW START");
  GameObject* window = panel->Find("Window");
  engine::Button* close = ui::CloseButton(window, {-10, -10}, {76, 76});
  close->onClick.AddListener(prestige, &Upgrades::UpgradePrestige::OnClick_ClosePanel);
  NoHits(ui::ImageNode(window, "Rays", "rays", ui::kCenter, {0, 90}, {240, 240}, Color{1, 0.9f, 0.4f, 0.7f}));
  NoHits(ui::ImageNode(window, "Coin", "coin", ui::kCenter, {0, 90}, {140, 140}));
  prestige->description = TextOf(ui::TextNode(window, "Description", "", ui::kCenter, {0, -60}, {540, 110}, 30));
  VideoButton(window, "WatchButton", "START", ui::kBottom, {0, 80})
      ->onClick.AddListener(prestige, &Upgrades::UpgradePrestige::OnClick_Prestige);
  prestige->panel = panel;
  // The labels belong to upgrade objects built elsewhere; the prestige only borrows them, and an
  // upgrade missing from its slot leaves the label unset.
  if (auto* faster = UpgradesManager::At<Upgrades::FasterBoxes>(UpgradeSlot::FasterBoxes))
    prestige->fasterBoxesText = faster->simpleVersionLevelText;
  if (auto* better = UpgradesManager::At<Upgrades::BetterBoxes>(UpgradeSlot::BetterBoxes))
    prestige->betterBoxesText = better->simpleVersionLevelText;
  if (auto* profit = UpgradesManager::At<Upgrades::For_Coins::Profit>(UpgradeSlot::Profit))
    prestige->profitText = profit->simpleVersionProfitText;
  prestige->magnetMerge = TicketsObject(roots)->GetComponent<Tickets::MagnetMerge>();
  prestige->roundBoosterManager = RoundBooster::RoundBoosterManager::Instance();
  prestige->roundBoosterHandler = RoundBooster::RoundBoosterHandler::Instance();
  prestige->boxesSpawner = GameEventsObject(roots)->GetComponent<GameEvents::BoxesSpawner>();
  prestige->weaponsBoxSpawner = GameEvents::WeaponBox::WeaponsBoxSpawner::Instance();
  prestige->goldenBoxManager = GameEvents::WeaponBox::Golden::GoldenBoxManager::Instance();
  if (const UIManager* uiManager = UIManager::Instance()) prestige->totalCoinsText = uiManager->TotalCoinsText;
  if (auto* uiManager = UIManager::Instance()) uiManager->allPanels.push_back(panel);
}

}  // namespace

}  // namespace Prestige

void BuildPrestige(SceneRoots& roots) {
  using namespace Prestige;
  // The prestige components share this one host under the managers root, apart from the effect,
  // which sits on the discovery panel.
  GameObject* host = roots.scene.CreateObject("Prestige", roots.managers);
  // The simplified version has its own prestige instead of gun parts and tanks.
  if (roots.simple) {
    BuildUpgradePrestige(roots, host);
    return;
  }
  auto* gold = host->AddComponent<GoldPrestige>();
  auto* stars = host->AddComponent<StarsPrestige>();
  auto* switcher = host->AddComponent<PrestigeSwitcherUI>();
  // Has to precede BuildPanel, whose tank view makes its rows from this list.
  stars->tankPrestigesList = TankList();
  BuildButton(roots, *gold);
  BuildPanel(roots, *gold, *stars, *switcher);
  // The tank rows follow the gun parts whenever the panel or its tank tab opens.
  if (auto* open = gold->prestigeButton->GetComponent<engine::Button>())
    open->onClick.AddListener(stars, &StarsPrestige::UpdateUI);
  // A second listener beside the one Tab added: one switches the view, the other refreshes it.
  if (switcher->starsImg)
    if (auto* tab = switcher->starsImg->GetComponent<engine::Button>())
      tab->onClick.AddListener(stars, &StarsPrestige::UpdateUI);
  BuildAreYouSure(roots, *gold);
  BuildPremiumPanels(roots, *gold);
  // Without this link HeldTickets returns 0 and the premium offer can never be paid.
  gold->tickets = TicketsObject(roots)->GetComponent<Tickets::Tickets>();
  gold->magnetMerge = TicketsObject(roots)->GetComponent<Tickets::MagnetMerge>();
  PrestigeEffect* effect = BuildEffect();
  // One effect serves both kinds of prestige; it may be null, and gold checks before using it.
  gold->prestigeEffect = effect;
  stars->prestigeEffect = effect;
  // GuardCoins writes 0 to this text while it wipes the coins after a prestige.
  if (const UIManager* uiManager = UIManager::Instance()) gold->totalCoinsText = uiManager->TotalCoinsText;
}
