/*
 * Builds the statistics window once and connects it to its StatisticsPanel component. The builders
 * create the cells and bars empty and add them to the panel's lists, so that later refreshes only
 * change texts, heights and visibility. The window opens by a key or by an entry in the settings,
 * and that entry appears only if the settings panel has been built before this runs.
 */
#include "game/progression/statistics/statistics_view.h"

#include <string>

#include "game/board/hud/ui_manager.h"
#include "game/board/save/settings_view.h"
#include "game/progression/statistics/statistics_figures.h"
#include "game/progression/statistics/statistics_panel.h"
#include "game/ui/panel_key.h"
#include "game/ui/ui_kit.h"

using engine::Color;
using engine::GameObject;

namespace {

constexpr ui::Vec2 kWindowSize{660, 1010};
// Two columns of figures below the title.
constexpr float kFiguresTop = -130, kFigureStep = 64, kColumnX = 160;
constexpr ui::Vec2 kFigureSize{300, 58};
constexpr float kChartTitleY = -700, kChartY = -835, kAxisY = -965;
constexpr ui::Vec2 kChartSize{600, 220};
// The inset is kept free at both sides of the chart, the baseline lifts the bars off its lower
// edge, and each bar fills kBarShare of its step, leaving the rest as a gap.
constexpr float kChartInset = 16, kBaseline = 14, kBarShare = 0.7f;
// Room above the tallest bar for the best hour's amount.
constexpr float kAboveBars = 44;
// The settings window grows by one row for the entry, under its other entries.
constexpr ui::Vec2 kEntrySize{180, 76};

const Color kGold = Color::Rgb(255, 214, 64);
const Color kLabelGrey = Color::Rgb(170, 178, 190);

// Returns the text component, not the node, so callers can hand it to the panel for rewriting.
engine::Text* Label(GameObject* parent, const char* name, const std::string& text, ui::Vec2 anchor, ui::Vec2 position,
                    ui::Vec2 size, int fontSize, Color color, engine::Text::Alignment alignment) {
  auto* label = ui::TextNode(parent, name, text, anchor, position, size, fontSize, color)->GetComponent<engine::Text>();
  label->alignment = alignment;
  return label;
}

void BuildFigures(GameObject* window, StatisticsPanel& shown) {
  GameObject* grid = ui::Node(window, "Figures", ui::kTop, {0, 0}, {kWindowSize.x, 0});
  const auto all = ShownFigures();
  // Rounded up, so an odd count puts the extra figure in the left column: 17 would give 9 on the
  // left and 8 on the right.
  const size_t rows = (all.size() + 1) / 2;
  for (size_t i = 0; i < all.size(); ++i) {
    // The left column is filled from top to bottom before the right one. With 18 figures, index 8
    // ends the left column and index 9 starts the right one at the top.
    const float x = i < rows ? -kColumnX : kColumnX;
    // Nine rows end at -130 - 8 * 64 = -642, above the chart title at -700. A tenth would land at
    // -706, on the title, so more than 18 figures need the layout below moved.
    const float y = kFiguresTop - kFigureStep * static_cast<float>(i % rows);
    GameObject* cell =
        ui::NoHits(ui::ImageNode(grid, all[i].name, "panel_dark", ui::kTop, {x, y}, kFigureSize, Color{1, 1, 1, 0.9f}));
    Label(cell, "Label", all[i].label, {0, 0.5f}, {150, 12}, {264, 26}, 20, kLabelGrey,
          engine::Text::Alignment::MiddleLeft);
    engine::Text* value = Label(cell, "Value", "", {0, 0.5f}, {150, -12}, {264, 32}, 28, Color::White(),
                                engine::Text::Alignment::MiddleLeft);
    // The function is kept with the text it fills, so the panel can ask for a new value at each
    // refresh.
    shown.figures.push_back({value, all[i].text});
  }
}

void BuildChart(GameObject* window, StatisticsPanel& shown) {
  Label(window, "ChartTitle", "Income per hour, last 24 hours of play", ui::kTop, {0, kChartTitleY}, {600, 36}, 26,
        kGold, engine::Text::Alignment::MiddleCenter);
  GameObject* chart = ui::NoHits(ui::ImageNode(window, "Chart", "chart_ground", ui::kTop, {0, kChartY}, kChartSize));
  // (600 - 32) / 24 gives a step of about 23.7, and with kBarShare a bar about 16.6 wide. The half
  // step added below puts each bar in the middle of its own slot.
  const float step = (kChartSize.x - 2 * kChartInset) / StatisticsPanel::kBars;
  for (int i = 0; i < StatisticsPanel::kBars; ++i) {
    GameObject* bar = ui::Icon(chart, "Bar" + std::to_string(i), "chart_bar", ui::kBottomLeft,
                               {kChartInset + step * (static_cast<float>(i) + 0.5f), kBaseline}, {step * kBarShare, 0});
    // With the pivot at the bottom edge, a change of height grows the bar upwards from the
    // baseline instead of both ways.
    bar->transform().pivot = {0.5f, 0};
    bar->SetActive(false);
    // ShowChart pairs bars and hours by index, so the bars must be added from left to right in the
    // order of the income totals.
    shown.bars.emplace_back(bar);
  }
  // 220 - 14 - 44 = 162, which replaces the panel's default so that the best hour's bar stays
  // below its amount.
  shown.tallestBar = kChartSize.y - kBaseline - kAboveBars;
  shown.bestHourText = Label(chart, "BestHour", "", ui::kTopRight, {-150, -22}, {270, 30}, 22, kGold,
                             engine::Text::Alignment::MiddleRight);
  shown.noIncome = Label(chart, "NoIncome", "No income yet", ui::kCenter, {0, 0}, {400, 40}, 26, kLabelGrey,
                         engine::Text::Alignment::MiddleCenter)
                       ->gameObject();
  Label(window, "HoursAgo", "24 h ago", ui::kTop, {-220, kAxisY}, {160, 28}, 20, kLabelGrey,
        engine::Text::Alignment::MiddleLeft);
  Label(window, "Scale", "log scale", ui::kTop, {0, kAxisY}, {160, 28}, 20, kLabelGrey,
        engine::Text::Alignment::MiddleCenter);
  Label(window, "Now", "now", ui::kTop, {220, kAxisY}, {160, 28}, 20, kLabelGrey, engine::Text::Alignment::MiddleRight);
}

// First in the settings' row of progress buttons, which lays its children out.
void AddSettingsEntry(SceneRoots& roots, StatisticsPanel& shown) {
  // Found by its path, so renaming the settings window or the row loses the entry without an
  // error; the key still opens the panel.
  GameObject* row = roots.panels->Find(std::string("SettingsPanel/Window/") + SettingsLayout::kProgressButtons);
  if (!row) return;
  ui::ButtonNode(row, "StatisticsButton", "button_green", "Statistics", ui::kCenter, {0, 0}, kEntrySize, 26)
      ->onClick.AddListener(&shown, &StatisticsPanel::OnClick_Open);
}

}  // namespace

void BuildStatistics(SceneRoots& roots) {
  GameObject* panel = ui::Panel(roots.panels, "StatisticsPanel", kWindowSize, "Statistics");
  GameObject* window = panel->Find("Window");
  auto* shown = panel->AddComponent<StatisticsPanel>();
  BuildFigures(window, *shown);
  BuildChart(window, *shown);
  ui::CloseButton(window, {-30, -30}, {70, 70})->onClick.AddListener(shown, &StatisticsPanel::OnClick_Close);

  auto* key = panel->AddComponent<ui::PanelKey>();
  key->key = 't';
  // The key's callback holds a Ref and tests it before each call, so it does nothing once the Ref
  // is empty.
  engine::Ref<StatisticsPanel> ref = shown;
  key->open = [ref] {
    if (ref) ref->OnClick_Open();
  };
  AddSettingsEntry(roots, *shown);
  // The panel joins the list only if UIManager already exists at this point.
  if (auto* uiManager = UIManager::Instance()) uiManager->allPanels.push_back(panel);
}
