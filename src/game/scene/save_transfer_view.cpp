/*
 * Builds the settings' export and import buttons and the box they share, and wires them to one
 * SaveTransfer component. The component is created first, because BuildBox fills its references
 * and the buttons' listeners call it.
 */
#include "game/scene/save_transfer_view.h"

#include <string>

#include "game/board/hud/ui_manager.h"
#include "game/board/save/settings_view.h"
#include "game/scene/save_transfer.h"
#include "game/ui/ui_kit.h"

namespace {

void BuildBox(SceneRoots& roots, SaveTransfer& transfer) {
  engine::GameObject* box = ui::Panel(roots.panels, "SaveCodePanel", {620, 620}, SaveTransfer::kExportedTitle);
  // The results of Find are used without a check in this function, so "Window", "Header/Title" and
  // "Text" must match the names that the ui helpers give their nodes.
  engine::GameObject* window = box->Find("Window");
  transfer.Box = box;
  transfer.TitleText = window->Find("Header/Title")->GetComponent<engine::Text>();
  transfer.BodyText =
      ui::TextNode(window, "BodyText", "", ui::kCenter, {0, 30}, {560, 360}, 28)->GetComponent<engine::Text>();
  engine::Button* import = ui::ButtonNode(window, "ImportButton", "button_green", "IMPORT", ui::kBottom,
                                          {-SaveTransfer::kAnswerOffset, 80}, {240, 96});
  import->onClick.AddListener(&transfer, &SaveTransfer::OnClick_ConfirmImport);
  transfer.ImportButton = import->gameObject();
  engine::Button* ok =
      ui::MarkAsClose(ui::ButtonNode(window, "OkButton", "button_blue", "OK", ui::kBottom, {0, 80}, {240, 96}));
  ok->onClick.AddListener(&transfer, &SaveTransfer::OnClick_Close);
  transfer.OkButton = ok->gameObject();
  transfer.OkText = ok->gameObject()->Find("Text")->GetComponent<engine::Text>();
  // The corner button ends in the same handler as OK and CANCEL, so closing by either drops a code
  // that waits for an answer.
  ui::CloseButton(window, {-30, -30}, {70, 70})->onClick.AddListener(&transfer, &SaveTransfer::OnClick_Close);
  if (auto* ui = UIManager::Instance()) ui->allPanels.push_back(box);
}

}  // namespace

void BuildSaveTransfer(SceneRoots& roots) {
  auto* transfer = roots.scene.CreateObject("SaveTransfer", roots.managers)->AddComponent<SaveTransfer>();
  transfer->options = roots.options;
  BuildBox(roots, *transfer);
  // The settings' row of progress buttons lays them out.
  engine::GameObject* row = roots.panels->Find(std::string("SettingsPanel/Window/") + SettingsLayout::kProgressButtons);
  // Without that row the box and its component still exist, but neither button is made.
  if (!row) return;
  ui::ButtonNode(row, "ExportSaveButton", "button_blue", "Export save", ui::kCenter, {0, 0}, {180, 76}, 26)
      ->onClick.AddListener(transfer, &SaveTransfer::OnClick_Export);
  ui::ButtonNode(row, "ImportSaveButton", "button_blue", "Import save", ui::kCenter, {0, 0}, {180, 76}, 26)
      ->onClick.AddListener(transfer, &SaveTransfer::OnClick_Import);
}
