/*
 * Drives the promotion kit from start-up to the store page. Init builds the helper components on
 * its own game object, tries the configuration saved by an earlier run, then gives the downloader
 * the platform's app ID; a fresh configuration enters through OnConfigReceived. Both sources pass
 * through BuildPlacements and InstallPlacements, which fill the three lists that the other methods
 * search by name. Creating a placement starts its downloads, and the show and info methods then
 * pick among the ready placements of that name. The state field gates the host's calls, so Init
 * has to come first and SdkReady has to arrive before anything is created or shown.
 */
#include "game/crosspromo/quarn_manager.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/random.h"
#include "game/crosspromo/appstore_handler.h"
#include "game/crosspromo/quarn_displayer.h"
#include "game/crosspromo/quarn_downloader.h"
#include "game/crosspromo/quarn_image_downloader.h"
#include "game/crosspromo/quarn_logs.h"
#include "game/crosspromo/quarn_tracker.h"
#include "platform/media/image_decoder.h"

using Level = QuarnLogs::LogLevel;
using Type = QuarnPlacement::QuarnPlacementType;
using Kind = QuarnImageDownloader::AssetKind;

namespace {

// Several placements may share one spot name, one for each promoted app, so a name yields a list.
// The pointers are shared, so changing a result changes the installed placement.
QuarnPlacementList Named(const QuarnPlacementList& list, const std::string& name) {
  QuarnPlacementList out;
  for (const auto& p : list)
    if (p->name == name) out.push_back(p);
  return out;
}

// Takes up to `count` of `from`, one at a time at random, without repeating one.
void DrawInto(std::vector<QuarnPlacementPtr>& out, QuarnPlacementList from, size_t count) {
  // The limit counts what `out` already holds, not only what this call adds. ChooseNatives relies
  // on that when it calls twice with the same total.
  while (out.size() < count && !from.empty()) {
    const int i = engine::Random::Range(0, static_cast<int>(from.size()));
    out.push_back(from[static_cast<size_t>(i)]);
    from.erase(from.begin() + i);
  }
}

}  // namespace

// The result may be null, either because Init got no delegate or because the component behind the
// Ref is gone. Callers therefore fetch it anew for each notification instead of keeping the
// pointer.
QuarnManager::QuarnDelegate* QuarnManager::Delegate() const {
  if (delegateIsComponent_) return dynamic_cast<QuarnDelegate*>(delegateComponent_.get());
  return delegatePlain_;
}

// Works once per manager: any state but NONE is refused, so the components below are not added
// twice.
void QuarnManager::Init(QuarnDelegate* userDelegate) {
  if (state != SDK_STATE::NONE) {
    QuarnLogs::LogError("You already called QuarnManager.Init!");
    return;
  }
  state = SDK_STATE::LOADING;
  nativePlacements.clear();
  fullscreenPlacements.clear();
  squarePlacements.clear();
  cache = std::make_unique<QuarnCache>();
  // QuarnDelegate and Component are unrelated bases, so this cast finds out at run time whether
  // the host's object is both. A null delegate fails the cast and is stored as the plain one,
  // which Delegate() returns as null.
  if (auto* component = dynamic_cast<engine::Component*>(userDelegate)) {
    delegateComponent_ = component;
    delegateIsComponent_ = true;
  } else {
    delegatePlain_ = userDelegate;
  }

  engine::GameObject* host = gameObject();
  downloader = host->AddComponent<QuarnDownloader>();
  downloader->baseURL = baseURL;
  downloader->device = device;
  downloader->manager = this;
  imageDownloader = host->AddComponent<QuarnImageDownloader>();
  tracker = host->AddComponent<QuarnTracker>();
  tracker->downloader = downloader;
  appstoreHandler = host->AddComponent<AppstoreHandler>();
  appstoreHandler->storePageURL = storePageURL;
  appstoreHandler->opener = linkOpener;
  displayer = host->AddComponent<QuarnDisplayer>();
  displayer->manager = this;
  displayer->drawVideoFrames = drawVideoFrames;
  imageDownloader->displayer = displayer;
  imageDownloader->downloader = downloader;

  // Has to follow the creation of the tracker, because BuildPlacements hands it the
  // configuration's link addresses and skips that step when there is no tracker.
  readySent = LoadFromCache();
  const bool android = QuarnTools::IsAndroid(device);
  QuarnLogs::Log(std::string("Using ") + (android ? "Android" : "iOs") + " ID for this session", Level::FEW_EVENTS);
  downloader->SetAppID(android ? androidAppID : appleAppID);
  // Sent as the last step, when the state is already READY_CACHE and the helpers are wired, so the
  // delegate may create placements from inside SdkReady.
  if (readySent)
    if (QuarnDelegate* d = Delegate()) d->SdkReady();
}

// Tells whether a cached placement can be used without any download. The icon is required, so a
// placement without an icon address counts as incomplete.
bool QuarnManager::FilesComplete(const QuarnPlacement& p) const {
  auto exists = [](const std::string& url) {
    // The overload with an error code reports a failed lookup as false instead of throwing.
    std::error_code ec;
    return !url.empty() && std::filesystem::is_regular_file(QuarnTools::FilenameFromURL(url), ec);
  };
  if (!exists(p.iconURL)) return false;
  // Pictures live only in memory, so a placement with pictures is never complete at start-up.
  if (!p.portraitURL.empty() || !p.landscapeURL.empty()) return false;
  return p.videoURL.empty() || exists(p.videoURL);
}

// Returns true only when every placement of the saved configuration has its files on disk; Init
// then reports the kit ready without waiting for the server. One missing file is enough for false,
// and the state then stays LOADING.
bool QuarnManager::LoadFromCache() {
  QuarnLogs::Log("Checking cache...", Level::ALL_EVENTS);
  std::optional<Quarn::MyConfig> config = cache->LoadPreviousConfig();
  // Both lists must have been present in the saved JSON, and at least one must hold an app. Square
  // videos alone do not make a usable cache.
  if (!config || !config->hasNatives || !config->hasInterstitials ||
      (config->natives.empty() && config->interstitials.empty())) {
    QuarnLogs::Log("No cache found", Level::ALL_EVENTS);
    return false;
  }
  QuarnLogs::Log("Found previous JSON, loading it", Level::ALL_EVENTS);
  QuarnPlacementList placements = BuildPlacements(*config, true);
  bool complete = true;
  for (const auto& p : placements) {
    // The loop goes on after a missing file, so the remaining placements still get their local
    // paths and become ready.
    if (!FilesComplete(*p)) {
      complete = false;
      continue;
    }
    p->iconPath = QuarnTools::FilenameFromURL(p->iconURL).string();
    if (!p->videoURL.empty()) p->videoPath = QuarnTools::FilenameFromURL(p->videoURL).string();
    p->EvaluateReadiness();
  }
  // Even an incomplete set is installed. While the state is LOADING the host's calls are refused,
  // and OnConfigReceived then replaces these lists.
  InstallPlacements(placements);
  if (!complete || state > SDK_STATE::READY_CACHE) return false;
  state = SDK_STATE::READY_CACHE;
  return true;
}

// Makes one placement for each pair of app and placement entry: an app with two entries gives two
// placements, each with its own copy of the app's details. The lists are not touched here; the
// caller decides whether to install the result.
QuarnPlacementList QuarnManager::BuildPlacements(const Quarn::MyConfig& config, bool fromCache) {
  // Happens for every configuration built, so the tracker takes the new addresses even when
  // OnConfigReceived keeps the cached placements.
  if (QuarnTracker* t = tracker.get()) t->SetURLs(config.link_impression, config.link_click);
  QuarnPlacementList out;
  auto make = [&](const Quarn::AppEntry& app, int id, const std::string& name, Type type) {
    auto p = std::make_shared<QuarnPlacement>();
    p->ID = id;
    p->name = name;
    p->type = type;
    p->appInfos = QuarnPlacement::InfosFrom(app);
    p->iconURL = app.icon;
    out.push_back(p);
    return p;
  };
  size_t count = 0;
  for (const auto& app : config.interstitials) {
    for (const auto& entry : app.placements) {
      // An unknown layout gives an empty optional, which also compares unequal to FULLSCREEN, so
      // such entries are dropped along with the other layouts.
      if (QuarnPlacement::TypeFromLayout(entry.layout) != Type::FULLSCREEN) continue;
      QuarnPlacementPtr p = make(app, entry.id, entry.type, Type::FULLSCREEN);
      // A video wins over pictures. The picture addresses then stay empty, so the placement's
      // readiness does not wait for files that LoadResources would not fetch.
      if (!entry.media.url_video.empty()) {
        p->videoURL = entry.media.url_video;
      } else {
        p->portraitURL = entry.media.url_portrait;
        p->landscapeURL = entry.media.url_landscape;
      }
      ++count;
    }
  }
  if (fromCache)
    QuarnLogs::Log("Loaded " + std::to_string(count) + " interstitial placements from cache", Level::ALL_EVENTS);
  else
    QuarnLogs::Log("Found " + std::to_string(count) + " interstitial placements", Level::SOME_EVENTS);

  count = 0;
  for (const auto& app : config.natives) {
    for (const auto& entry : app.placements) {
      make(app, entry.id, entry.type, Type::NATIVE);
      ++count;
    }
  }
  if (fromCache)
    QuarnLogs::Log("Loaded " + std::to_string(count) + " native placements from cache", Level::SOME_EVENTS);
  else
    QuarnLogs::Log("Found " + std::to_string(count) + " native placements", Level::FEW_EVENTS);

  count = 0;
  for (const auto& app : config.square_videos) {
    for (const auto& entry : app.placements) {
      QuarnPlacementPtr p = make(app, entry.id, entry.type, Type::SQUARE);
      // This address is the remote one; GetSquareVideoInfos swaps in the local file in the copy it
      // gives the host. The same address goes into videoURL, which drives the download.
      p->squareInfos.video_url = entry.media.url_video;
      p->squareInfos.button = app.call_to_action;
      p->squareInfos.title = app.video_title;
      p->squareInfos.app_name = app.video_app_name;
      p->squareInfos.exclamation = app.urgent == 1;
      p->videoURL = entry.media.url_video;
      ++count;
    }
  }
  if (fromCache)
    QuarnLogs::Log("Loaded " + std::to_string(count) + " square placements from cache", Level::ALL_EVENTS);
  else
    QuarnLogs::Log("Found " + std::to_string(count) + " square placements", Level::SOME_EVENTS);
  return out;
}

// Replaces the three lists as a whole. Placements the host still holds stay alive through their
// shared pointers, but are no longer found by name unless the new set has them too.
void QuarnManager::InstallPlacements(const QuarnPlacementList& placements) {
  QuarnPlacementList squares, natives, fullscreens;
  for (const auto& p : placements) {
    if (p->type == Type::SQUARE)
      squares.push_back(p);
    else if (p->type == Type::NATIVE)
      natives.push_back(p);
    else
      fullscreens.push_back(p);
  }
  squarePlacements = std::move(squares);
  nativePlacements = std::move(natives);
  fullscreenPlacements = std::move(fullscreens);
}

// Without a usable cache, the state goes from LOADING to READY, the lists are filled and SdkReady
// is sent. With one, it goes from READY_CACHE to READY, the lists stay and no second SdkReady
// follows. The configuration is written to the cache in both cases.
void QuarnManager::OnConfigReceived(const Quarn::MyConfig& config) {
  QuarnPlacementList placements = BuildPlacements(config, false);
  cache->WriteCurrentConfig(config);
  QuarnLogs::Log("Loaded JSON put in cache", Level::ALL_EVENTS);
  // A kit already running on a complete cache keeps it for this run; the new one counts next time.
  if (state != SDK_STATE::READY_CACHE) InstallPlacements(placements);
  state = SDK_STATE::READY;
  if (!readySent) {
    // Set before the delegate is called, so a configuration arriving during that call would not
    // announce the kit twice.
    readySent = true;
    if (QuarnDelegate* d = Delegate()) d->SdkReady();
  }
}

// True means the caller must give up, and the reason is already logged. Both READY_CACHE and READY
// pass.
bool QuarnManager::Refuses(const char* loadingMessage) const {
  if (state == SDK_STATE::NONE) {
    QuarnLogs::LogError("You have to call QuarnManager.init before anything else");
    return true;
  }
  if (state == SDK_STATE::LOADING) {
    QuarnLogs::LogError(loadingMessage);
    return true;
  }
  return false;
}

void QuarnManager::LoadResources(const QuarnPlacementPtr& placement) {
  QuarnImageDownloader* loader = imageDownloader.get();
  if (!loader) return;
  // The downloads hold the placement weakly, so a file that arrives after the placement is gone is
  // simply not recorded.
  std::weak_ptr<QuarnPlacement> weak = placement;
  // Builds the completion callback for one path field, chosen by member pointer. Each arrival
  // stores its path and checks readiness again, so the last file needed is the one that makes the
  // placement ready, whatever the order.
  auto store = [weak](std::string QuarnPlacement::*path) {
    return [weak, path](const std::string& local) {
      if (auto p = weak.lock()) {
        (*p).*path = local;
        p->EvaluateReadiness();
      }
    };
  };
  loader->Load(placement->iconURL, Kind::Icon, store(&QuarnPlacement::iconPath));
  if (!placement->videoURL.empty()) {
    loader->Load(placement->videoURL, Kind::Video, store(&QuarnPlacement::videoPath));
    return;
  }
  if (!placement->portraitURL.empty())
    loader->Load(placement->portraitURL, Kind::Image, store(&QuarnPlacement::portraitPath));
  if (!placement->landscapeURL.empty())
    loader->Load(placement->landscapeURL, Kind::Image, store(&QuarnPlacement::landscapePath));
}

// Starts the downloads of every placement with this name and returns the first as a handle.
// ShowInterstitial uses only the handle's name, so another placement of the same name may be the
// one shown.
QuarnPlacementPtr QuarnManager::CreateFullscreenPlacement(const std::string& name) {
  if (Refuses("Please wait for delegate.SdkReady() before creating placements")) return nullptr;
  QuarnPlacementList matches = Named(fullscreenPlacements, name);
  if (matches.empty()) {
    QuarnLogs::LogError("Fullscreen placement " + name + " doesn't exist");
    return nullptr;
  }
  for (const auto& p : matches) LoadResources(p);
  engine::Ref<QuarnManager> self = this;
  std::weak_ptr<QuarnPlacement> first = matches.front();
  // PlacementReady is tied to the first match alone. If that one is already ready, for instance
  // from the cache, the callback runs at once and the delegate hears of it before this method
  // returns.
  if (Delegate())
    matches.front()->AddReadyCallback([self, first] {
      if (auto p = first.lock(); p && self)
        if (QuarnDelegate* d = self->Delegate()) d->PlacementReady(p);
    });
  return matches.front();
}

// Sends no PlacementReady for natives. A host that wants to wait for them passes a callback to
// GetNativeInfos, which holds the request until enough cards are ready.
QuarnPlacementPtr QuarnManager::CreateNativePlacement(const std::string& name) {
  if (Refuses("Please wait for delegate.SdkReady() before creating placements")) return nullptr;
  QuarnPlacementList matches = Named(nativePlacements, name);
  if (matches.empty()) {
    QuarnLogs::LogError("Native placement " + name + " doesn't exist");
    return nullptr;
  }
  for (const auto& p : matches) LoadResources(p);
  return matches.front();
}

QuarnPlacementPtr QuarnManager::CreateSquareVideoPlacement(const std::string& name) {
  if (Refuses("Please wait for delegate.SdkReady() before creating placements")) return nullptr;
  QuarnPlacementList matches = Named(squarePlacements, name);
  if (matches.empty()) {
    QuarnLogs::LogError("Square placement " + name + " doesn't exist");
    return nullptr;
  }
  engine::Ref<QuarnManager> self = this;
  // Unlike the fullscreen case, each match reports its own readiness, so one call can lead to
  // several PlacementReady notifications.
  for (const auto& p : matches) {
    LoadResources(p);
    if (!Delegate()) continue;
    std::weak_ptr<QuarnPlacement> weak = p;
    p->AddReadyCallback([self, weak] {
      if (auto placement = weak.lock(); placement && self)
        if (QuarnDelegate* d = self->Delegate()) d->PlacementReady(placement);
    });
  }
  return matches.front();
}

// Picks at random among the ready placements not yet seen, so each gets its turn before any
// repeats. With A and B ready and both seen, both flags are cleared and either may come next; with
// only A seen, B is taken.
QuarnPlacementPtr QuarnManager::Choose(const QuarnPlacementList& list, const std::string& name) {
  QuarnPlacementList candidates = Named(list, name);
  QuarnPlacementList pick;
  for (const auto& p : candidates)
    if (p->ready && !p->seen) pick.push_back(p);
  if (pick.empty()) {
    // Nothing to pick has three causes: a round is finished, nothing has loaded yet, or the name
    // is unknown. Only the first starts a new round.
    const bool anySeen = std::any_of(candidates.begin(), candidates.end(), [](const auto& p) { return p->seen; });
    if (anySeen) {
      QuarnLogs::Log("Refreshing all 'seen' flags for " + name + " placements", Level::SOME_EVENTS);
      for (const auto& p : candidates) {
        // Cleared for placements that are not ready too, so the whole name starts the new round
        // together.
        p->seen = false;
        if (p->ready) pick.push_back(p);
      }
    } else if (!candidates.empty()) {
      QuarnLogs::LogError("Cannot show placement " + name + " : no visual is ready");
      return nullptr;
    } else {
      QuarnLogs::LogError("Cannot show : unknown placement '" + name + "'");
      return nullptr;
    }
  }
  // Still empty when the flags were reset but no candidate is ready.
  if (pick.empty()) return nullptr;
  return pick[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(pick.size())))];
}

// True means that the displayer was given a placement, not that it is on screen yet. WillShowAd
// goes out before the hand-over; DidShowAd and the impression wait for the displayer's callback.
bool QuarnManager::ShowInterstitial(const QuarnPlacementPtr& placement) {
  if (Refuses("Please wait for delegate.SdkReady() before showing interstitial")) return false;
  if (!placement) {
    QuarnLogs::LogError("Invalid placement");
    return false;
  }
  if (!downloader || !downloader->ServerReachable()) {
    QuarnLogs::LogError("Without Internet, an interstitial click would lead nowhere : cancel show");
    return false;
  }
  QuarnPlacementPtr chosen = Choose(fullscreenPlacements, placement->name);
  if (!chosen || !displayer) return false;
  if (QuarnDelegate* d = Delegate()) d->WillShowAd(chosen);
  engine::Ref<QuarnManager> self = this;
  // The callback owns the chosen placement, so it outlives a change of the lists, while the
  // manager is held by a Ref and checked again before use.
  displayer->Show(chosen, [self, chosen] {
    if (!self) return;
    if (QuarnDelegate* d = self->Delegate()) d->DidShowAd(chosen);
    if (QuarnTracker* t = self->tracker.get()) t->TrackImpression(*chosen);
  });
  return true;
}

// The host plays the video itself and no callback reports the showing, so the impression is
// counted and the placement marked seen as soon as the details are handed out.
std::optional<QuarnPlacement::SquareInfos> QuarnManager::GetSquareVideoInfos(const QuarnPlacementPtr& placement) {
  if (Refuses("Please wait for delegate.SdkReady() before using natives")) return std::nullopt;
  if (!placement) {
    QuarnLogs::LogError("Invalid native placement");
    return std::nullopt;
  }
  QuarnPlacementPtr chosen = Choose(squarePlacements, placement->name);
  if (!chosen) return std::nullopt;
  if (QuarnDelegate* d = Delegate()) d->WillShowAd(chosen);
  if (QuarnTracker* t = tracker.get()) t->TrackImpression(*chosen);
  chosen->seen = true;
  QuarnPlacement::SquareInfos infos = chosen->squareInfos;
  // The local path also serves as the key by which HandleVideoClick finds the placement again, so
  // the host has to pass it back unchanged.
  infos.video_url = chosen->videoPath;
  return infos;
}

// Prefers unseen cards and fills up with seen ones. With two unseen, three seen and a count of 4,
// both unseen cards come first, followed by two of the seen. The result is shorter when fewer
// cards are ready.
std::vector<QuarnPlacementPtr> QuarnManager::ChooseNatives(const std::string& name, int count) {
  QuarnPlacementList unseen, seen;
  for (const auto& p : Named(nativePlacements, name)) {
    if (!p->ready) continue;
    (p->seen ? seen : unseen).push_back(p);
  }
  std::vector<QuarnPlacementPtr> out;
  // A negative count becomes zero first; converted directly to size_t it would turn into a huge
  // limit.
  const size_t wanted = static_cast<size_t>(std::max(count, 0));
  DrawInto(out, std::move(unseen), wanted);
  DrawInto(out, std::move(seen), wanted);
  return out;
}

std::string QuarnManager::IconSprite(const QuarnPlacement& placement) {
  if (placement.iconPath.empty()) return "";
  const std::string sprite =
      engine::PixelImages::SpriteName("quarn-icon-" + std::filesystem::path(placement.iconPath).filename().string());
  // Placements whose icon files have the same name share one sprite, and the file is decoded only
  // the first time. A failed decode stores nothing, so the next call tries again.
  if (engine::PixelImages::Find(sprite)) return sprite;
  std::string problem;
  std::optional<engine::PixelImage> image = platform::DecodeImageFile(placement.iconPath, &problem);
  if (!image) {
    QuarnLogs::LogError("The icon of " + placement.appInfos.title + " cannot be read: " + problem);
    return "";
  }
  engine::PixelImages::Set(sprite, std::move(*image));
  return sprite;
}

void QuarnManager::HandOutNatives(const QuarnPlacementPtr& asked, int count, const HandleNativesInfos& callback) {
  std::vector<QuarnPlacement::AppInfos> infos;
  for (const auto& p : ChooseNatives(asked->name, count)) {
    if (QuarnTracker* t = tracker.get()) t->TrackImpression(*p);
    p->seen = true;
    // The sprite name goes into a copy, so the placement's own details stay as the configuration
    // gave them.
    QuarnPlacement::AppInfos copy = p->appInfos;
    copy.icon = IconSprite(*p);
    infos.push_back(std::move(copy));
  }
  if (callback) callback(asked, std::move(infos));
}

void QuarnManager::GetNativeInfos(const QuarnPlacementPtr& placement, int appCount, HandleNativesInfos callback) {
  if (Refuses("Please wait for delegate.SdkReady() before using natives")) return;
  if (!placement) {
    QuarnLogs::LogError("Invalid native placement");
    return;
  }
  QuarnPlacementList ready, waiting;
  for (const auto& p : Named(nativePlacements, placement->name)) (p->ready ? ready : waiting).push_back(p);
  // Enough cards are ready, so the callback runs before this method returns. A count of zero or
  // less also ends here, with an empty list.
  if (static_cast<int>(ready.size()) >= appCount) {
    HandOutNatives(placement, appCount, callback);
    return;
  }
  auto request = std::make_shared<PendingNative>();
  request->pendingNativeCallback = std::move(callback);
  request->pendingNativePlacement = placement;
  request->pendingNativeAskedCount = appCount;
  // Starts from the cards already ready, and each waiting card adds one. Asking for 3 with 1 ready
  // starts at 1, so the second waiting card to arrive completes the request.
  request->pendingNativeCount = static_cast<int>(ready.size());
  // Has to be stored before this method returns, since the card callbacks hold the request only
  // weakly.
  pendingNatives.push_back(request);
  engine::Ref<QuarnManager> self = this;
  // The kit's list owns the request: a card that never becomes ready must not keep it (and the
  // placement it holds, often that very card) alive.
  std::weak_ptr<PendingNative> weak = request;
  for (const auto& p : waiting)
    p->AddReadyCallback([self, weak] {
      if (auto request = weak.lock(); request && self) self->OnPendingNativeReady(request);
    });
}

void QuarnManager::OnPendingNativeReady(const std::shared_ptr<PendingNative>& request) {
  ++request->pendingNativeCount;
  // Equality lets the request through at the very card that completes it; earlier cards only raise
  // the count.
  if (request->pendingNativeCount != request->pendingNativeAskedCount || !request->pendingNativeCallback) return;
  QuarnLogs::Log("At least enough natives should be ready", Level::FEW_EVENTS);
  HandleNativesInfos callback = std::move(request->pendingNativeCallback);
  QuarnPlacementPtr asked = std::move(request->pendingNativePlacement);
  request->pendingNativeCallback = nullptr;
  // Removed before the host's callback runs, so that callback may ask for natives again without
  // meeting this request. The caller's locked pointer keeps the request alive for the read of its
  // count below.
  std::erase(pendingNatives, request);
  HandOutNatives(asked, request->pendingNativeAskedCount, callback);
}

// The host holds only a copy of the details, so the placement is found again by its store ID. The
// first match is enough to reach that app's store page.
void QuarnManager::HandleNativeClick(const QuarnPlacement::AppInfos& appInfos) {
  for (const auto& p : nativePlacements) {
    if (p->appInfos.storeId == appInfos.storeId) {
      ClickThrough(p);
      return;
    }
  }
  QuarnLogs::LogError("Could not find searched placement");
}

void QuarnManager::HandleVideoClick(const QuarnPlacement::SquareInfos& infos) {
  for (const auto& p : squarePlacements) {
    // Placements without a downloaded video are passed over, or an empty address from the host
    // would match one of them.
    if (!p->videoPath.empty() && p->videoPath == infos.video_url) {
      ClickThrough(p);
      return;
    }
  }
  QuarnLogs::LogError("Could not find searched placement");
}

void QuarnManager::HandleFullscreenClick(const QuarnPlacementPtr& placement) { ClickThrough(placement); }

void QuarnManager::NotifyClosed(const QuarnPlacementPtr& placement) {
  if (QuarnDelegate* d = Delegate()) d->DidCloseAd(placement);
}

// The delegate hears of the click before the store is tried, even if opening fails. The click is
// tracked only after GoToStore succeeds, which also rules out a null placement there.
void QuarnManager::ClickThrough(const QuarnPlacementPtr& placement) {
  if (QuarnDelegate* d = Delegate(); d && placement) d->DidClickOnAd(placement);
  if (GoToStore(placement))
    if (QuarnTracker* t = tracker.get()) t->TrackClick(*placement);
}

bool QuarnManager::GoToStore(const QuarnPlacementPtr& placement) {
  if (!placement || placement->appInfos.storeId.empty() || !appstoreHandler) {
    QuarnLogs::LogError("Could not open store");
    return false;
  }
  QuarnLogs::Log("Go To Store : " + placement->appInfos.title + " ; ID " + placement->appInfos.storeId,
                 Level::ALL_EVENTS);
  return appstoreHandler->openAppInStore(placement->appInfos.storeId);
}
