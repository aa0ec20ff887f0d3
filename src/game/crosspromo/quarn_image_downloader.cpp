/*
 * Fetches placement assets and reports each one's local name to whoever asked for it. Load joins a
 * request to a running download of the same URL or starts a Download coroutine, which skips the
 * network when AlreadyThere finds the asset and otherwise repeats the request until Keep accepts
 * the bytes. Finish then retires the record and runs its callbacks. The shared state is
 * currentLoadings, which holds a record from Load until Finish.
 */
#include "game/crosspromo/quarn_image_downloader.h"

#include <algorithm>

#include "engine/files.h"
#include "engine/web.h"
#include "game/crosspromo/quarn_displayer.h"
#include "game/crosspromo/quarn_logs.h"
#include "game/crosspromo/quarn_tools.h"
#include "platform/media/image_decoder.h"

using Level = QuarnLogs::LogLevel;

void QuarnImageDownloader::Load(const std::string& url, AssetKind kind, Callback callback) {
  for (const auto& record : currentLoadings) {
    // Matching is by URL alone, so a joined request is handled with the kind given by the first
    // one.
    if (record->url == url) {
      record->callbacks.push_back(std::move(callback));
      return;
    }
  }
  auto record = std::make_shared<LoadingInfos>();
  record->url = url;
  record->video = kind == AssetKind::Video;
  record->icon = kind == AssetKind::Icon;
  record->callbacks.push_back(std::move(callback));
  // Listed before the coroutine starts, so that Finish finds the record to erase even if the asset
  // is already there.
  currentLoadings.push_back(record);
  StartCoroutine(Download(record));
}

bool QuarnImageDownloader::AlreadyThere(const LoadingInfos& record, const std::string& localName) const {
  if (record.icon || record.video) {
    // The error_code form makes a failed lookup count as "not there" instead of throwing.
    std::error_code ec;
    return std::filesystem::is_regular_file(localName, ec);
  }
  QuarnDisplayer* d = displayer.get();
  return d && d->HasImage(localName);
}

bool QuarnImageDownloader::Keep(const LoadingInfos& record, const std::string& localName, const std::string& bytes,
                                std::string& problem) {
  if (record.video) {
    if (bytes.empty()) {
      problem = "empty video";
      return false;
    }
    if (!engine::WriteFileAtomic(localName, bytes)) {
      problem = "cannot write the video";
      return false;
    }
    return true;
  }
  // Icons are decoded only to prove the bytes are a picture; the original bytes are what gets
  // written.
  std::optional<engine::PixelImage> picture = platform::DecodeImage(bytes, &problem);
  if (!picture) return false;
  if (record.icon) {
    if (!engine::WriteFileAtomic(localName, bytes)) {
      problem = "cannot write the icon";
      return false;
    }
    return true;
  }
  if (QuarnDisplayer* d = displayer.get()) d->StoreImage(localName, std::move(*picture));
  return true;
}

void QuarnImageDownloader::Finish(const std::shared_ptr<LoadingInfos>& record, const std::string& localName) {
  // The record leaves the list and its callbacks move to a local vector first, so a callback that
  // calls Load for the same URL starts a new record instead of growing the vector being walked.
  std::erase(currentLoadings, record);
  std::vector<Callback> callbacks = std::move(record->callbacks);
  record->callbacks.clear();
  for (auto& callback : callbacks)
    if (callback) callback(localName);
}

engine::Routine QuarnImageDownloader::Download(std::shared_ptr<LoadingInfos> record) {
  const std::string localName = record->icon || record->video ? QuarnTools::FilenameFromURL(record->url).string()
                                                              : QuarnTools::LocalNameFromURL(record->url);
  if (AlreadyThere(*record, localName)) {
    Finish(record, localName);
    QuarnLogs::Log("Resource already in cache, no download", Level::ALL_EVENTS);
    co_return;
  }
  while (true) {
    std::shared_ptr<engine::WebRequest> request = engine::WebRequest::Get(record->url);
    auto done = engine::WaitUntil([request] { return request->isDone(); });
    co_await done;
    std::string problem = request->error();
    if (request->succeeded() && Keep(*record, localName, request->text(), problem)) break;
    if (problem.empty()) problem = "HTTP " + std::to_string(request->responseCode());
    ++record->attempts;
    // The first failure waits 2 s, the second 4 s, the third 6 s.
    const double pause = RetryDelay(record->attempts);
    QuarnLogs::Log("Download of " + record->url + " failed (" + problem + "), next try in " +
                       std::to_string(static_cast<int>(pause)) + " s",
                   Level::ALL_EVENTS);
    co_await engine::WaitRealtime(pause);
  }
  Finish(record, localName);
}
