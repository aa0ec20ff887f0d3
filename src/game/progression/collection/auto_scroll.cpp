#include "game/progression/collection/auto_scroll.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/tween.h"

namespace MinionsCollection {

int32_t AutoScroll::RowFor(int32_t p) {
  // The smallest row r with 3r + 6 >= p: the first rows are in view without scrolling.
  const int32_t r = p <= 6 ? 0 : (p - 6 + 2) / 3;
  return std::clamp(r, 0, kLastRow);
}

void AutoScroll::To(int32_t index) {
  const int32_t category = CategoryOf(index);
  if (category < 0) return;
  engine::GameObject* content = contents[static_cast<size_t>(category)].get();
  if (!content) return;
  engine::DOAnchorPosY(content, static_cast<float>(RowFor(index - FirstTierOf(category))) * kRowHeight, kSeconds);
}

}  // namespace MinionsCollection
