/*
 * Writes an amount text and keeps its composer on the same object, where RewriteAmounts finds it
 * later.
 */
#include "game/ui/amount_text.h"

#include <utility>

#include "engine/game_object.h"

namespace ui {

void ShowAmounts(engine::Text* text, std::function<std::string()> compose) {
  if (!text || !compose) return;
  text->text = compose();
  engine::GameObject* o = text->gameObject();
  // One AmountText serves an object: a later call replaces its composer. compose is moved only
  // after it has written the text, as a moved-from function may be empty.
  auto* kept = o->GetComponent<AmountText>();
  if (!kept) kept = o->AddComponent<AmountText>();
  kept->compose = std::move(compose);
}

void RewriteAmounts(const engine::Scene& scene) {
  for (AmountText* kept : scene.FindObjectsOfType<AmountText>(true)) {
    auto* text = kept->gameObject()->GetComponent<engine::Text>();
    if (text && kept->compose) text->text = kept->compose();
  }
}

}  // namespace ui
