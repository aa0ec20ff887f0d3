#pragma once
// A weapon on the board: it produces coins, can be dragged by one finger, and levels up on a merge.
#include <cstdint>

#include "engine/animator.h"
#include "engine/component.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/ui/event_system.h"

class Cell;

class Minion : public engine::Behaviour,
               public engine::IBeginDragHandler,
               public engine::IDragHandler,
               public engine::IEndDragHandler {
 public:
  static constexpr engine::Vec2 kRestPosition{0, 20};

  // The weapon the player is dragging, shared by all weapons.
  static inline engine::Ref<Minion> itemBeingDragged;

  bool CanDrag = true;
  int32_t Index = 0;
  bool DraggingByMagnet = false;
  engine::Vec2 startPosition;
  engine::Ref<engine::GameObject> startParent;
  engine::Ref<Cell> cell;
  bool isDragging = false;
  engine::Ref<engine::Animator> animator;
  double produceCoins = 0;
  bool isRotateAnimationPlaying = false;

  void OnEnable() override;

  void OnBeginDrag(engine::PointerEventData& eventData) override;
  void BeginDrag();
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnEndDrag(engine::PointerEventData& eventData) override;
  void SetInitialPos();
  bool IsDragging() const { return isDragging; }

  // Scripted lift and put-down for the tutorial and the magnet.
  void StartDragFromTutorial();
  void EndDragFromTutorial();

  void LevelUp();
  void ProduceCoins();
  void Bounce();
  void PlayBounceAnimation();
  void PlayRotateBounceAnimation();
  void PlayRotateAnimation();
  void StopRotateAnimation();

  void SetCell(Cell* c) { cell = c; }
  Cell* GetCell() const { return cell.get(); }
  double GetProduceCoinsValue() const { return produceCoins; }

 private:
  void Lift();
  void PutDown(bool restoreDrawingOrder);
  void CancelDrag(engine::PointerEventData& eventData);
  void DisplayMinionImgWithDelay();
  void SetCatchesTouches(bool on);
  void Trigger(const char* name);
};
