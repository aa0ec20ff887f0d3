#include "game/services/embra_manager.h"

#include <string>

#include "engine/log.h"

void EmbraManager::Start() {
  // The service is process-wide and outlives this object, so the answer needs nothing of it.
  platform::AnalyticsService::Current().CheckAndFixDependenciesAsync(&EmbraManager::OnDependenciesChecked);
}

void EmbraManager::OnDependenciesChecked(platform::DependencyStatus status) {
  if (status == platform::DependencyStatus::Available) {
    platform::AnalyticsService::Current().CreateDefaultInstance();
    return;
  }
  engine::Log::Error("Could not resolve all analytics dependencies: " +
                     std::string(platform::DependencyStatusName(status)));
}
