#pragma once
// Downloads the icons, pictures and videos of placements. One download runs per address, shared by
// every placement that needs it; a failed one is tried again after 2 x attempts seconds, forever.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/coroutine.h"

class QuarnDisplayer;

class QuarnImageDownloader : public engine::Behaviour {
 public:
  enum class AssetKind { Icon, Image, Video };
  using Callback = std::function<void(const std::string& localName)>;

  struct LoadingInfos {
    std::string url;
    std::vector<Callback> callbacks;
    bool video = false;
    bool icon = false;
    int attempts = 0;
  };

  std::vector<std::shared_ptr<LoadingInfos>> currentLoadings;
  engine::Ref<QuarnDisplayer> displayer;

  // Icons and videos become files in the kit's folder; pictures go to the displayer's table. The
  // callback gets the local name once the asset is there.
  void Load(const std::string& url, AssetKind kind, Callback callback);
  static double RetryDelay(int attempts) { return 2.0 * attempts; }

 private:
  engine::Routine Download(std::shared_ptr<LoadingInfos> record);
  bool AlreadyThere(const LoadingInfos& record, const std::string& localName) const;
  // Keeps the downloaded bytes; false (with `problem`) when they are not what was asked for.
  bool Keep(const LoadingInfos& record, const std::string& localName, const std::string& bytes, std::string& problem);
  void Finish(const std::shared_ptr<LoadingInfos>& record, const std::string& localName);
};
