#pragma once
// One promoted app offered at one named spot of the host game, with its media and readiness.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/crosspromo/quarn_config.h"

class QuarnPlacement {
 public:
  enum class QuarnPlacementType { FULLSCREEN = 0, APP_PAGE = 1, EMBED = 2, NATIVE = 3, SQUARE = 4 };

  struct AppInfos {
    std::string title, link, impression_link;
    std::string icon;  // a sprite; set only in the host's copies
    std::string storeId, developer, version;
    float rating = 0;
    int ratingCount = 0;
    std::string description;
  };

  struct SquareInfos {
    std::string video_url;  // the host's copy: the local video file
    std::string button, title, app_name;
    bool exclamation = false;
  };

  // A layout text in any letter case; nullopt for an unknown one.
  static std::optional<QuarnPlacementType> TypeFromLayout(std::string_view layout);
  static AppInfos InfosFrom(const Quarn::AppEntry& app);

  int ID = 0;
  QuarnPlacementType type = QuarnPlacementType::FULLSCREEN;
  std::string name;
  bool seen = false;
  AppInfos appInfos;
  SquareInfos squareInfos;
  std::string iconURL, portraitURL, landscapeURL, videoURL;
  std::string iconPath, portraitPath, landscapePath, videoPath;
  bool ready = false;
  std::vector<std::function<void()>> readyCallback;

  const std::string& GetName() const { return name; }
  bool IsReady() const { return ready; }
  bool IsNative() const { return type == QuarnPlacementType::NATIVE; }

  // Whether every medium this placement has an address for has arrived.
  bool HasAllMedia() const;
  // Marks the placement ready once all its media are there and runs the waiting callbacks once.
  void EvaluateReadiness();
  // Runs at once when already ready.
  void AddReadyCallback(std::function<void()> callback);
};

using QuarnPlacementPtr = std::shared_ptr<QuarnPlacement>;
using QuarnPlacementList = std::vector<QuarnPlacementPtr>;
