#pragma once
// The figures of the statistics panel, in its order: the name of each one's row, its label, and its
// value as shown now, read from the feature that keeps it.
#include <span>
#include <string>

struct ShownFigure {
  const char* name;
  const char* label;
  std::string (*text)();
};

std::span<const ShownFigure> ShownFigures();
