/*
 * Turns JSON text into configuration structs and back. Each parse uses one Reader: after its first
 * failure the remaining reads do nothing, and the caller tests ok() at the end and drops the
 * half-filled result. ParseConfigBody takes the server's reply and finds the configuration under
 * "results"; ParseMyConfig takes the bare configuration that WriteMyConfig produces. Both go
 * through the same Config method, so a new field has to be added there and in the writer, or it is
 * lost in the cache.
 */
#include "game/crosspromo/quarn_config.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace Quarn {

namespace {

using nlohmann::json;

// Reads members of one object; the first problem stops the whole reading.
class Reader {
 public:
  explicit Reader(std::string* problem) : problem_(problem) {}

  bool ok() const { return ok_; }
  bool Fail(const std::string& where, const std::string& why) {
    // Only the first problem is reported. The false result lets Array return the failure in one
    // step.
    if (ok_ && problem_) *problem_ = where + ": " + why;
    ok_ = false;
    return false;
  }

  // A missing member or null reads as empty.
  const json* Member(const json& object, const char* key) {
    auto it = object.find(key);
    return it == object.end() || it->is_null() ? nullptr : &*it;
  }

  void Text(const json& o, const char* key, std::string& out, const std::string& where) {
    const json* v = Member(o, key);
    // A missing member leaves `out` as it was, so the struct's default stands.
    if (!v || !ok_) return;
    if (!v->is_string()) {
      Fail(where + "." + key, "not a text");
      return;
    }
    const auto& s = v->get_ref<const std::string&>();
    // Counted in bytes: 4096 pass, 4097 fail.
    if (s.size() > kMaxText) {
      Fail(where + "." + key, "text too long");
      return;
    }
    out = s;
  }

  void Int(const json& o, const char* key, int& out, const std::string& where) {
    const json* v = Member(o, key);
    if (!v || !ok_) return;
    if (!v->is_number_integer()) {
      Fail(where + "." + key, "not a whole number");
      return;
    }
    const auto n = v->get<int64_t>();
    // The parser stores non-negative numbers as unsigned, so the two kinds are checked apart. The
    // conversion to int64_t alone could hide an overflow: 18446744073709551615 becomes -1, which
    // would look in range.
    if (!v->is_number_unsigned() && (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max())) {
      Fail(where + "." + key, "out of range");
      return;
    }
    if (v->is_number_unsigned() && v->get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int>::max())) {
      Fail(where + "." + key, "out of range");
      return;
    }
    out = static_cast<int>(n);
  }

  void Float(const json& o, const char* key, float& out, const std::string& where) {
    const json* v = Member(o, key);
    if (!v || !ok_) return;
    // Whole numbers are accepted as well, so a rating of 5 reads as 5.0.
    if (!v->is_number()) {
      Fail(where + "." + key, "not a number");
      return;
    }
    const double d = v->get<double>();
    if (!std::isfinite(d) || std::abs(d) > 1e9) {
      Fail(where + "." + key, "out of range");
      return;
    }
    out = static_cast<float>(d);
  }

  void Bool(const json& o, const char* key, bool& out, const std::string& where) {
    const json* v = Member(o, key);
    if (!v || !ok_) return;
    if (!v->is_boolean()) {
      Fail(where + "." + key, "not true or false");
      return;
    }
    out = v->get<bool>();
  }

  // Calls `each` for every element of an array member that is an object; true when it was present.
  template <class F>
  bool Array(const json& o, const char* key, size_t cap, const std::string& where, F&& each) {
    const json* v = Member(o, key);
    if (!v || !ok_) return false;
    if (!v->is_array()) return Fail(where + "." + key, "not a list");
    // Tested before the first element is read, so an oversized list costs no work beyond the JSON
    // parsing.
    if (v->size() > cap) return Fail(where + "." + key, "too many entries");
    for (size_t i = 0; i < v->size() && ok_; ++i) {
      const json& e = (*v)[i];
      // The path grows with the nesting, so a bad id is reported as
      // results.natives[2].placements[0].id.
      const std::string at = where + "." + key + "[" + std::to_string(i) + "]";
      if (!e.is_object()) return Fail(at, "not an object");
      each(e, at);
    }
    // Says that the list was there, even if reading its last element failed; that failure shows in
    // ok().
    return true;
  }

  // Fills the fields that the three kinds of entry inherit; their own fields are read by Config.
  void App(const json& o, AppEntry& a, const std::string& at) {
    Text(o, "title", a.title, at);
    Text(o, "link", a.link, at);
    Text(o, "impression_link", a.impression_link, at);
    Text(o, "icon", a.icon, at);
    Text(o, "storeId", a.storeId, at);
    Text(o, "developer", a.developer, at);
    Text(o, "version", a.version, at);
    Float(o, "rating", a.rating, at);
    Int(o, "ratingCount", a.ratingCount, at);
    Text(o, "description", a.description, at);
  }

  void Placement(const json& o, InterstitialPlacement& p, const std::string& at) {
    Int(o, "id", p.id, at);
    Text(o, "type", p.type, at);
    Text(o, "layout", p.layout, at);
    const json* media = Member(o, "media");
    // Without media the three addresses stay empty, and the placement is still accepted.
    if (!media || !ok_) return;
    if (!media->is_object()) {
      Fail(at + ".media", "not an object");
      return;
    }
    Text(*media, "url_portrait", p.media.url_portrait, at + ".media");
    Text(*media, "url_landscape", p.media.url_landscape, at + ".media");
    Text(*media, "url_video", p.media.url_video, at + ".media");
  }

  // Returns a configuration even after a failure, so the result must not be used until ok() has
  // been checked.
  MyConfig Config(const json& o, const std::string& at) {
    MyConfig c;
    Text(o, "link_click", c.link_click, at);
    Text(o, "link_redirect", c.link_redirect, at);
    Text(o, "link_impression", c.link_impression, at);
    Array(o, "square_videos", kMaxApps, at, [&](const json& e, const std::string& w) {
      Square s;
      App(e, s, w);
      Text(e, "call_to_action", s.call_to_action, w);
      Text(e, "video_title", s.video_title, w);
      Text(e, "video_app_name", s.video_app_name, w);
      Int(e, "urgent", s.urgent, w);
      Array(e, "placements", kMaxPlacementsPerApp, w,
            [&](const json& p, const std::string& pw) { Placement(p, s.placements.emplace_back(), pw); });
      c.square_videos.push_back(std::move(s));
    });
    // A list that is present but empty gives true, a missing or null one gives false; `natives` is
    // empty in both cases.
    c.hasNatives = Array(o, "natives", kMaxApps, at, [&](const json& e, const std::string& w) {
      Native n;
      App(e, n, w);
      Array(e, "placements", kMaxPlacementsPerApp, w, [&](const json& p, const std::string& pw) {
        NativePlacement& np = n.placements.emplace_back();
        Text(p, "type", np.type, pw);
        Int(p, "id", np.id, pw);
      });
      c.natives.push_back(std::move(n));
    });
    c.hasInterstitials = Array(o, "interstitials", kMaxApps, at, [&](const json& e, const std::string& w) {
      Interstitial n;
      App(e, n, w);
      Array(e, "placements", kMaxPlacementsPerApp, w,
            [&](const json& p, const std::string& pw) { Placement(p, n.placements.emplace_back(), pw); });
      c.interstitials.push_back(std::move(n));
    });
    return c;
  }

 private:
  std::string* problem_;
  bool ok_ = true;
};

std::optional<json> ParseObject(std::string_view text, std::string* problem) {
  // The false argument turns exceptions off, so broken text comes back as a discarded value.
  json doc = json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    if (problem) *problem = "not a JSON object";
    return std::nullopt;
  }
  return doc;
}

// The keys have to match the ones Reader::App reads, or a value would silently come back as its
// default.
json AppJson(const AppEntry& a) {
  return {{"title", a.title},
          {"link", a.link},
          {"impression_link", a.impression_link},
          {"icon", a.icon},
          {"storeId", a.storeId},
          {"developer", a.developer},
          {"version", a.version},
          {"rating", a.rating},
          {"ratingCount", a.ratingCount},
          {"description", a.description}};
}

json PlacementJson(const InterstitialPlacement& p) {
  return {{"id", p.id},
          {"type", p.type},
          {"layout", p.layout},
          {"media",
           {{"url_portrait", p.media.url_portrait},
            {"url_landscape", p.media.url_landscape},
            {"url_video", p.media.url_video}}}};
}

}  // namespace

std::optional<ConfigBody> ParseConfigBody(std::string_view text, std::string* problem) {
  std::optional<json> doc = ParseObject(text, problem);
  if (!doc) return std::nullopt;
  Reader r(problem);
  ConfigBody body;
  r.Bool(*doc, "success", body.success, "reply");
  // A reply without results is accepted with an empty configuration, and a missing "success" reads
  // as false, so the caller has to look at `success` too.
  if (const json* results = r.Member(*doc, "results"); results && r.ok()) {
    if (!results->is_object()) {
      r.Fail("reply.results", "not an object");
    } else {
      body.results = r.Config(*results, "results");
    }
  }
  if (!r.ok()) return std::nullopt;
  return body;
}

std::optional<MyConfig> ParseMyConfig(std::string_view text, std::string* problem) {
  std::optional<json> doc = ParseObject(text, problem);
  if (!doc) return std::nullopt;
  Reader r(problem);
  MyConfig config = r.Config(*doc, "config");
  if (!r.ok()) return std::nullopt;
  return config;
}

std::string WriteMyConfig(const MyConfig& c) {
  // The lists start as arrays because a default json is null: an empty `natives` would be written
  // as null and read back as missing, losing hasNatives.
  json squares = json::array(), natives = json::array(), interstitials = json::array();
  for (const Square& s : c.square_videos) {
    json e = AppJson(s);
    e["call_to_action"] = s.call_to_action;
    e["video_title"] = s.video_title;
    e["video_app_name"] = s.video_app_name;
    e["urgent"] = s.urgent;
    e["placements"] = json::array();
    for (const auto& p : s.placements) e["placements"].push_back(PlacementJson(p));
    squares.push_back(std::move(e));
  }
  for (const Native& n : c.natives) {
    json e = AppJson(n);
    e["placements"] = json::array();
    for (const auto& p : n.placements) e["placements"].push_back({{"type", p.type}, {"id", p.id}});
    natives.push_back(std::move(e));
  }
  for (const Interstitial& n : c.interstitials) {
    json e = AppJson(n);
    e["placements"] = json::array();
    for (const auto& p : n.placements) e["placements"].push_back(PlacementJson(p));
    interstitials.push_back(std::move(e));
  }
  json doc = {{"link_click", c.link_click},           {"link_redirect", c.link_redirect},
              {"link_impression", c.link_impression}, {"square_videos", std::move(squares)},
              {"natives", std::move(natives)},        {"interstitials", std::move(interstitials)}};
  // Leaving the member out is what makes Array return false on reading, so the flag survives the
  // cache.
  if (!c.hasNatives) doc.erase("natives");
  if (!c.hasInterstitials) doc.erase("interstitials");
  // By default dump throws on invalid UTF-8; here such bytes are replaced by the Unicode
  // replacement character. The -1 asks for compact text.
  return doc.dump(-1, ' ', false, json::error_handler_t::replace);
}

}  // namespace Quarn
