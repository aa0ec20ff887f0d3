/*
 * Builds the merge board's objects in code and wires each one to the component that drives it.
 * BuildBoard registers the animation clips, makes the weapon, crate, fusion and shadow templates
 * and hands them to their managers, then builds the map, the drop bar and the discovery panel. It
 * runs after the HUD, because the drop bar hangs under a HUD node and the panel joins the UI
 * manager's list. One cell size, chosen by GameOptions::tablet, feeds both the cells and the
 * templates.
 */
#include "game/board/grid/board_view.h"

#include <string>

#include "engine/animator.h"
#include "engine/application.h"
#include "game/board/grid/board_animations.h"
#include "game/board/grid/cell.h"
#include "game/board/grid/cell_number_color.h"
#include "game/board/grid/clicker.h"
#include "game/board/grid/coins_produce.h"
#include "game/board/grid/crate.h"
#include "game/board/grid/crates_manager.h"
#include "game/board/grid/fusion.h"
#include "game/board/grid/map.h"
#include "game/board/grid/map_settings.h"
#include "game/board/grid/minion.h"
#include "game/board/grid/minion_dragging_helper.h"
#include "game/board/grid/minions_manager.h"
#include "game/board/hud/bottom_area_layout.h"
#include "game/board/hud/ui_manager.h"
#include "game/board/state/minion_catalogue.h"
#include "game/ui/ui_kit.h"

namespace {

using engine::Color;
using engine::GameObject;
using ui::Vec2;

// Goes both to the template's transform and to RegisterBoardAnimations, so the clips and the
// resting weapon agree on one value.
constexpr float kMinionScale = 0.28f;
constexpr float kCrateScale = 0.3f;
// How much of its cell a weapon and a crate cover, whatever the cell's size on the device.
constexpr float kMinionShareOfCell = 0.85f;
constexpr float kCrateShareOfCell = 0.82f;
constexpr Vec2 kPhoneCell{165, 165};
constexpr Vec2 kTabletCell{176, 176};

// Only the columns are fixed; the rows follow from the number of cells, so 16 cells in 4 columns
// make 4 rows.
DeviceSettings Layout(Vec2 cell, Vec2 spacing, int paddingTop, int columns) {
  DeviceSettings s;
  s.CellSize = {cell};
  s.Spacing = {spacing};
  s.PaddingLeft = {0};
  s.PaddingTop = {paddingTop};
  s.ConstraightCount = {columns};
  return s;
}

Vec2 CellSizeFor(const GameOptions& options) { return options.tablet ? kTabletCell : kPhoneCell; }

// Four rows of four on a phone; on a tablet's wider screen three rows of five, the sixteenth cell
// hidden, centred in the board's frame.
void SetLayouts(MapSettings& settings) {
  // Four cells of 165 and three gaps of 6 are 678 wide; the rows add up the same, and the padding
  // makes 684.
  settings.Phone = Layout(kPhoneCell, {6, 6}, 6, 4);
  settings.iPhone = settings.Phone;
  // Five cells of 176 and four gaps of 10 are 920 wide. Three rows take 548, and the 60 above them
  // makes 608.
  settings.Tablet = Layout(kTabletCell, {10, 10}, 60, 5);
  settings.iPad = settings.Tablet;
}

// Cell tells whether it is occupied by counting direct children, so the parts hung on the node
// here (glow, badge, fusion flash and rising amount) have to match Cell::kFixedParts. A new part
// either goes inside one of these, as the number sits inside the badge, or changes that constant
// too.
Cell* BuildCell(GameObject* grid, int index, Vec2 size) {
  GameObject* node = grid->scene()->CreateObject("Cell_" + std::to_string(index), grid);
  node->transform().sizeDelta = size;
  ui::AddImage(node, "cell");
  Cell* cell = node->AddComponent<Cell>();
  cell->CellIndex = index;

  GameObject* selected = ui::Fill(node, "SelectedGO");
  ui::AddImage(selected, "cell_glow", Color::White(), false);
  selected->SetActive(false);
  cell->SelectedGO = selected;

  GameObject* badge = ui::Node(node, "NumberImage", ui::kBottomLeft, {34, 24}, {56, 38});
  cell->NumberImage = ui::AddImage(badge, "badge_0", Color::White(), false);
  GameObject* helper = ui::Node(badge, "MinionDraggingHelper", ui::kCenter, {0, 0}, {84, 64});
  ui::AddImage(helper, "white", Color::Clear());
  helper->AddComponent<MinionDraggingHelper>()->cell = cell;
  // Cell shows and hides the badge as the parent of NumberText, so the text must stay directly
  // under it.
  cell->NumberText = ui::AddText(ui::Fill(badge, "NumberText"), "1", 24);
  GameObject* steady = ui::Node(badge, "StaticCoinsProduceText", {1, 0.5f}, {70, 0}, {110, 30});
  cell->StaticCoinsProduceText = ui::AddText(steady, "", 20, Color::White(), engine::Text::Alignment::MiddleLeft);
  // A shown badge claims that the cell holds a weapon, so a fresh cell starts without one;
  // DisplayNumber turns it on.
  badge->SetActive(false);

  GameObject* fusion = ui::Fill(node, "FusionGO");
  ui::AddImage(fusion, "flash", Color::White(), false);
  fusion->AddComponent<engine::Animator>()->controller = kPopController;
  fusion->SetActive(false);
  cell->FusionGO = fusion;

  GameObject* rising = ui::Node(node, "CoinsProduce", ui::kCenter, CoinsProduce::kStartPosition, {170, 40});
  engine::Text* amount = ui::AddText(rising, "", 26, Color::Rgb(255, 221, 87, 0));
  auto* produce = rising->AddComponent<CoinsProduce>();
  produce->coinsAmountText = amount;
  cell->CoinsProduce = produce;
  return cell;
}

// The size is enlarged to make up for the scale: a 165 cell gives 165 * 0.85 / 0.28, about 501,
// which at scale 0.28 shows as about 140, or 85 percent of the cell.
GameObject* MinionTemplate(engine::Scene& scene, Vec2 cell) {
  GameObject* t = scene.CreateTemplate("Minion");
  t->transform().sizeDelta = cell * (kMinionShareOfCell / kMinionScale);
  t->transform().localScale = {kMinionScale, kMinionScale};
  ui::AddImage(t, "weapon_0");
  t->AddComponent<engine::CanvasGroup>();
  t->AddComponent<engine::Animator>()->controller = kMinionController;
  t->AddComponent<Minion>();
  return t;
}

// For a 165 cell the side is 165 * 0.82 / 0.3 = 451, which covers 82 percent of the cell at scale
// 0.3. Only the size is set here, not the scale.
GameObject* CrateTemplate(engine::Scene& scene, Vec2 cell) {
  GameObject* t = scene.CreateTemplate("Crate");
  t->transform().sizeDelta = cell * (kCrateShareOfCell / kCrateScale);
  ui::AddImage(t, "crate");
  auto* crate = t->AddComponent<Crate>();
  t->AddComponent<engine::Button>()->onClick.AddListener(crate, &Crate::OnClick_Unbox);
  return t;
}

GameObject* FusionTemplate(engine::Scene& scene) {
  GameObject* t = scene.CreateTemplate("Fusion");
  t->transform().sizeDelta = {150, 150};
  ui::AddImage(t, "flash", Color::White(), false);
  t->AddComponent<Fusion>();
  return t;
}

GameObject* ShadowTemplate(engine::Scene& scene) {
  GameObject* t = scene.CreateTemplate("Shadow");
  t->transform().sizeDelta = {120, 36};
  ui::AddImage(t, "circle", Color{0, 0, 0, 0.35f}, false);
  return t;
}

void BuildMap(SceneRoots& roots) {
  GameObject* frame = roots.scene.CreateObject("Map", roots.board);
  // From above the bottom row to just under the counters.
  frame->transform().SetAnchors({0, 0.26f}, {1, 0.816f});
  // With stretched anchors, a zero size delta leaves the frame exactly as large as the anchored
  // area, 55.6 percent of the board's height.
  frame->transform().sizeDelta = {0, 0};
  Map* map = frame->AddComponent<Map>();
  auto* settings = frame->AddComponent<MapSettings>();

  GameObject* gridNode = ui::Fill(frame, "Grid");
  auto* grid = gridNode->AddComponent<engine::GridLayoutGroup>();
  // Built in index order, so a cell's CellIndex is also its place in Map::Cells.
  for (int i = 0; i < Map::kCellCount; ++i) map->Cells.emplace_back(BuildCell(gridNode, i, CellSizeFor(roots.options)));
  map->grid = grid;

  SetLayouts(*settings);
  settings->mapRT = frame;
  settings->grid = grid;
}

// The drop bar fills the bottom row between the buttons at its ends.
void BuildClicker(SceneRoots& roots, GameObject* fusionTemplate) {
  // roots.hud has to be set, but the node may be absent; the bar then hangs on the board itself.
  GameObject* area = roots.hud->Find("BottomElements");
  GameObject* bar = ui::Node(area ? area : roots.board, "Clicker", ui::kBottom, {0, 205}, {560, 44});
  AddBottomSlot(bar, BottomAreaSlot::Side::Fill, 0, 0);
  ui::AddImage(bar, "bar_bg", Color::White(), false);
  // Added before the fill, which takes its sprite from this component's orangeSliderSpr.
  auto* clicker = bar->AddComponent<Clicker>();
  GameObject* fill = ui::Fill(bar, "SliderImg");
  engine::Image* fillImage = ui::AddImage(fill, clicker->orangeSliderSpr, Color::White(), false);
  fillImage->fillMethod = engine::Image::FillMethod::Horizontal;
  fillImage->fillAmount = 0;
  clicker->SliderImg = fillImage;
  GameObject* x2 = ui::TextNode(bar, "x2Text", "x2", {1, 0.5f}, {-40, 0}, {70, 44}, 30);
  x2->SetActive(false);
  clicker->x2Text = x2;
  clicker->FusionPrefab = fusionTemplate;
}

engine::Animator* Animated(GameObject* o, const char* controller) {
  auto* anim = o->AddComponent<engine::Animator>();
  anim->controller = controller;
  return anim;
}

// The whole backdrop is a button with the same handler as the close button, so a tap on either
// ends in OnClick_NewMinionDiscovered. The prompt, the close button, the toggle and its tick are
// each hidden on their own, so switching the panel on does not bring them up: each needs its own
// SetActive(true).
void BuildDiscoveryPanel(SceneRoots& roots, MinionsManager& mm) {
  GameObject* panel = ui::Fill(roots.panels, "NewMinionDiscGO");
  ui::AddImage(panel, "panel_dark", Color{0, 0, 0, 0.85f});
  panel->AddComponent<engine::Button>()->onClick.AddListener(&mm, &MinionsManager::OnClick_NewMinionDiscovered);
  mm.NewMinionDiscGO = panel;

  GameObject* rays = ui::ImageNode(panel, "Rays", "rays", ui::kCenter, {0, 100}, {760, 760});
  ui::NoHits(rays);
  mm.RaysAnim = Animated(rays, kRaysController);
  GameObject* medium =
      ui::ImageNode(panel, "MediumCircle", "circle", ui::kCenter, {0, 100}, {460, 460}, Color{1, 0.85f, 0.3f, 0.35f});
  mm.MediumCircleAnim = Animated(medium, kPopController);
  GameObject* small =
      ui::ImageNode(panel, "SmallCircle", "circle", ui::kCenter, {0, 100}, {320, 320}, Color{1, 1, 1, 0.35f});
  mm.SmallSircleAnim = Animated(small, kPopController);
  GameObject* weapon = ui::ImageNode(panel, "MinionImage", "weapon_1", ui::kCenter, {0, 100}, {300, 300});
  mm.MinionAnim = Animated(weapon, kPopController);
  // Under the settings button, which stays drawn at the top right.
  GameObject* title = ui::TextNode(panel, "Title", "NEW WEAPON DISCOVERED", ui::kCenter, {0, 380}, {600, 90}, 46);
  mm.TitleAnim = Animated(title, kPopController);
  GameObject* name = ui::TextNode(panel, "Name", "", ui::kCenter, {0, -150}, {640, 70}, 46);
  mm.NameAnim = Animated(name, kPopController);
  GameObject* tap = ui::TextNode(panel, "TapToContinue", "TAP TO CONTINUE", ui::kCenter, {0, -260}, {640, 60}, 34);
  mm.TapToContinueAnim = Animated(tap, kPopController);
  tap->SetActive(false);

  engine::Button* close = ui::CloseButton(panel, {-70, -360}, {80, 80}, "discoveredCloseButton");
  close->onClick.AddListener(&mm, &MinionsManager::OnClick_NewMinionDiscovered);
  close->gameObject()->SetActive(false);
  mm.discoveredCloseButton = close->gameObject();

  engine::Button* toggle = ui::ButtonNode(panel, "hideKnowsWeapon", "button_blue", "HIDE KNOWN WEAPONS", ui::kBottom,
                                          {30, 230}, {460, 84}, 28);
  toggle->onClick.AddListener(&mm, &MinionsManager::OnClick_HideKnownWeapon);
  GameObject* tick = ui::ImageNode(toggle->gameObject(), "knownWeaponCheckbox", "circle", {0, 0.5f}, {-40, 0}, {44, 44},
                                   Color::Rgb(90, 220, 90));
  ui::NoHits(tick);
  tick->SetActive(false);
  mm.knownWeaponCheckbox = tick;
  toggle->gameObject()->SetActive(false);
  mm.hideKnowsWeapon = toggle->gameObject();

  panel->SetActive(false);
  // Without a live UIManager the panel is still built but stays out of the list, hence the HUD
  // first.
  if (auto* uiManager = UIManager::Instance()) uiManager->allPanels.emplace_back(panel);
}

MinionsManager* BuildMinionsManager(SceneRoots& roots, GameObject* minionTemplate) {
  auto* mm = roots.scene.CreateObject("MinionsManager", roots.managers)->AddComponent<MinionsManager>();
  mm->MinionPrefab = minionTemplate;
  mm->Sprites.reserve(kTierCount);
  // Sprites is indexed by tier, counted from 0: tier 0 takes weapon_0, though its badge reads 1.
  for (int tier = 0; tier < kTierCount; ++tier) mm->Sprites.push_back("weapon_" + std::to_string(tier));
  mm->Names = BuildMinionNames();
  return mm;
}

}  // namespace

void BuildBoard(SceneRoots& roots) {
  RegisterBoardAnimations(kMinionScale);
  engine::Scene& scene = roots.scene;

  auto* colors = scene.CreateObject("CellNumberColor", roots.managers)->AddComponent<CellNumberColor>();
  // The names run from badge_0 to one below kBadgeColorCount; a new cell carries badge_0 until
  // DisplayNumber picks another.
  for (int i = 0; i < kBadgeColorCount; ++i) colors->colorSprites[i] = "badge_" + std::to_string(i);

  GameObject* fusion = FusionTemplate(scene);
  const Vec2 cell = CellSizeFor(roots.options);
  // Made before the discovery panel, whose buttons bind to this manager and whose parts are stored
  // in it.
  MinionsManager* mm = BuildMinionsManager(roots, MinionTemplate(scene, cell));
  auto* crates = scene.CreateObject("CratesManager", roots.managers)->AddComponent<CratesManager>();
  crates->CratePrefab = CrateTemplate(scene, cell);
  crates->FusionPrefab = fusion;
  crates->ShadowPrefab = ShadowTemplate(scene);

  BuildMap(roots);
  BuildClicker(roots, fusion);
  BuildDiscoveryPanel(roots, *mm);
}
