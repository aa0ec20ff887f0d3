/*
 * Writes the scene's objects as one flat JSON array, each parent before its children, starting
 * from the roots. Inactive objects are listed too, told apart by their active flag.
 */
#include "engine/ui/ui_dump.h"

#include <nlohmann/json.hpp>

#include "engine/scene.h"
#include "engine/ui/ui.h"

namespace engine {

namespace {
void Dump(const GameObject& o, nlohmann::ordered_json& out) {
  nlohmann::ordered_json row;
  row["path"] = o.Path();
  row["active"] = o.activeInHierarchy();
  const auto* text = o.GetComponent<Text>();
  const auto* image = o.GetComponent<Image>();
  // Null means the object has no such component, as opposed to one whose text or sprite is empty.
  row["text"] = text ? nlohmann::ordered_json(text->text) : nlohmann::ordered_json(nullptr);
  row["sprite"] = image ? nlohmann::ordered_json(image->sprite) : nlohmann::ordered_json(nullptr);
  const Rect r = o.transform().DrawRect();
  row["rect"] = {r.x, r.y, r.width, r.height};  // canvas units, origin bottom left
  out.push_back(std::move(row));
  for (int i = 0; i < o.childCount(); ++i) Dump(*o.GetChild(i), out);
}
}  // namespace

std::string DumpUi(const Scene& scene) {
  nlohmann::ordered_json out = nlohmann::ordered_json::array();
  for (const auto& r : scene.roots()) Dump(*r, out);
  return out.dump(1);
}

}  // namespace engine
