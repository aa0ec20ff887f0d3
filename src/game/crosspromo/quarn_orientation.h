#pragma once
// Watches the screen's orientation and tells the displayer when it turns.
#include "engine/component.h"

class QuarnDisplayer;

class QuarnOrientation : public engine::Behaviour {
 public:
  enum class Orientation { Unknown, Portrait, Landscape };

  engine::Ref<QuarnDisplayer> displayer;
  Orientation current = Orientation::Unknown;

  static const char* Name(Orientation o);
  static Orientation FromScreen();
  void Update() override;
};
