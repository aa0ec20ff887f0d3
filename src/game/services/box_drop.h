#pragma once
// Dropping a service box (rating, sharing) onto a free board cell.
#include "engine/game_object.h"

class Cell;

// A free, really empty cell, or nullptr.
Cell* FreeCellForBox();
// Puts a copy of `box` into the cell at (0, 0), marks the cell occupied, plays DropBox and reports
// Drop_Box. The copy's tap removes it from the cell, as every box's does.
engine::GameObject* DropBoxIntoCell(const engine::GameObject& box, Cell& cell);
