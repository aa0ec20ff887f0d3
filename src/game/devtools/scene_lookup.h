#pragma once
// What a developer bot uses, held weakly: the scene is searched again only once the thing is gone,
// so a bot that looks every second does not walk the scene tree every second. What comes and goes
// (ads, boxes, storm coins) is looked for only where the game puts it.
#include <string>
#include <utility>
#include <vector>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "game/board/grid/cell.h"
#include "game/board/grid/map.h"

template <class T>
class SceneLookup {
 public:
  T* Get() {
    if (!ref_) ref_ = engine::ActiveScene().FindObjectOfType<T>();
    return ref_.get();
  }

 private:
  engine::Ref<T> ref_;
};

// An object found by its name anywhere in the scene, shown or not.
class NamedLookup {
 public:
  explicit NamedLookup(std::string name) : name_(std::move(name)) {}
  engine::GameObject* Get() {
    if (!ref_) ref_ = engine::ActiveScene().FindDeep(name_);
    return ref_.get();
  }
  // The object while it is shown, else nullptr.
  engine::GameObject* Shown() {
    engine::GameObject* o = Get();
    return o && o->activeInHierarchy() ? o : nullptr;
  }

 private:
  std::string name_;
  engine::Ref<engine::GameObject> ref_;
};

// The full-screen ad on the screen, a video or an interstitial, else nullptr. The ad service puts it
// straight under the overlay, so two short lists of children are read instead of the whole scene.
inline engine::GameObject* FullscreenAd(const char* name) {
  engine::GameObject* overlay = engine::ActiveScene().Find("Canvas/Overlay");
  return overlay ? overlay->Find(name) : nullptr;
}
inline engine::GameObject* RewardedAd() { return FullscreenAd("RewardedAd"); }
inline engine::GameObject* InterstitialAd() { return FullscreenAd("InterstitialAd"); }

// The shown objects of type T on the board's cells, where boxes, crates and weapons are placed.
template <class T>
std::vector<T*> OnBoard() {
  std::vector<T*> found;
  const Map* map = Map::Instance();
  if (!map) return found;
  for (const auto& cell : map->Cells) {
    if (!cell) continue;
    std::vector<T*> here = cell->gameObject()->GetComponentsInChildren<T>();
    found.insert(found.end(), here.begin(), here.end());
  }
  return found;
}
