/*
 * Hooks its button once, and on a tap marks the cell above it empty, starts the drop timer unless
 * already activated, then destroys its own object.
 */
#include "game/board/locks/remove_box_and_make_cell_empty_on_click.h"

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/ui/ui.h"
#include "game/board/grid/cell.h"
#include "game/board/grid/clicker.h"

void RemoveBoxAndMakeCellEmptyOnClick::OnEnable() {
  // OnEnable runs again whenever the object is switched back on; a second listener would handle
  // one tap twice.
  if (listening_) return;
  if (auto* button = GetComponent<engine::Button>()) {
    button->onClick.AddListener(this, &RemoveBoxAndMakeCellEmptyOnClick::OnClick_RemoveBox);
    listening_ = true;
  }
}

void RemoveBoxAndMakeCellEmptyOnClick::OnClick_RemoveBox() {
  engine::GameObject* parent = gameObject()->parent();
  if (Cell* cell = parent ? parent->GetComponentInParent<Cell>() : nullptr) cell->IsEmpty = true;
  if (Clicker* clicker = Clicker::Instance(); clicker && !clicker->isActivated) clicker->StartTimer();
  engine::Destroy(gameObject());
}
