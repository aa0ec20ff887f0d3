#pragma once
// The analytics service the game reports to. It starts in two steps, as the outside service does:
// a check of its dependencies, then the creation of its default instance; events logged before that
// are dropped.
#include <functional>
#include <nlohmann/json.hpp>
#include <string_view>

namespace platform {

// Parameters keep the order in which the caller added them.
using EventParams = nlohmann::ordered_json;

enum class DependencyStatus { Available, Missing, Outdated, Failed };
std::string_view DependencyStatusName(DependencyStatus status);

class AnalyticsService {
 public:
  // The predefined event of an ad-revenue impression.
  static constexpr std::string_view kAdImpressionEvent = "ad_impression";

  virtual ~AnalyticsService() = default;

  virtual void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) = 0;
  virtual void CreateDefaultInstance() = 0;
  virtual bool Started() const = 0;
  virtual void LogEvent(std::string_view name, const EventParams& params) = 0;
  void LogAdImpression(const EventParams& params) { LogEvent(kAdImpressionEvent, params); }

  // The service in use; the desktop one until a test chooses another.
  static AnalyticsService& Current();
  // Not owned; nullptr restores the desktop service.
  static void Use(AnalyticsService* service);
};

}  // namespace platform
