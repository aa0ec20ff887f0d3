#pragma once
// The pinata head of the simplified version: it waits on a board cell for 20 s; a tap starts the
// event, and a head left alone goes away.
#include "engine/component.h"
#include "engine/object.h"
#include "engine/ui/ui.h"

namespace Pinata {

class Pinata;

class PinataHeadBox : public engine::Behaviour {
 public:
  static constexpr float kLifeSeconds = 20;
  static constexpr float kFreeCellDelay = 0.4f;
  static constexpr float kShrinkSeconds = 0.5f;

  engine::Ref<engine::Image> progressbar;
  float timer = 0;
  engine::Ref<Pinata> pinata;

  void Update() override;
  void StartTimer() { timer = kLifeSeconds; }
  void DestroyBox();
  void MakeCellEmpty();
  void OnClick_Unbox();

 private:
  bool gone_ = false;
};

}  // namespace Pinata
