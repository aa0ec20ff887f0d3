/*
 * Builds the dark band and its text in the overlay and hands both to a SaveNotice on a separate
 * object.
 */
#include "game/board/save/save_notice_view.h"

#include "game/board/save/save_notice.h"
#include "game/ui/ui_kit.h"

void BuildSaveNotice(SceneRoots& roots) {
  // Below the board, beside the shop button, where it hides no button.
  engine::GameObject* band = ui::ImageNode(roots.overlay, "SaveNotice", "panel_dark", ui::kBottom, {-78, 95},
                                           {544, 116}, engine::Color{0, 0, 0, 0.8f});
  ui::NoHits(band);
  engine::GameObject* text =
      ui::TextNode(band, "Text", "", ui::kCenter, {0, 0}, {524, 106}, 22, engine::Color::Rgb(255, 210, 120));
  // The band starts hidden; SaveNotice switches it on when there is a text to show.
  band->SetActive(false);
  auto* notice = roots.scene.CreateObject("SaveNotice", roots.managers)->AddComponent<SaveNotice>();
  notice->NoticeGO = band;
  notice->NoticeText = text->GetComponent<engine::Text>();
}
