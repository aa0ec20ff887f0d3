#pragma once
// Downloads the icons, pictures and videos of placements. One download runs per address, shared by
// every placement that needs it, and each gets the asset as the kind it asked for. A network error
// or an error status is tried again after 2 x attempts seconds, forever; a file that arrived and
// cannot be used is refused once, with a line, and not fetched again in the run.
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/component.h"
#include "engine/coroutine.h"

class QuarnDisplayer;
class QuarnDownloader;

class QuarnImageDownloader : public engine::Behaviour {
 public:
  enum class AssetKind { Icon, Image, Video };
  using Callback = std::function<void(const std::string& localName)>;

  struct Requester {
    AssetKind kind;
    Callback callback;
  };
  struct LoadingInfos {
    std::string url;
    std::vector<Requester> callbacks;
    int attempts = 0;
  };

  std::vector<std::shared_ptr<LoadingInfos>> currentLoadings;
  engine::Ref<QuarnDisplayer> displayer;
  engine::Ref<QuarnDownloader> downloader;  // hears of every answer, for the server's reachability

  // Icons and videos become files in the kit's folder; pictures go to the displayer's table. The
  // callback gets the local name once the asset is there, and never when it was refused.
  void Load(const std::string& url, AssetKind kind, Callback callback);
  static double RetryDelay(int attempts) { return 2.0 * attempts; }
  // The address arrived in this run and could not be used as this kind.
  bool Refused(const std::string& url, AssetKind kind) const { return refused_.contains({url, kind}); }

 private:
  engine::Routine Download(std::shared_ptr<LoadingInfos> record);
  static std::string LocalName(const std::string& url, AssetKind kind);
  bool AlreadyThere(const std::string& url, AssetKind kind) const;
  // Keeps the bytes as `kind`; false (with `problem`) when they cannot be that.
  bool Keep(const std::string& url, AssetKind kind, const std::string& bytes, std::string& problem);
  // Takes the record off the running downloads, with its requesters.
  std::vector<Requester> Drop(const std::shared_ptr<LoadingInfos>& record);
  // Each requester gets its kind made of the bytes, or the refusal of that kind.
  void Deliver(const std::shared_ptr<LoadingInfos>& record, const std::string& bytes);
  void RefuseAll(const std::shared_ptr<LoadingInfos>& record, const std::string& reason);
  void Refuse(const std::string& url, AssetKind kind, const std::string& reason);

  std::set<std::pair<std::string, AssetKind>> refused_;
  std::set<std::pair<std::string, std::string>> said_;  // refusal lines written, by address and reason
};
