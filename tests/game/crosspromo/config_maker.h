/*
 * Builds the JSON that the promotion server answers with. App makes an entry whose `placements`
 * array is empty, the placement helpers make the elements that a test pushes into it, Config
 * groups the finished apps by kind, and Reply wraps that in the success envelope as text for
 * SetConfigReply. The builders only write addresses: the bytes behind them have to be registered
 * with the server separately.
 */
#pragma once
// Placement configurations for the tests, with their media served by the local promotion server.
#include <nlohmann/json.hpp>
#include <string>

#include "media_maker.h"
#include "promo_server.h"

namespace kit_test {

using nlohmann::json;

// The test video, encoded once per test program.
inline const std::string& TestVideo() {
  // The static of an inline function is one object for all translation units, made at the first
  // call, so a program that asks for no video doesn't pay for the encoding.
  static const std::string video = promo::MakeVideo(promo::VideoSpec{});
  return video;
}

// Names derive from `key`: "app0" gives the store id com.example.app0 and the icon app0_icon.png.
inline json App(const promo::PromoServer& s, const std::string& key) {
  return json{{"title", "App " + key},
              {"link", s.Base() + "/app/" + key + "/click"},
              {"impression_link", s.Base() + "/app/" + key + "/impression"},
              {"icon", s.MediaURL(key + "_icon.png")},
              {"storeId", "com.example." + key},
              {"developer", "Example"},
              {"version", "1.0"},
              {"rating", 4.5},
              {"ratingCount", 10},
              {"description", "about " + key},
              {"placements", json::array()}};
}

inline json VideoPlacement(int id, const std::string& spot, const std::string& url) {
  return json{{"id", id}, {"type", spot}, {"layout", "fullscreen"}, {"media", {{"url_video", url}}}};
}

inline json ImagePlacement(int id, const std::string& spot, const std::string& portrait,
                           const std::string& landscape = "") {
  return json{{"id", id},
              {"type", spot},
              {"layout", "FullScreen"},
              {"media", {{"url_portrait", portrait}, {"url_landscape", landscape}, {"url_video", ""}}}};
}

inline json NativePlacement(int id, const std::string& spot) { return json{{"type", spot}, {"id", id}}; }

inline json Config(const promo::PromoServer& s, json natives, json interstitials, json squares = json::array()) {
  return json{{"link_click", s.Base() + "/track/click"},
              {"link_redirect", ""},
              {"link_impression", s.Base() + "/track/impression"},
              {"square_videos", std::move(squares)},
              {"natives", std::move(natives)},
              {"interstitials", std::move(interstitials)}};
}

inline std::string Reply(const json& config) { return json{{"success", true}, {"results", config}}.dump(); }

// Registers the icon under the name App derives from the same key, so both calls need an identical
// `key`.
inline void ServeIcon(promo::PromoServer& s, const std::string& key) {
  s.SetMedia(key + "_icon.png", promo::MakePng(32, 32, 0x3366cc), "image/png");
}

}  // namespace kit_test
