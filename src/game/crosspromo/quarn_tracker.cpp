/*
 * Turns tracked clicks and impressions into web requests and hands each accepted one to a
 * coroutine, which waits for the answer, passes it to the downloader and logs the outcome.
 * Impression ids whose report was refused or not confirmed collect in retryImpressionIDs, and the
 * next TrackImpressions sends them along with its own. SetURLs has to supply http or https
 * addresses first, because QuarnWeb returns null for others and no report then leaves.
 */
#include "game/crosspromo/quarn_tracker.h"

#include <algorithm>

#include "game/crosspromo/quarn_downloader.h"
#include "game/crosspromo/quarn_logs.h"
#include "game/crosspromo/quarn_web.h"
#include "game/crosspromo/url_encode.h"

using Level = QuarnLogs::LogLevel;

namespace {

// A response code of 404 with an empty error text gives "Error 404 : HTTP error".
std::string ErrorLine(const engine::WebRequest& r) {
  return "Error " + std::to_string(r.responseCode()) + " : " + (r.error().empty() ? "HTTP error" : r.error());
}

bool WentThrough(const engine::WebRequest& r) { return r.succeeded(); }

}  // namespace

void QuarnTracker::SetURLs(std::string impression, std::string click) {
  impressionURL = std::move(impression);
  clickURL = std::move(click);
}

// Needs both a successful transfer and the exact text in the body; a space after the colon would
// already count as failure.
bool QuarnTracker::ReportSucceeded(const engine::WebRequest& request) {
  return WentThrough(request) && request.text().find("\"success\":true") != std::string::npos;
}

std::string QuarnTracker::ClickTrackingURL(const std::string& link, const std::string& udid) {
  // "x" becomes "x?remote_click_id=..." and "x?c=1" becomes "x?c=1&remote_click_id=...".
  const char joiner = link.find('?') == std::string::npos ? '?' : '&';
  return link + joiner + "remote_click_id=" + UrlEncode(udid);
}

engine::WebRequest::Form QuarnTracker::CommonForm() {
  QuarnDownloader* d = downloader.get();
  return d ? d->GetCommonWWWBody() : engine::WebRequest::Form{};
}

// Runs for failed answers too, since the coroutines call it before they look at the result.
void QuarnTracker::Answered(const engine::WebRequest& request) {
  if (QuarnDownloader* d = downloader.get()) d->NoteAnswer(request);
}

void QuarnTracker::TrackClick(const QuarnPlacement& placement) {
  engine::WebRequest::Form form = CommonForm();
  form.emplace_back("placementId", std::to_string(placement.ID));
  QuarnLogs::Log("Track click for placement " + placement.name, Level::ALL_EVENTS);
  if (auto report = QuarnWeb::Post(clickURL, form)) StartCoroutine(SendClick(report));
  if (HasLink(placement.appInfos.link)) {
    const std::string udid = form.empty() ? "" : form[0].second;
    if (auto link = QuarnWeb::Get(ClickTrackingURL(placement.appInfos.link, udid)))
      StartCoroutine(SendTracking(link, "Click tracking worked"));
  }
}

// The pointer to the placement is needed only during the call: the coroutines receive ids and
// requests, not placements.
void QuarnTracker::TrackImpression(const QuarnPlacement& placement) { TrackImpressions({&placement}); }

void QuarnTracker::TrackImpressions(const std::vector<const QuarnPlacement*>& placements) {
  for (const QuarnPlacement* p : placements)
    if (HasLink(p->appInfos.impression_link))
      if (auto link = QuarnWeb::Get(p->appInfos.impression_link))
        StartCoroutine(SendTracking(link, "Impression link worked"));
  engine::WebRequest::Form form = CommonForm();
  std::vector<int> fresh;
  for (const QuarnPlacement* p : placements) fresh.push_back(p->ID);
  // A copy, so the ids stay listed until an answer confirms them. With fresh 7, 8 and carried 5
  // the form holds placementIds[0]=7, [1]=8, [2]=5.
  std::vector<int> carried = retryImpressionIDs;
  std::vector<int> sent = fresh;
  sent.insert(sent.end(), carried.begin(), carried.end());
  for (size_t i = 0; i < sent.size(); ++i)
    form.emplace_back("placementIds[" + std::to_string(i) + "]", std::to_string(sent[i]));
  QuarnLogs::Log("Track impression of " + std::to_string(placements.size()) + " placements", Level::ALL_EVENTS);
  // fresh is moved only when a request exists, so the else branch still has its ids to keep.
  if (auto report = QuarnWeb::Post(impressionURL, form))
    StartCoroutine(SendImpressions(report, std::move(fresh), std::move(carried)));
  else
    KeepForRetry(fresh);
}

// The request is taken by value so that the coroutine keeps it alive while suspended. A failed
// click is logged but not queued again.
engine::Routine QuarnTracker::SendClick(std::shared_ptr<engine::WebRequest> request) {
  auto done = engine::WaitUntil([request] { return request->isDone(); });
  co_await done;
  Answered(*request);
  if (!WentThrough(*request)) {
    QuarnLogs::LogError(ErrorLine(*request));
  } else if (ReportSucceeded(*request)) {
    QuarnLogs::Log("Click request worked", Level::ALL_EVENTS);
  } else {
    QuarnLogs::LogError("Click request failed");
  }
}

engine::Routine QuarnTracker::SendTracking(std::shared_ptr<engine::WebRequest> request, std::string success) {
  auto done = engine::WaitUntil([request] { return request->isDone(); });
  co_await done;
  Answered(*request);
  if (!WentThrough(*request))
    QuarnLogs::LogError(ErrorLine(*request));
  else
    QuarnLogs::Log(success, Level::ALL_EVENTS);
}

// On success one list entry is erased per carried id: a list of 5, 5, 9 with 5 carried keeps 5, 9.
// An id that another report already removed is skipped.
engine::Routine QuarnTracker::SendImpressions(std::shared_ptr<engine::WebRequest> request, std::vector<int> fresh,
                                              std::vector<int> carried) {
  auto done = engine::WaitUntil([request] { return request->isDone(); });
  co_await done;
  Answered(*request);
  if (ReportSucceeded(*request)) {
    QuarnLogs::Log("Impression tracking worked", Level::ALL_EVENTS);
    // Only what this report carried leaves the list: a report still on its way keeps its ids.
    for (int id : carried)
      if (auto it = std::find(retryImpressionIDs.begin(), retryImpressionIDs.end(), id); it != retryImpressionIDs.end())
        retryImpressionIDs.erase(it);
    co_return;
  }
  QuarnLogs::LogError(WentThrough(*request) ? "Impression tracking failed" : ErrorLine(*request));
  // The carried ids were not taken out when sending, so adding them here would duplicate them.
  KeepForRetry(fresh);
}

void QuarnTracker::KeepForRetry(const std::vector<int>& fresh) {
  // The carried ids are still in the list unless another report delivered them meanwhile.
  retryImpressionIDs.insert(retryImpressionIDs.begin(), fresh.begin(), fresh.end());
}
