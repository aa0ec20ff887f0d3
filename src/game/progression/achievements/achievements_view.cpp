/*
 * Builds the achievements interface in code and fills the list that Achievements works on.
 * BuildAchievements creates the component first, then BuildPanel turns each Entry into a row and
 * an Achievement holding references to that row's widgets, and BuildPopUp adds the message shown
 * when a level is reached. Rows start with empty texts, hidden stars and a grey button; the first
 * UpdateUI, called from the component's Start, gives them their real look.
 */
#include "game/progression/achievements/achievements_view.h"

#include <string>

#include "game/board/hud/ui_manager.h"
#include "game/progression/achievements/achievements.h"
#include "game/ui/side_buttons.h"
#include "game/ui/ui_kit.h"

using engine::Color;
using engine::GameObject;

namespace {

// Used for both the row image and the grid cell, so the two stay the same size.
constexpr ui::Vec2 kRowSize{640, 170};
const Color kGold = Color::Rgb(255, 214, 64);
// White counts stay readable on the filled part of a bar.
const Color kBarGreen = Color::Rgb(60, 160, 50);

// The data of one row. The arrays are indexed by level (0 bronze, 1 silver, 2 gold), and the
// description is put together around the count, as in "Merge 25 times".
struct Entry {
  AchievementsEnum e;
  std::array<std::string, 3> names;
  std::string descriptionStart, descriptionEnd;
  std::array<int32_t, 3> points;
  std::array<double, 3> rewards;
};

// Counts grow about tenfold a level, so gold takes days of play; rewards are sized to the
// production a player typically has when the count is reached (a weapon tier earns 3.2 times the
// one below it), so each stays worth collecting.
std::vector<Entry> Entries() {
  // The order is the list order, and RestoreFromOlderSave matches old values to it by position, so
  // moving an entry would hand its progress to another. Each points row must ascend. Merge
  // Explorer starts at 2 on the first discovery, so its 10 is met by the ninth. Its rewards follow
  // the tier growth: from 10 to 25 weapons is 3.2 to the 15th, about 3.8e7, and the reward grows
  // 6e7 times.
  return {
      {AchievementsEnum::MergeExplorer,
       {"Merge Explorer", "Merge Adventurer", "Merge Legend"},
       "Discover",
       "weapons",
       {10, 25, 50},
       {2.5e5, 1.5e13, 4.5e25}},
      {AchievementsEnum::NoviceMerger,
       {"Novice Merger", "Skilled Merger", "Master Merger"},
       "Merge",
       "times",
       {25, 250, 2500},
       {2e3, 2e5, 2e8}},
      {AchievementsEnum::TinySpender,
       {"Tiny Spender", "Big Spender", "Tycoon"},
       "Buy",
       "weapons in the shop",
       {5, 50, 500},
       {5e3, 5e6, 5e10}},
      {AchievementsEnum::LittleFarmer,
       {"Little Farmer", "Busy Farmer", "Coin Baron"},
       "Collect",
       "coin drops from your weapons",
       {500, 5000, 50000},
       {2e3, 1e6, 1e10}},
      {AchievementsEnum::GottaTapFast,
       {"Gotta Tap Fast", "Quick Fingers", "Lightning Hands"},
       "Tap",
       "crates and boxes",
       {50, 500, 5000},
       {1e3, 1e5, 1e8}},
      {AchievementsEnum::Unpacker,
       {"Unpacker", "Crate Cracker", "Crate Master"},
       "Open",
       "crates",
       {50, 500, 5000},
       {2e3, 2e5, 2e9}},
      {AchievementsEnum::MysteryHero,
       {"Mystery Hero", "Mystery Seeker", "Mystery Legend"},
       "Open",
       "mystery boxes",
       {3, 15, 60},
       {1e4, 1e7, 1e11}},
  };
}

engine::Text* RowText(GameObject* row, const char* name, ui::Vec2 position, ui::Vec2 size, int fontSize, Color color,
                      engine::Text::Alignment alignment) {
  GameObject* o = ui::Node(row, name, {0, 0.5f}, position, size);
  // With the pivot on the left edge, x is where the text begins, so the name and the description
  // line up at 135 whatever their widths.
  o->transform().pivot = {0, 0.5f};
  return ui::AddText(o, "", fontSize, color, alignment);
}

// Builds one row and returns its Achievement by value; the caller puts it in the list. The owner
// supplies the sprite names and receives the button's presses.
Achievement BuildRow(GameObject* content, Achievements& owner, const Entry& entry) {
  Achievement a;
  a.achievementsEnum = entry.e;
  a.LevelNames = entry.names;
  a.Points = entry.points;
  a.Rewards = entry.rewards;
  a.DescriptionStart = entry.descriptionStart;
  a.DescriptionEnd = entry.descriptionEnd;

  const std::string name(AchievementName(entry.e));
  // The position stays at zero because the grid on the content object places the rows.
  GameObject* row = ui::ImageNode(content, name, "panel_dark", ui::kCenter, {0, 0}, kRowSize, Color{1, 1, 1, 0.9f});
  ui::NoHits(row);
  auto* cup =
      ui::ImageNode(row, "Cup", owner.BronzeCupSpr, {0, 0.5f}, {70, 10}, {100, 100})->GetComponent<engine::Image>();
  ui::NoHits(cup);
  cup->preserveAspect = true;
  a.CupImage = cup;
  for (int star = 0; star < Achievement::kLevels; ++star) {
    // The stars sit at x 38, 70 and 102, centred under the cup at 70. UpdateUI turns on as many as
    // there are levels reached.
    GameObject* s =
        ui::ImageNode(row, "Star" + std::to_string(star), "star", {0, 0.5f}, {38.f + 32.f * star, -58}, {30, 30});
    ui::NoHits(s);
    s->SetActive(false);
    a.GoldStars.emplace_back(s);
  }
  const auto left = engine::Text::Alignment::MiddleLeft;
  a.NameText = RowText(row, "NameText", {135, 52}, {330, 40}, 30, kGold, left);
  a.DescriptionText = RowText(row, "DescriptionText", {135, 12}, {330, 36}, 24, Color::White(), left);
  // Centred at 300 and 330 wide, the bar begins at 135, in line with the texts above it.
  GameObject* bar = ui::ImageNode(row, "Progress", "bar_bg", {0, 0.5f}, {300, -40}, {330, 30});
  ui::NoHits(bar);
  auto* fill =
      ui::ImageNode(bar, "Fill", "bar_fill", ui::kCenter, {0, 0}, {322, 22}, kBarGreen)->GetComponent<engine::Image>();
  ui::NoHits(fill);
  // Makes fillAmount, set by UpdateProgressUI, reveal the bar along its width.
  fill->fillMethod = engine::Image::FillMethod::Horizontal;
  a.ProgressSliderImage = fill;
  a.ProgressText =
      ui::TextNode(bar, "ProgressText", "", ui::kCenter, {0, 0}, {320, 30}, 22)->GetComponent<engine::Text>();

  // The button can be pressed while grey too; GetReward then returns false and nothing is paid.
  engine::Button* collect =
      ui::ButtonNode(row, "CollectButton", owner.GrayButtonSpr, "", {1, 0.5f}, {-85, 0}, {150, 120});
  a.ButtonImage = collect->GetComponent<engine::Image>();
  ui::NoHits(ui::ImageNode(collect->gameObject(), "Coin", "coin", ui::kTop, {0, -30}, {44, 44}));
  a.RewardText = ui::TextNode(collect->gameObject(), "RewardText", "", ui::kBottom, {0, 30}, {140, 40}, 24)
                     ->GetComponent<engine::Text>();
  engine::Ref<Achievements> ownerRef(&owner);
  // Captures the name, not the Achievement: this local one is about to be moved into the list, and
  // its address would go stale. The name is copied since it has to outlive this call, and the
  // owner is checked at each press.
  collect->onClick.AddListener([ownerRef, name] {
    if (ownerRef) ownerRef->OnClick_GetReward(name);
  });
  return a;
}

void BuildPanel(SceneRoots& roots, Achievements& achievements) {
  GameObject* panel = ui::Panel(roots.panels, "AchievementsPanel", {680, 1000}, "ACHIEVEMENTS");
  GameObject* window = panel->Find("Window");
  GameObject* viewport =
      ui::ImageNode(window, "Viewport", "white", ui::kCenter, {0, -40}, {650, 860}, Color{0, 0, 0, 0.15f});
  viewport->AddComponent<engine::RectMask>();
  auto* scroll = viewport->AddComponent<engine::ScrollRect>();
  GameObject* content = ui::Node(viewport, "Content", ui::kTop, {0, 0}, {650, 0});
  // Pivot at the top, so the content grows downwards as its height is set and the first row stays
  // at the top of the viewport.
  content->transform().pivot = {0.5f, 1};
  auto* grid = content->AddComponent<engine::GridLayoutGroup>();
  grid->cellSize = kRowSize;
  grid->spacing = {0, 10};
  grid->paddingTop = 10;
  grid->paddingBottom = 10;
  grid->constraintCount = 1;
  scroll->content = content;
  for (const Entry& entry : Entries()) achievements.AchievementsLst.push_back(BuildRow(content, achievements, entry));
  // Set after the rows are added, as the height depends on them: seven rows of 170, six gaps of 10
  // and 20 of padding make 1270, more than the 860 of the viewport, so the list scrolls.
  content->transform().sizeDelta.y = grid->PreferredHeight();

  engine::Ref<GameObject> panelRef = panel;
  engine::Button* close = ui::CloseButton(window, {-30, -30}, {70, 70});
  close->onClick.AddListener([panelRef] {
    if (panelRef) panelRef->SetActive(false);
  });
  if (auto* uiManager = UIManager::Instance()) uiManager->allPanels.push_back(panel);

  engine::Button* button = SideButton(roots, "AchievementsButton", "icon_cup", SideSlot::Achievements);
  // Relies on the side button having a child named "Caption" with a Text; neither lookup is
  // checked.
  button->gameObject()->Find("Caption")->GetComponent<engine::Text>()->text = "CUPS";
  button->onClick.AddListener([panelRef] {
    if (panelRef) panelRef->SetActive(true);
  });
  GameObject* exclamation = ui::ImageNode(button->gameObject(), "Exclamation", "circle", ui::kTopRight, {-10, -10},
                                          {36, 36}, Color::Rgb(230, 40, 40));
  ui::NoHits(exclamation);
  ui::AddText(ui::Fill(exclamation, "Text"), "!", 26);
  // Hidden until UpdateExclamation finds a reward waiting or Increase reaches a level.
  exclamation->SetActive(false);
  achievements.AchievementsButton = button->gameObject();
  achievements.ExclamationGO = exclamation;
}

// The pop-up's cup and title are fixed; DisplayPopUp changes the text below the title, shows the
// object and hides it after kPopUpSeconds.
void BuildPopUp(SceneRoots& roots, Achievements& achievements) {
  GameObject* popUp = ui::ImageNode(roots.overlay, "AchievementPopUp", "panel_dark", ui::kTop, {0, -210}, {520, 110},
                                    Color{0, 0, 0, 0.8f});
  ui::NoHits(popUp);
  ui::NoHits(ui::ImageNode(popUp, "Cup", "cup_gold", {0, 0.5f}, {60, 0}, {80, 80}));
  // The texts are shifted right by 40 to clear the cup: 400 wide, they start 160 left of the
  // centre, where the cup ends.
  ui::TextNode(popUp, "Title", "ACHIEVEMENT UNLOCKED", ui::kCenter, {40, 22}, {400, 36}, 24, kGold);
  achievements.PopUpText =
      ui::TextNode(popUp, "PopUpText", "", ui::kCenter, {40, -20}, {400, 40}, 30)->GetComponent<engine::Text>();
  popUp->SetActive(false);
  achievements.PopUp = popUp;
}

}  // namespace

void BuildAchievements(SceneRoots& roots) {
  // The component comes first because the rows read its sprite names and the builders write into
  // its fields. Both builders must finish before its Start, which loads progress into the list
  // they fill.
  auto* achievements = roots.scene.CreateObject("Achievements", roots.managers)->AddComponent<Achievements>();
  BuildPanel(roots, *achievements);
  BuildPopUp(roots, *achievements);
}
