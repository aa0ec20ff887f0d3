#pragma once
// The row along the bottom of the screen: the drop bar, the shop button, the sell slot and any
// button a feature adds. Each element says which edge it keeps to and how wide it is; the one that
// fills takes the width left between the edges, so nothing overlaps, whatever the device. The row
// rises above a banner on screen.
#include <vector>

#include "engine/component.h"
#include "engine/object.h"

class BottomAreaSlot : public engine::Behaviour {
 public:
  enum class Side { Left, Right, Fill };
  Side side = Side::Right;
  int order = 0;  // from the edge inward; the filling element ignores it
  float width = 130;
};

class BottomAreaLayout : public engine::Behaviour {
 public:
  static constexpr float kMargin = 18;
  static constexpr float kSpacing = 14;
  static constexpr float kRowCentre = 90;  // above the area's bottom edge
  static constexpr float kBannerGap = 8;
  static constexpr const char* kBannerName = "BannerAd";

  // Where the ad layer puts its banner strip; the row stays clear of it.
  engine::Ref<engine::GameObject> bannerParent;

  void Start() override { Arrange(); }
  void Update() override { Arrange(); }

  // Places every active child that has a slot.
  void Arrange();

  struct Placed {
    engine::GameObject* object;
    BottomAreaSlot* slot;
  };

 private:
  float BannerTop() const;

  std::vector<Placed> row_;  // scratch for Arrange
};

// Adds a slot to a child of the bottom area.
BottomAreaSlot* AddBottomSlot(engine::GameObject* element, BottomAreaSlot::Side side, int order, float width);
