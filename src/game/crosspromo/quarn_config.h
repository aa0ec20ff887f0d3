#pragma once
// The promotion server's placement configuration as it comes over the wire. Reading is strict:
// a member of the wrong type, an overlong text or an oversized list rejects the whole reply, so a
// hostile server can neither confuse the kit nor replace a good cached configuration.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quarn {

struct AppEntry {
  std::string title, link, impression_link, icon, storeId, developer, version, description;
  float rating = 0;
  int ratingCount = 0;
};

struct InterstitialMedia {
  std::string url_portrait, url_landscape, url_video;
};

struct InterstitialPlacement {
  int id = 0;
  std::string type;
  std::string layout;
  InterstitialMedia media;
};

struct NativePlacement {
  std::string type;
  int id = 0;
};

struct Interstitial : AppEntry {
  std::vector<InterstitialPlacement> placements;
};

struct Native : AppEntry {
  std::vector<NativePlacement> placements;
};

struct Square : AppEntry {
  std::string call_to_action, video_title, video_app_name;
  int urgent = 0;
  std::vector<InterstitialPlacement> placements;
};

struct MyConfig {
  std::string link_click, link_redirect, link_impression;
  std::vector<Square> square_videos;
  std::vector<Native> natives;
  std::vector<Interstitial> interstitials;
  // Whether the arrays were present at all (a missing one reads as empty).
  bool hasNatives = false;
  bool hasInterstitials = false;
};

struct ConfigBody {
  bool success = false;
  MyConfig results;
};

constexpr size_t kMaxText = 4096;
constexpr size_t kMaxApps = 256;
constexpr size_t kMaxPlacementsPerApp = 64;

// nullopt, with `problem` saying what was wrong, for anything but a well-formed reply.
std::optional<ConfigBody> ParseConfigBody(std::string_view text, std::string* problem = nullptr);
std::optional<MyConfig> ParseMyConfig(std::string_view text, std::string* problem = nullptr);
// The configuration as JSON, as it is cached (the results only).
std::string WriteMyConfig(const MyConfig& config);

}  // namespace Quarn
