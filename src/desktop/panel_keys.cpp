/*
 * Two depth-first walks over the scene's roots: one looks for a visible object that must be
 * answered, the other for the panel holding a key, and the first can veto the second.
 */
#include "desktop/panel_keys.h"

#include "game/ui/must_answer.h"
#include "game/ui/panel_key.h"

namespace desktop {

namespace {

bool AnswerAwaitedIn(const engine::GameObject& o) {
  // An inactive object ends the walk here, so a hidden panel inside it demands no answer.
  if (!o.activeInHierarchy()) return false;
  if (ui::MustBeAnswered(o.name())) return true;
  for (int i = 0; i < o.childCount(); ++i)
    if (AnswerAwaitedIn(*o.GetChild(i))) return true;
  return false;
}

// Hidden objects too: a panel that is closed holds the key that opens it.
ui::PanelKey* FindKey(const engine::GameObject& o, char key) {
  // The first match in tree order wins when two panels hold the same key.
  if (auto* found = o.GetComponent<ui::PanelKey>(); found && found->key == key) return found;
  for (int i = 0; i < o.childCount(); ++i)
    if (ui::PanelKey* found = FindKey(*o.GetChild(i), key)) return found;
  return nullptr;
}

}  // namespace

bool AnswerAwaited(const engine::Scene& scene) {
  for (int i = 0; i < scene.rootCount(); ++i)
    if (AnswerAwaitedIn(*scene.roots()[i])) return true;
  return false;
}

bool OpenPanelForKey(engine::Scene& scene, char key) {
  if (AnswerAwaited(scene)) return false;
  for (int i = 0; i < scene.rootCount(); ++i) {
    if (ui::PanelKey* found = FindKey(*scene.roots()[i], key)) {
      // A panel without an open function still takes the key, and nothing happens.
      if (found->open) found->open();
      return true;
    }
  }
  return false;
}

}  // namespace desktop
