#pragma once
// Chooses the board layout from the device's screen and applies it to the grid.
#include "engine/component.h"
#include "engine/object.h"
#include "engine/ui/ui.h"
#include "engine/wiring_check.h"
#include "game/board/grid/device_settings.h"

class UnlockCellForVideo;

class MapSettings : public engine::Behaviour {
 public:
  static constexpr float kTabletDiagonalInches = 6.5f;
  static constexpr float kRecheckWhileDragging = 0.1f;

  static MapSettings* Instance() { return engine::wiring::Expect<MapSettings>(instance_); }
  static MapSettings* Existing() { return instance_.get(); }

  ::DeviceType DeviceType = ::DeviceType::Phone;
  DeviceSettings Phone, Tablet, iPhone, iPad;
  // The set in use: one of the four above.
  const DeviceSettings* currSettings = &Phone;

  engine::Ref<engine::GameObject> mapRT;
  engine::Ref<engine::GameObject> levelUpFingerHelperRT;
  engine::Ref<engine::GameObject> removeAdsButtonRT;
  engine::Ref<UnlockCellForVideo> unlockCellForVideo;
  engine::Ref<engine::GridLayoutGroup> grid;
  engine::Ref<engine::Text> debugText;

  void OnAttached() override;
  // The device decides the layout at creation, before any step of the first frame.
  void Awake() override;
  void Start() override;

  void ApplyMapSettings(int level);
  float GetCrateScale(int level) const;
  float GetMinionScale(int level) const;
  static float DeviceDiagonalSizeInInches();

  void CheckSimpleVersionSettings();
  void CheckSimpleVersionSettingsWithDelay();
  void SetSimpleVersionMapPhone(engine::GridLayoutGroup& g);
  void SetSimpleVersionMapTablet(engine::GridLayoutGroup& g);

 private:
  void ChooseDeviceLayout();
  void MoveTabletFrame();
  bool OnTabletSet() const { return currSettings == &Tablet || currSettings == &iPad; }

  static inline engine::Ref<MapSettings> instance_;
};
