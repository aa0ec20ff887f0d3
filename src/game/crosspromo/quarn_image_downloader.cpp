/*
 * Fetches each address through one shared record that collects the requesters. Load either
 * refuses, joins a running record or starts a Download coroutine, which loops until the bytes
 * arrive or are refused. Deliver then makes each requested kind once through Keep and calls back
 * those whose kind worked. Records leave currentLoadings through Drop, and refusals are remembered
 * per address and kind for as long as this object lives.
 */
#include "game/crosspromo/quarn_image_downloader.h"

#include <algorithm>
#include <map>

#include "engine/files.h"
#include "engine/web.h"
#include "game/crosspromo/quarn_displayer.h"
#include "game/crosspromo/quarn_downloader.h"
#include "game/crosspromo/quarn_logs.h"
#include "game/crosspromo/quarn_tools.h"
#include "game/crosspromo/quarn_web.h"
#include "platform/media/image_decoder.h"

using Level = QuarnLogs::LogLevel;
using Kind = QuarnImageDownloader::AssetKind;

void QuarnImageDownloader::Load(const std::string& url, AssetKind kind, Callback callback) {
  if (Refused(url, kind)) {
    QuarnLogs::Log("Resource " + url + " was refused earlier in this run, no download", Level::ALL_EVENTS);
    return;
  }
  if (!QuarnWeb::IsWebAddress(url)) {
    Refuse(url, kind, "not an http or https address");
    return;
  }
  for (const auto& record : currentLoadings) {
    // Only the address is compared, so an icon and a picture from the same address share one
    // transfer. A record that is waiting for its next try can be joined too.
    if (record->url == url) {
      record->callbacks.push_back({kind, std::move(callback)});
      return;
    }
  }
  auto record = std::make_shared<LoadingInfos>();
  record->url = url;
  record->callbacks.push_back({kind, std::move(callback)});
  // The record is listed before the coroutine starts, so Drop can find it even when the asset is
  // already there and no download is needed.
  currentLoadings.push_back(record);
  StartCoroutine(Download(record));
}

std::string QuarnImageDownloader::LocalName(const std::string& url, AssetKind kind) {
  return kind == Kind::Image ? QuarnTools::LocalNameFromURL(url) : QuarnTools::FilenameFromURL(url).string();
}

bool QuarnImageDownloader::AlreadyThere(const std::string& url, AssetKind kind) const {
  if (kind != Kind::Image) {
    // With the error code, a file system error reads as "not there" instead of throwing.
    std::error_code ec;
    return std::filesystem::is_regular_file(LocalName(url, kind), ec);
  }
  QuarnDisplayer* d = displayer.get();
  return d && d->HasImage(LocalName(url, kind));
}

bool QuarnImageDownloader::Keep(const std::string& url, AssetKind kind, const std::string& bytes,
                                std::string& problem) {
  if (kind == Kind::Video) {
    if (bytes.empty()) {
      problem = "empty video";
      return false;
    }
    if (!engine::WriteFileAtomic(LocalName(url, kind), bytes)) {
      problem = "cannot write the video";
      return false;
    }
    return true;
  }
  // Icons are decoded as well, though only their original bytes are written: otherwise a file that
  // is no picture would pass AlreadyThere later. Videos are only checked for being empty.
  std::optional<engine::PixelImage> picture = platform::DecodeImage(bytes, &problem);
  if (!picture) return false;
  if (kind == Kind::Icon) {
    if (!engine::WriteFileAtomic(LocalName(url, kind), bytes)) {
      problem = "cannot write the icon";
      return false;
    }
    return true;
  }
  if (QuarnDisplayer* d = displayer.get()) d->StoreImage(LocalName(url, kind), std::move(*picture));
  return true;
}

void QuarnImageDownloader::Refuse(const std::string& url, AssetKind kind, const std::string& reason) {
  refused_.insert({url, kind});
  // Refusals count by kind, log lines by reason: an icon and a picture refused for the same reason
  // make two entries but one line.
  if (said_.insert({url, reason}).second)
    QuarnLogs::Log("Refused " + url + " (" + reason + "); it is not fetched again in this run", Level::SOME_EVENTS);
}

std::vector<QuarnImageDownloader::Requester> QuarnImageDownloader::Drop(const std::shared_ptr<LoadingInfos>& record) {
  // The record leaves the list before its callbacks run, so a callback that loads the same address
  // again starts a new record instead of joining a finished one.
  std::erase(currentLoadings, record);
  std::vector<Requester> requesters = std::move(record->callbacks);
  record->callbacks.clear();
  return requesters;
}

void QuarnImageDownloader::RefuseAll(const std::shared_ptr<LoadingInfos>& record, const std::string& reason) {
  for (const Requester& r : Drop(record)) Refuse(record->url, r.kind, reason);
}

void QuarnImageDownloader::Deliver(const std::shared_ptr<LoadingInfos>& record, const std::string& bytes) {
  std::vector<Requester> requesters = Drop(record);
  // Each kind is made once, however many placements asked for it.
  std::map<Kind, std::string> problems;
  // Three picture requests and one icon request lead to two Keep calls, one for each kind.
  for (const Requester& r : requesters) {
    if (problems.contains(r.kind)) continue;
    std::string problem;
    // An empty string marks success in this map, so a failure that gave no reason needs a text of
    // its own.
    problems[r.kind] = Keep(record->url, r.kind, bytes, problem) ? "" : (problem.empty() ? "unusable" : problem);
  }
  // Refusals are recorded before the callbacks run, so a callback that asks Refused gets the final
  // answer.
  for (const auto& [kind, problem] : problems)
    if (!problem.empty()) Refuse(record->url, kind, problem);
  for (Requester& r : requesters)
    if (problems[r.kind].empty() && r.callback) r.callback(LocalName(record->url, r.kind));
}

engine::Routine QuarnImageDownloader::Download(std::shared_ptr<LoadingInfos> record) {
  // One missing kind is enough for a download, and Deliver then makes all the requested kinds from
  // the new bytes.
  const bool there = std::all_of(record->callbacks.begin(), record->callbacks.end(),
                                 [&](const Requester& r) { return AlreadyThere(record->url, r.kind); });
  if (there) {
    for (Requester& r : Drop(record))
      if (r.callback) r.callback(LocalName(record->url, r.kind));
    QuarnLogs::Log("Resource already in cache, no download", Level::ALL_EVENTS);
    co_return;
  }
  while (true) {
    std::shared_ptr<engine::WebRequest> request = engine::WebRequest::Get(record->url);
    auto done = engine::WaitUntil([request] { return request->isDone(); });
    co_await done;
    if (QuarnDownloader* d = downloader.get()) d->NoteAnswer(*request);
    // This is tested before success, so a body cut at the cap is neither kept nor tried again. The
    // shift by 20 turns bytes into MiB.
    if (QuarnWeb::CutAtCap(*request)) {
      RefuseAll(record, "larger than the " + std::to_string(engine::WebRequest::kMaxBodyBytes >> 20) + " MiB cap");
      co_return;
    }
    if (request->succeeded()) {
      Deliver(record, request->text());
      co_return;
    }
    const std::string problem =
        request->error().empty() ? "HTTP " + std::to_string(request->responseCode()) : request->error();
    // The count goes up before the delay is worked out, so the pauses are 2, 4, 6 seconds and so
    // on, never 0.
    ++record->attempts;
    const double pause = RetryDelay(record->attempts);
    QuarnLogs::Log("Download of " + record->url + " failed (" + problem + "), next try in " +
                       std::to_string(static_cast<int>(pause)) + " s",
                   Level::ALL_EVENTS);
    co_await engine::WaitRealtime(pause);
  }
}
