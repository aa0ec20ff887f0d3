#pragma once
// Reports impressions and clicks to the promotion server and calls each app's own tracking links.
#include <memory>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/coroutine.h"
#include "engine/web.h"
#include "game/crosspromo/quarn_placement.h"

class QuarnDownloader;

class QuarnTracker : public engine::Behaviour {
 public:
  std::string impressionURL;
  std::string clickURL;
  engine::Ref<QuarnDownloader> downloader;
  std::vector<int> retryImpressionIDs;

  void OnEnable() override { retryImpressionIDs.clear(); }

  void SetURLs(std::string impression, std::string click);
  void TrackClick(const QuarnPlacement& placement);
  void TrackImpression(const QuarnPlacement& placement);
  void TrackImpressions(const std::vector<const QuarnPlacement*>& placements);

  // A tracking link is present when it is neither empty nor the text "null".
  static bool HasLink(const std::string& link) { return !link.empty() && link != "null"; }
  static bool ReportSucceeded(const engine::WebRequest& request);
  // The app's click link with the device key, as a parameter of a link that may already have a query.
  static std::string ClickTrackingURL(const std::string& link, const std::string& udid);

 private:
  engine::WebRequest::Form CommonForm();
  engine::Routine SendClick(std::shared_ptr<engine::WebRequest> request);
  engine::Routine SendTracking(std::shared_ptr<engine::WebRequest> request, std::string success);
  // `fresh`: the reported placements' ids; `carried`: the retry ids the report took along.
  engine::Routine SendImpressions(std::shared_ptr<engine::WebRequest> request, std::vector<int> fresh,
                                  std::vector<int> carried);
  void KeepForRetry(const std::vector<int>& fresh);
  void Answered(const engine::WebRequest& request);
};
