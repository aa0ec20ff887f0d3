// Not a check: a tool that draws the generated art to PNG files for a person to look at.
// Run with --gtest_also_run_disabled_tests --gtest_filter='ArtContactSheet.*'.
#include <gtest/gtest.h>

#include <string>

#include "desktop/art/art_library.h"
#include "desktop/art/canvas.h"

namespace desktop {
namespace {

constexpr int kCell = 128;

// Cairo puts the text's baseline at y, so callers add 12 to the edge above to fit an 11-unit line
// below it.
void Label(cairo_t* cr, double x, double y, const std::string& text) {
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_set_font_size(cr, 11);
  cairo_move_to(cr, x, y);
  cairo_show_text(cr, text.c_str());
}

// The 101 designs in one finish, and one design in all five finishes on the last row.
void WriteWeaponSheet(int group, int showcase, const std::string& path) {
  // Design 100 lands in row 9, column 1, so the designs fill rows 0 to 9 and row 10 stays free for
  // the showcase.
  constexpr int kColumns = 11, kRows = 11;
  Canvas sheet(kColumns * kCell, kRows * kCell);
  cairo_t* cr = sheet.Context();
  cairo_set_source_rgb(cr, 0.16, 0.18, 0.21);
  cairo_paint(cr);
  for (int design = 0; design < 101; ++design) {
    const double x = (design % kColumns) * kCell, y = (design / kColumns) * kCell;
    sheet.Paste(ArtLibrary::Render("weapon_" + std::to_string(design + 101 * group), kCell, kCell), x, y);
    // Tier numbers advance by 101 per group: design 14 in group 2 is 216.
    Label(cr, x + 3, y + 12, std::to_string(design + 101 * group));
  }
  for (int g = 0; g < 5; ++g) {
    sheet.Paste(ArtLibrary::Render("weapon_" + std::to_string(showcase + 101 * g), kCell, kCell), g * kCell,
                10 * kCell);
  }
  EXPECT_TRUE(sheet.WritePng(path));
}

void WriteUiSheet(const std::string& path) {
  const std::vector<std::string> names = ArtLibrary::AllNames();
  constexpr int kColumns = 8;
  // Rounds up so that a part-filled row gets its space: 9 names give 16 / 8 = 2 rows.
  const int rows = static_cast<int>(names.size() + kColumns - 1) / kColumns;
  Canvas sheet(kColumns * (kCell + 12), rows * (kCell + 16));
  cairo_t* cr = sheet.Context();
  cairo_set_source_rgb(cr, 0.35, 0.4, 0.45);
  cairo_paint(cr);
  for (size_t i = 0; i < names.size(); ++i) {
    const double x = (i % kColumns) * (kCell + 12.0) + 6, y = (i / kColumns) * (kCell + 16.0) + 2;
    const bool wide = names[i].starts_with("button_") && names[i] != "button_round";
    const bool bar = names[i].starts_with("bar_") || names[i] == "panel_header";
    // Bars and the panel header are 42 pixels high, buttons other than the round one 64, the rest
    // 128; captions stay level because they ignore this height.
    sheet.Paste(ArtLibrary::Render(names[i], kCell, bar ? kCell / 3 : wide ? kCell / 2 : kCell), x, y);
    Label(cr, x, y + kCell + 12, names[i]);
  }
  EXPECT_TRUE(sheet.WritePng(path));
}

// The DISABLED_ prefix makes GoogleTest skip this unless disabled tests are asked for.
TEST(ArtContactSheet, DISABLED_WritesSheets) {
  for (int group = 0; group < 5; ++group) {
    WriteWeaponSheet(group, 14, "/tmp/art_weapons_" + std::to_string(group) + ".png");
  }
  WriteUiSheet("/tmp/art_ui.png");
}

}  // namespace
}  // namespace desktop
