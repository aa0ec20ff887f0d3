#pragma once
// The cross-promotion kit's entry point. The host starts it with Init, waits for its delegate's
// SdkReady, then creates placements by spot name and shows them.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/singleton_behaviour.h"
#include "game/crosspromo/quarn_cache.h"
#include "game/crosspromo/quarn_placement.h"
#include "game/crosspromo/quarn_tools.h"
#include "platform/url/link_opener.h"

class QuarnDownloader;
class QuarnImageDownloader;
class QuarnTracker;
class AppstoreHandler;
class QuarnDisplayer;

class QuarnManager : public engine::SingletonBehaviour<QuarnManager> {
 public:
  enum class SDK_STATE { NONE = 0, LOADING = 1, READY_CACHE = 2, READY = 3 };

  class QuarnDelegate {
   public:
    virtual ~QuarnDelegate() = default;
    virtual void SdkReady() {}
    virtual void PlacementReady(QuarnPlacementPtr /*placement*/) {}
    virtual void WillShowAd(QuarnPlacementPtr /*placement*/) {}
    virtual void DidShowAd(QuarnPlacementPtr /*placement*/) {}
    virtual void DidClickOnAd(QuarnPlacementPtr /*placement*/) {}
    virtual void DidCloseAd(QuarnPlacementPtr /*placement*/) {}
  };
  using HandleNativesInfos = std::function<void(QuarnPlacementPtr, std::vector<QuarnPlacement::AppInfos>)>;

  // Set with the scene.
  int androidAppID = 0;
  int appleAppID = 0;
  std::string baseURL;
  QuarnDevice device;
  std::string storePageURL;
  platform::LinkOpener* linkOpener = nullptr;
  bool drawVideoFrames = true;

  SDK_STATE state = SDK_STATE::NONE;
  bool readySent = false;
  QuarnPlacementList nativePlacements, fullscreenPlacements, squarePlacements;
  engine::Ref<QuarnDownloader> downloader;
  engine::Ref<QuarnImageDownloader> imageDownloader;
  engine::Ref<QuarnTracker> tracker;
  engine::Ref<AppstoreHandler> appstoreHandler;
  engine::Ref<QuarnDisplayer> displayer;
  std::unique_ptr<QuarnCache> cache;

  // Native requests waiting for enough ready cards; each is served once, in the order asked.
  struct PendingNative {
    HandleNativesInfos pendingNativeCallback;
    QuarnPlacementPtr pendingNativePlacement;
    int pendingNativeAskedCount = 0;
    int pendingNativeCount = 0;
  };
  std::vector<std::shared_ptr<PendingNative>> pendingNatives;

  // A delegate that is a component is followed by a Ref, so a host destroyed with its scene is never
  // called; any other delegate must outlive the kit.
  void Init(QuarnDelegate* userDelegate);
  bool IsReady() const { return state == SDK_STATE::READY_CACHE || state == SDK_STATE::READY; }
  QuarnDelegate* Delegate() const;

  QuarnPlacementPtr CreateFullscreenPlacement(const std::string& name);
  QuarnPlacementPtr CreateNativePlacement(const std::string& name);
  QuarnPlacementPtr CreateSquareVideoPlacement(const std::string& name);
  bool ShowInterstitial(const QuarnPlacementPtr& placement);
  void GetNativeInfos(const QuarnPlacementPtr& placement, int appCount, HandleNativesInfos callback);
  std::optional<QuarnPlacement::SquareInfos> GetSquareVideoInfos(const QuarnPlacementPtr& placement);
  void HandleNativeClick(const QuarnPlacement::AppInfos& appInfos);
  void HandleVideoClick(const QuarnPlacement::SquareInfos& infos);

  // The kit's own calls.
  void OnConfigReceived(const Quarn::MyConfig& config);
  void HandleFullscreenClick(const QuarnPlacementPtr& placement);
  void NotifyClosed(const QuarnPlacementPtr& placement);

  // The placements a configuration describes, in the order of its lists.
  QuarnPlacementList BuildPlacements(const Quarn::MyConfig& config, bool fromCache);
  // The sprite of a placement's icon, made from its file.
  static std::string IconSprite(const QuarnPlacement& placement);

 private:
  bool LoadFromCache();
  void InstallPlacements(const QuarnPlacementList& placements);
  bool FilesComplete(const QuarnPlacement& placement) const;
  bool Refuses(const char* loadingMessage) const;
  void LoadResources(const QuarnPlacementPtr& placement);
  // Ready candidates not yet seen, with the seen flags refreshed when all were seen.
  QuarnPlacementPtr Choose(const QuarnPlacementList& list, const std::string& name);
  std::vector<QuarnPlacementPtr> ChooseNatives(const std::string& name, int count);
  void HandOutNatives(const QuarnPlacementPtr& asked, int count, const HandleNativesInfos& callback);
  void OnPendingNativeReady(const std::shared_ptr<PendingNative>& request);
  void ClickThrough(const QuarnPlacementPtr& placement);
  bool GoToStore(const QuarnPlacementPtr& placement);

  engine::Ref<engine::Component> delegateComponent_;
  QuarnDelegate* delegatePlain_ = nullptr;
  bool delegateIsComponent_ = false;
};
