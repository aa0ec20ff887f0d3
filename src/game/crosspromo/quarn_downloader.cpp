/*
 * Makes one configuration request for each call of SetAppID with a positive id: a coroutine posts
 * the form, waits, parses the reply and hands the results to the manager. A failure ends the
 * attempt, with no retry here. The base URL, device and manager should be in place before that
 * call, because the request and its result depend on them.
 */
#include "game/crosspromo/quarn_downloader.h"

#include "game/crosspromo/quarn_config.h"
#include "game/crosspromo/quarn_log_mask.h"
#include "game/crosspromo/quarn_logs.h"
#include "game/crosspromo/quarn_manager.h"
#include "game/crosspromo/quarn_web.h"

using Level = QuarnLogs::LogLevel;

void QuarnDownloader::SetAppID(int id) {
  appID = id;
  if (appID <= 0) {
    QuarnLogs::LogError("You didn't specify any appID for this platform (or used 0), quarnkit won't initialize");
    return;
  }
  StartCoroutine(DownloadConfig());
}

const std::string& QuarnDownloader::Udid() {
  if (udid_.empty()) {
    // The key is registered with the log mask as soon as it is made, before a caller can put it in
    // a log line.
    udid_ = QuarnTools::GetUDID(device);
    QuarnLogMask::Hide(udid_);
  }
  return udid_;
}

engine::WebRequest::Form QuarnDownloader::GetCommonWWWBody() {
  // DownloadConfig reads entries 1 to 4 by index for its log line, so the order matters and the
  // key must stay at 0.
  return {{"udid", Udid()},
          {"appId", std::to_string(appID)},
          {"device", QuarnTools::IsTablet(device) ? "tablet" : "phone"},
          {"lang", QuarnTools::GetLanguage(device)},
          {"country", QuarnTools::GetCountry(device)}};
}

std::map<std::string, std::string> QuarnDownloader::GetCommonBody() {
  std::map<std::string, std::string> body;
  for (auto& [key, value] : GetCommonWWWBody()) body[key] = value;
  return body;
}

engine::Routine QuarnDownloader::DownloadConfig() {
  engine::WebRequest::Form form = GetCommonWWWBody();
  // The device key stays out of the log; the other facts help to read a server's answer.
  QuarnLogs::Log("Preparing WWW request with infos : appId=" + form[1].second + ", device=" + form[2].second +
                     ", lang=" + form[3].second + ", country=" + form[4].second,
                 Level::ALL_EVENTS);
  std::shared_ptr<engine::WebRequest> request = QuarnWeb::Post(baseURL + std::string(kConfigPath), form);
  if (!request) co_return;
  auto done = engine::WaitUntil([request] { return request->isDone(); });
  co_await done;
  // This runs before the success test, because an error status is still an answer from the server.
  NoteAnswer(*request);
  if (!request->succeeded()) {
    QuarnLogs::LogError("Error " + std::to_string(request->responseCode()) + " : " +
                        (request->error().empty() ? "HTTP error" : request->error()));
    co_return;
  }
  HandleReply(request->text());
}

void QuarnDownloader::NoteAnswer(const engine::WebRequest& request) {
  const std::string server = QuarnWeb::Origin(baseURL);
  // A status of 500 counts as reachable just as 200 does; a request to the server that ends
  // without a status clears the flag.
  if (!server.empty() && QuarnWeb::Origin(request.url()) == server) serverAnswered_ = request.responseCode() > 0;
}

void QuarnDownloader::HandleReply(const std::string& text) {
  QuarnLogs::Log(text, Level::ALL_EVENTS);
  std::string problem;
  std::optional<Quarn::ConfigBody> body = Quarn::ParseConfigBody(text, &problem);
  if (!body) {
    QuarnLogs::LogError("Could not read kit's config (" + problem + "); it is ignored");
    return;
  }
  // A reply can be well formed and still report failure, so this is a second test after the
  // parsing.
  if (!body->success) {
    QuarnLogs::LogError("Could not load kit's config");
    return;
  }
  if (QuarnManager* m = manager.get()) m->OnConfigReceived(body->results);
}
