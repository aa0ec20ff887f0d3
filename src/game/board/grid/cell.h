#pragma once
// One square of the board. Its node always holds four fixed parts; what stands on the cell (a
// weapon, a crate, a box) becomes a fifth child at child position 1.
#include <array>
#include <cstdint>

#include "engine/component.h"
#include "engine/coroutine.h"
#include "engine/object.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui.h"

class CoinsProduce;
class Minion;

class Cell : public engine::Behaviour, public engine::IDropHandler {
 public:
  static constexpr int kFixedParts = 4;
  static constexpr int kContentPosition = 1;
  static constexpr float kRepairPeriod = 2;

  engine::Ref<engine::Text> NumberText;  // its parent object is the badge
  bool IsEmpty = true;
  // A saved weapon comes back to this cell a moment after start; nothing else may land here first.
  bool savedMinionOnItsWay = false;
  engine::Ref<engine::GameObject> SelectedGO;
  engine::Ref<engine::GameObject> FusionGO;
  int32_t MinionIndex = 0;
  int32_t CellIndex = 0;
  engine::Ref<::CoinsProduce> CoinsProduce;
  engine::Ref<engine::Image> NumberImage;
  engine::Ref<engine::Text> StaticCoinsProduceText;
  double produceCoinsValue = 0;

  void Start() override;

  // The content at child position 1 when the cell holds exactly one piece, else nullptr.
  engine::GameObject* Item() const;
  bool IsReallyEmpty() const;
  bool IsBadgeShown() const;

  void DisplayNumber(int number);
  void HideNumber(Cell* cell);
  void DisplayStaticCoinsProduce();
  void DisplayStaticCoinsProduceWithDelay();
  void DisplayCoinsProduce(double value);
  void SetProduceCoinsValue(double v) { produceCoinsValue = v; }
  void DisplaySelected();
  void HideSelected();
  void SetSiblIndex();
  void PlayFusion();
  void RemoveDoubleMinionInCell(Cell* cell);
  void RemoveDoubleMinionInCellCoroutine(Cell* cell, float delay);
  void SetCorrectMinionOrder(Minion* m);
  void FixEmptyCell();

  void OnDrop(engine::PointerEventData& eventData) override;
  // The magnet and the merge ticket merge the pair into this cell, the cell of the second weapon.
  void OnDropFromMergeTicket(const std::array<engine::Ref<Minion>, 2>& minionsPair);

 private:
  // The badge's steady production text, kept in the player's notation.
  void ShowProduction(double value);
  void MoveHere(Minion& dragged);
  void SwapWith(Minion& dragged, Minion& target);
  void MergeByDrag(Minion& dragged, Minion& target);
  // Puts a weapon into this cell at its rest point.
  void Receive(Minion& m);
  bool HoldsMinion() const;
  engine::Routine PlayFusionRoutine();
  engine::Routine RemoveDoubleAfter(engine::Ref<Cell> cell, float delay);
  engine::Routine MoveToContentPositionAfter(engine::Ref<Minion> m, float delay);
};
