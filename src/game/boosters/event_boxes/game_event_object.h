#pragma once
// A box dropped on a cell: the tap that opens it, the lifetime bar that removes it, and the
// removal that frees its cell and restarts the spawner of its kind.
#include "engine/component.h"
#include "engine/object.h"
#include "engine/ui/ui.h"

class Cell;

namespace GameEvents {

class GameEvent;

class GameEventObject : public engine::Behaviour {
 public:
  static constexpr float kShrinkSeconds = 0.5f;
  static constexpr float kCellFreeDelay = 0.4f;

  void OnClick_Unbox();
  void RemoveObject();
  void MakeCellEmpty();

  GameEvent* Event() const;
  Cell* ParentCell() const;
  bool IsGolden() const;
  bool IsRemoving() const { return removing_; }

 private:
  bool removing_ = false;
};

class DestroyBoxSlider : public engine::Behaviour {
 public:
  static constexpr float kGoldenLifetime = 60;
  static constexpr float kGlowDelay = 0.5f;

  engine::Ref<engine::Image> progressbar;
  float timer = 0;
  bool isGoldenWeapons = false;

  void Update() override;

  void StartTimer();
  void GlowCell();
  void DestroyBox();
  void MakeCellEmpty();

  float total() const { return total_; }

 private:
  float total_ = 0;
};

}  // namespace GameEvents
