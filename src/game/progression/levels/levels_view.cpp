/*
 * Builds the player-level interface and hands its widgets to Levels::LevelsManager, which drives
 * them later through the references set here. BuildLevels creates the manager first, because the
 * button listeners and the references need it; then the bar goes under the HUD root, the level-up
 * panel under the panels root and the two reward flights under the overlay. Control returns to the
 * manager through three listeners: a tap on the bar, Collect and Watch. UIManager, FingerHelper
 * and the weapon upgrade are looked up once while building, and a link to an absent one is left
 * out, so they have to exist earlier.
 */
#include "game/progression/levels/levels_view.h"

#include "engine/animator.h"
#include "engine/tween.h"
#include "game/board/hud/reward_effect_view.h"
#include "game/board/hud/ui_manager.h"
#include "game/board/tutorial/finger_helper.h"
#include "game/config/simple_version.h"
#include "game/monetisation/ads_view.h"
#include "game/progression/levels/level_system.h"
#include "game/progression/levels/levels_manager.h"
#include "game/progression/upgrades/upgrades_manager.h"
#include "game/ui/ui_kit.h"

using engine::Color;
using engine::GameObject;

namespace {

// The two counter points are where the reward flights end. They are plain coordinates, separate
// from the counter objects taken from UIManager, so moving a counter means changing them as well.
constexpr ui::Vec2 kCoinCounter{175, 1220};
constexpr ui::Vec2 kGemCounter{545, 1220};
constexpr ui::Vec2 kCoinsStart{300, 600};
constexpr ui::Vec2 kGemsStart{420, 600};
constexpr Color kGold = Color::Rgb(255, 214, 64);

using ui::NoHits;
constexpr Color kLevelFill = Color::Rgb(46, 110, 200);

// A clip is tied to its animator by text: "LevelUpNumber" has to match the controller given to the
// level number in BuildPanel, and "Start" is the trigger name that plays it.
void RegisterClips() {
  engine::Animator::RegisterClip("LevelUpNumber", "Start", [](GameObject& o) {
    engine::DOPunchScale(&o, {0.35f, 0.35f}, 0.6f);
  });
}

void BuildBar(SceneRoots& roots, Levels::LevelsManager& levels) {
  // In the band between the board and the bottom row, at its left; the events bar takes its right.
  GameObject* group = ui::Node(roots.hud, "LevelsOnMainScreen", {0, 0}, {185, 285}, {340, 76});
  // The button sits on the group and gets a fully transparent image, so the whole 340 x 76 area is
  // meant to take the tap without drawing anything. The bar, badge and finger are marked NoHits to
  // keep them out of its way.
  engine::Button* tap = group->AddComponent<engine::Button>();
  ui::AddImage(group, "white", Color{0, 0, 0, 0});
  tap->onClick.AddListener(&levels, &Levels::LevelsManager::OnClick_TapToLevelUp);

  GameObject* back = ui::ImageNode(group, "Bar", "bar_bg", ui::kCenter, {30, 0}, {260, 52}, Color{0, 0, 0, 0.6f});
  NoHits(back);
  GameObject* fill = ui::Fill(back, "Fill");
  // Blue, so the white "LEVEL UP!" and "LEVEL 1" read on a full bar as on an empty one.
  auto* fillImage = ui::AddImage(fill, "bar_fill", kLevelFill, false);
  fillImage->fillMethod = engine::Image::FillMethod::Horizontal;
  fillImage->fillAmount = 0;
  // The manager gets the fill image, not the dark back, since fillAmount is what shows progress: 0
  // is an empty bar, 0.5 covers the left or right half and 1 is full.
  levels.progressbar = fillImage;
  levels.levelText =
      ui::TextNode(back, "LevelText", "LEVEL 1", ui::kCenter, {0, 0}, {250, 48}, 30)->GetComponent<engine::Text>();

  GameObject* badge = ui::ImageNode(group, "Badge", "icon_star", {0, 0.5f}, {40, 0}, {84, 84});
  NoHits(badge);
  // A second badge in the same place as the plain one, with rays and a larger star (96 against
  // 84). It starts hidden, and the manager holds both objects so that it can swap them.
  GameObject* glowing = ui::Node(group, "BadgeAnim", {0, 0.5f}, {40, 0}, {84, 84});
  NoHits(ui::ImageNode(glowing, "Rays", "rays", ui::kCenter, {0, 0}, {130, 130}, Color{1, 0.9f, 0.4f, 0.9f}));
  NoHits(ui::ImageNode(glowing, "Star", "icon_star", ui::kCenter, {0, 0}, {96, 96}));
  glowing->SetActive(false);
  levels.badge = badge;
  levels.badgeAnimObj = glowing;

  // Its tip on the right of the bar, clear of the drop bar below.
  GameObject* finger = ui::ImageNode(group, "FingerHelper", "finger", ui::kCenter, {125, -20}, {100, 100});
  NoHits(finger);
  finger->SetActive(false);
  levels.fingerHelper = finger;
  // Registers this finger with the idle helper as another hint. That works when FingerHelper
  // already exists at this point; otherwise the finger is still built but stays out of the list.
  if (auto* idle = FingerHelper::Instance()) idle->otherHints.emplace_back(finger);
  levels.levelsOnMainScreen = group;
}

// Builds one reward row and returns its amount text through the reference parameter, so each call
// in BuildPanel binds a different field of the manager. The "+0" is a placeholder until the
// manager writes the real amount.
GameObject* RewardLine(GameObject* window, const char* name, const char* icon, float y,
                       engine::Ref<engine::Text>& text) {
  GameObject* line = ui::ImageNode(window, name, "panel_dark", ui::kCenter, {0, y}, {420, 80}, Color{1, 1, 1, 0.9f});
  NoHits(line);
  NoHits(ui::ImageNode(line, "Icon", icon, {0, 0.5f}, {50, 0}, {64, 64}));
  text = ui::TextNode(line, "Text", "+0", ui::kCenter, {30, 0}, {320, 70}, 38, kGold)->GetComponent<engine::Text>();
  return line;
}

RewardEffect* Effect(SceneRoots& roots, const char* name, const char* icon, engine::GameObject* counter, ui::Vec2 start,
                     ui::Vec2 end, engine::Ref<engine::Text>& text) {
  RewardEffect* effect = BuildRewardEffect(roots.overlay, name, icon, counter, start, end);
  // The amount is a child of the flying coin object rather than of the overlay, so it travels
  // along with the icon.
  text = ui::TextNode(effect->rewardCoinGO.get(), "AmountText", "", ui::kBottom, {0, -20}, {240, 40}, 28, kGold)
             ->GetComponent<engine::Text>();
  return effect;
}

// Lays out the level-up panel and binds its texts, buttons and reward flights. The contents go
// into the "Window" child that ui::Panel provides, while the badge for an unavailable video hangs
// on the panel itself.
void BuildPanel(SceneRoots& roots, Levels::LevelsManager& levels) {
  GameObject* panel = ui::Panel(roots.panels, "LevelUpPanel", {600, 800}, "LEVEL UP!");
  GameObject* window = panel->Find("Window");
  NoHits(ui::ImageNode(window, "Rays", "rays", ui::kCenter, {0, 170}, {330, 330}, Color{1, 0.9f, 0.4f, 0.8f}));
  NoHits(ui::ImageNode(window, "Star", "icon_star", ui::kCenter, {0, 170}, {230, 230}));
  GameObject* number = ui::TextNode(window, "LevelNumber", "1", ui::kCenter, {0, 165}, {200, 110}, 80);
  number->AddComponent<engine::Animator>()->controller = "LevelUpNumber";
  levels.levelText2 = number->GetComponent<engine::Text>();
  RewardLine(window, "CoinsReward", "coin", -20, levels.coinsRewardText);
  RewardLine(window, "XCoinsReward", "xcoin", -115, levels.xCoinsRewardText);

  engine::Button* collect =
      ui::ButtonNode(window, "CollectButton", "button_green", "COLLECT", ui::kBottom, {-140, 90}, {250, 100}, 34);
  collect->onClick.AddListener(&levels, &Levels::LevelsManager::OnClick_Collect);
  engine::Button* watch = ui::ButtonNode(window, "WatchButton", "button_blue", "", ui::kBottom, {140, 90}, {250, 100});
  NoHits(ui::ImageNode(watch->gameObject(), "Icon", "icon_video", {0, 0.5f}, {50, 0}, {60, 60}));
  // The button's own caption is empty because the icon and this label take its place. The "x3" is
  // fixed text and has to agree with LevelsManager::kVideoFactor, which is 3.
  GameObject* label = ui::TextNode(watch->gameObject(), "Text", "x3", ui::kCenter, {30, 0}, {150, 80}, 40);
  watch->onClick.AddListener(&levels, &Levels::LevelsManager::OnClick_Watch);
  levels.buttonTextRectTransform = label;
  levels.videoNotAvailableBadge = AddVideoNotAvailableBadge(panel, {0, -240});
  levels.levelUpPanel = panel;
  // Adds the panel to UIManager's list of panels, so code that walks that list also reaches this
  // one.
  if (auto* uiManager = UIManager::Instance()) uiManager->allPanels.push_back(panel);

  const UIManager* uiManager = UIManager::Instance();
  // Without a UIManager the flight gets a null counter object, but it still receives its fixed
  // start and end points.
  levels.coinsRewardEffect =
      Effect(roots, "LevelUpCoinsReward", "coin", uiManager ? uiManager->TotalCoinsGO.get() : nullptr, kCoinsStart,
             kCoinCounter, levels.coinsRewardEffectText);
  levels.xCoinsRewardEffect =
      Effect(roots, "LevelUpXCoinsReward", "xcoin", uiManager ? uiManager->TotalGemsGO.get() : nullptr, kGemsStart,
             kGemCounter, levels.xCoinsRewardEffectText);
}

}  // namespace

// The order matters: the manager has to exist before BuildBar and BuildPanel fill its fields, and
// the bar before the simplified version can take it over.
void BuildLevels(SceneRoots& roots) {
  RegisterClips();
  GameObject* host = roots.scene.CreateObject("LevelsManager", roots.managers);
  auto* levels = host->AddComponent<Levels::LevelsManager>();
  roots.scene.CreateObject("LevelSystem", roots.managers)->AddComponent<LevelSystem>();
  levels->rewardIconSpr = "coin";
  // UIItem is read at this moment, so the upgrade and its item must be set up before levels are
  // built; otherwise betterBoxesUpgrade stays empty.
  if (const Upgrades::UpgradeBase* weapons = UpgradesManager::At(UpgradeSlot::BetterBoxes))
    levels->betterBoxesUpgrade = weapons->UIItem;
  BuildBar(roots, *levels);
  BuildPanel(roots, *levels);
  // The simplified version shows the bar once its interface is activated.
  if (auto* simple = Configuration::SimpleVersion::Instance(); simple && roots.simple) {
    // Reads the reference that BuildBar has just set. Both the SimpleVersion instance and
    // roots.simple are needed for the bar to start hidden; with either one missing it stays
    // visible.
    simple->level = levels->levelsOnMainScreen;
    levels->levelsOnMainScreen->SetActive(false);
  }
}
