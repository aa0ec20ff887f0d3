#pragma once
// Starts the analytics service once its dependencies are in place.
#include "engine/component.h"
#include "platform/analytics/analytics_service.h"

class EmbraManager : public engine::Behaviour {
 public:
  void Start() override;

 private:
  static void OnDependenciesChecked(platform::DependencyStatus status);
};
