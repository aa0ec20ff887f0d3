/*
 * Sorts a key press in a fixed order: held modifiers reject it, F11 toggles full screen, the
 * table's keys press a named button, and the remaining letters are offered to the panels.
 */
#include "desktop/key_shortcuts.h"

#include <string_view>

#include "desktop/panel_keys.h"
#include "engine/game_object.h"
#include "engine/ui/ui.h"
#include "game/board/save/settings.h"

namespace desktop {

namespace {

struct PanelKey {
  SDL_Keycode key;
  std::string_view button;
};

constexpr PanelKey kPanelKeys[] = {
    {SDLK_u, "UpgradesButton"},
    {SDLK_s, "ShopButton"},
    {SDLK_c, "CollectionButton"},
};

// What a finger on the button's centre would meet is the button itself.
bool Uncovered(const engine::GameObject& button, const engine::EventSystem& events) {
  const engine::GameObject* hit = events.Raycast(engine::CenterOf(&button));
  // A hit on a child, such as a label inside the button, counts as the button; a hit on nothing
  // does not.
  return hit && (hit == &button || hit->IsChildOf(&button));
}

void PressButton(std::string_view name, const engine::Scene& scene, const engine::EventSystem& events) {
  if (AnswerAwaited(scene)) return;
  engine::GameObject* o = scene.FindDeep(name);
  if (!o || !o->activeInHierarchy() || !Uncovered(*o, events)) return;
  if (auto* button = o->GetComponent<engine::Button>(); button && button->IsInteractable()) button->Press();
}

}  // namespace

bool PressKeyShortcut(const SDL_Keysym& keysym, engine::Scene& scene, const engine::EventSystem& events) {
  if ((keysym.mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI)) != 0) return false;
  const SDL_Keycode key = keysym.sym;
  if (key == SDLK_F11) {
    if (Settings* settings = Settings::Instance()) settings->OnClick_FullScreen();
    return true;
  }
  for (const PanelKey& panelKey : kPanelKeys) {
    if (panelKey.key != key) continue;
    PressButton(panelKey.button, scene, events);
    // True even when the button was missing, hidden or covered, so a table key is never passed on
    // to OpenPanelForKey.
    return true;
  }
  // SDL's letter keycodes are the lower-case ASCII codes, with or without Shift, so the cast to
  // char loses nothing.
  if (key >= SDLK_a && key <= SDLK_z) return OpenPanelForKey(scene, static_cast<char>(key));
  return false;
}

}  // namespace desktop
