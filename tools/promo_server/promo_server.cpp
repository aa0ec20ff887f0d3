#include "promo_server.h"

#include <httplib.h>

#include <chrono>
#include <nlohmann/json.hpp>

#include "media_maker.h"

namespace promo {

std::string Recorded::Param(const std::string& key) const {
  for (const auto& [k, v] : params)
    if (k == key) return v;
  // A missing field and an empty one look the same here; HasParam tells them apart. With repeated
  // names the first one sent wins.
  return "";
}

bool Recorded::HasParam(const std::string& key) const {
  for (const auto& [k, v] : params)
    if (k == key) return true;
  return false;
}

namespace {

// Form fields (a POST body) or query fields (a GET), in the order they were sent; the parsed
// parameters of the request are sorted, which would hide the order the kit must keep.
std::vector<std::pair<std::string, std::string>> FieldsInOrder(const httplib::Request& req) {
  std::string text = req.body;
  // A GET carries its fields in the address, so they are cut from the raw target after the '?'.
  // Without a '?' there are none.
  if (req.method == "GET") {
    const auto q = req.target.find('?');
    text = q == std::string::npos ? "" : req.target.substr(q + 1);
  }
  std::vector<std::pair<std::string, std::string>> out;
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find('&', at);
    if (end == std::string::npos) end = text.size();
    // The text is split before it is decoded, so an escaped '&' or '=' stays inside its value.
    // "a=1&b&=x" gives a with "1" and b with an empty value; the field without a name is dropped.
    const std::string field = text.substr(at, end - at);
    const auto eq = field.find('=');
    const std::string key = field.substr(0, eq);
    const std::string value = eq == std::string::npos ? "" : field.substr(eq + 1);
    if (!key.empty())
      out.emplace_back(httplib::detail::decode_url(key, true), httplib::detail::decode_url(value, true));
    at = end + 1;
  }
  return out;
}

}  // namespace

PromoServer::PromoServer() : server_(std::make_unique<httplib::Server>()) {}

// Defined here and not in the header, where httplib::Server is only declared: unique_ptr needs the
// complete type to delete it.
PromoServer::~PromoServer() { Stop(); }

std::string PromoServer::Origin() const { return "http://127.0.0.1:" + std::to_string(port_); }

void PromoServer::SetMode(Mode mode) {
  std::lock_guard lock(mutex_);
  mode_ = mode;
  // Wakes the held handlers so that they look at the mode again; they go on unless it is still
  // Stall.
  released_.notify_all();
}

void PromoServer::SetConfigReply(std::string body) {
  std::lock_guard lock(mutex_);
  configReply_ = std::move(body);
}

void PromoServer::SetReportReply(std::string body) {
  std::lock_guard lock(mutex_);
  reportReply_ = std::move(body);
}

void PromoServer::SetMedia(const std::string& name, std::string bytes, std::string contentType) {
  std::lock_guard lock(mutex_);
  media_[name] = {std::move(bytes), std::move(contentType)};
}

void PromoServer::FailNext(const std::string& path, int count) {
  std::lock_guard lock(mutex_);
  // Replaces an earlier count instead of adding to it; 0 cancels the failures still due. The path
  // must match exactly, without a query.
  failNext_[path] = count;
}

std::vector<Recorded> PromoServer::Requests() const {
  // Returns a copy made under the lock, so the caller can walk through it while handlers add new
  // requests.
  std::lock_guard lock(mutex_);
  return requests_;
}

std::vector<Recorded> PromoServer::RequestsTo(const std::string& path) const {
  std::vector<Recorded> out;
  // Requests returns a copy, so moving entries out of it leaves the server's own record whole.
  for (Recorded& r : Requests())
    if (r.path == path) out.push_back(std::move(r));
  return out;
}

// Answers whether to fail and also uses up one of the failures set by FailNext, unless the mode is
// Fail, which leaves the counts alone. It takes the mutex itself, so a handler must call it before
// locking.
bool PromoServer::Failing(const std::string& path) {
  std::lock_guard lock(mutex_);
  if (mode_ == Mode::Fail) return true;
  auto it = failNext_.find(path);
  if (it == failNext_.end() || it->second <= 0) return false;
  --it->second;
  return true;
}

void PromoServer::Record(Recorded r) {
  std::lock_guard lock(mutex_);
  requests_.push_back(std::move(r));
}

void PromoServer::HoldIfStalled() {
  // The wait gives up the mutex while it sleeps; otherwise SetMode and Stop could never get in to
  // end the stall. In the other modes the condition already holds and the call returns at once.
  std::unique_lock lock(mutex_);
  // Bounded, so a forgotten stall never keeps a test alive.
  released_.wait_for(lock, std::chrono::seconds(60), [this] { return stopping_ || mode_ != Mode::Stall; });
}

bool PromoServer::Start(int port) {
  httplib::Server& s = *server_;
  auto record = [this](const httplib::Request& req) {
    Recorded r;
    r.method = req.method;
    r.path = req.path;
    r.params = FieldsInOrder(req);
    Record(std::move(r));
  };
  // Short, so Stop never waits long on a client that went away mid-request.
  s.set_read_timeout(1, 0);
  s.set_write_timeout(1, 0);
  // One request per connection, and a connection whose request never comes is dropped after 1 s:
  // Stop waits for every open connection.
  s.set_keep_alive_max_count(1);
  s.set_keep_alive_timeout(1);
  s.Post("/api/v2/campaigns/placements", [this, record](const httplib::Request& req, httplib::Response& res) {
    // Recorded before the hold, so a test can see that a request has arrived while its reply is
    // still held back.
    record(req);
    HoldIfStalled();
    if (Failing(req.path)) {
      res.status = 500;
      res.set_content("{\"success\":false}", "application/json");
      return;
    }
    std::lock_guard lock(mutex_);
    res.set_content(configReply_, "application/json");
  });
  // Impression and click reports share this handler; the recorded path tells them apart.
  auto report = [this, record](const httplib::Request& req, httplib::Response& res) {
    record(req);
    HoldIfStalled();
    if (Failing(req.path)) {
      res.status = 500;
      res.set_content("{\"success\":false}", "application/json");
      return;
    }
    std::lock_guard lock(mutex_);
    res.set_content(reportReply_, "application/json");
  };
  s.Post("/api/v2/track/impression", report);
  s.Post("/api/v2/track/click", report);
  s.Get("/api/v2/app/(.*)", [this, record](const httplib::Request& req, httplib::Response& res) {
    record(req);
    res.set_content(Failing(req.path) ? "" : "ok", "text/plain");
    if (Failing(req.path)) res.status = 500;
  });
  auto loop = [record](const httplib::Request& req, httplib::Response& res) {
    record(req);
    // Redirects to itself without end, so the client's own limit has to stop it, and each hop is
    // recorded. The route takes GET as well as POST because many clients follow such a redirect
    // with a GET.
    res.set_redirect("/api/v2/loop");
  };
  s.Get("/api/v2/loop", loop);
  s.Post("/api/v2/loop", loop);
  auto huge = [record](const httplib::Request& req, httplib::Response& res) {
    record(req);
    // Past the web layer's cap, sent piece by piece.
    res.set_content_provider(40u << 20, "image/png", [](size_t offset, size_t length, httplib::DataSink& sink) {
      // The library calls this again until the announced length is sent. 40 MiB in pieces of 64
      // KiB makes 640 calls, and the whole body is never in memory at once.
      static const std::string chunk(64 * 1024, 'x');
      sink.write(chunk.data(), std::min(length, chunk.size()));
      (void)offset;
      return true;
    });
  };
  s.Get("/api/v2/huge", huge);
  s.Post("/api/v2/huge", huge);
  s.Get("/api/v2/media/(.*)", [this, record](const httplib::Request& req, httplib::Response& res) {
    record(req);
    HoldIfStalled();
    if (Failing(req.path)) {
      res.status = 500;
      return;
    }
    std::lock_guard lock(mutex_);
    // The part of the path after "media/" is the key given to SetMedia; a name that was not set
    // answers 404.
    auto it = media_.find(req.matches[1]);
    if (it == media_.end()) {
      res.status = 404;
      return;
    }
    res.set_content(it->second.first, it->second.second);
  });
  // Where a client that resolves "../" lands with the addresses of TraversalConfig: real bytes, so
  // the kit has something to write.
  s.Get(R"(/(.*/)?x)", [record](const httplib::Request& req, httplib::Response& res) {
    record(req);
    res.set_content(MakePng(16, 16, 0xff0000), "image/png");
  });
  // The bind happens on the caller's thread, so a port already in use is reported by the return
  // value. A given port is kept as it is; otherwise the system picks a free one.
  port_ = port > 0 ? (s.bind_to_port("127.0.0.1", port) ? port : -1) : s.bind_to_any_port("127.0.0.1");
  if (port_ <= 0) return false;
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  // Waits up to a second (500 times 2 ms) for the loop to run, so that a Stop straight after Start
  // finds a running server to end.
  for (int i = 0; i < 500 && !server_->is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  return true;
}

void PromoServer::Stop() {
  {
    // Held handlers must be released before the join, which waits for them; otherwise a stall
    // could delay it by up to 60 s. The lock ends with this block because those handlers need the
    // mutex to finish.
    std::lock_guard lock(mutex_);
    stopping_ = true;
    released_.notify_all();
  }
  if (server_) server_->stop();
  // A thread already joined is skipped, so the destructor can follow an explicit Stop.
  if (thread_.joinable()) thread_.join();
}

std::string PromoServer::DemoConfig(DemoFullscreen fullscreen) const {
  const bool pictureSpot = fullscreen == DemoFullscreen::Picture;
  using nlohmann::json;
  auto app = [this](const std::string& id, const std::string& title) {
    return json{{"title", title},
                {"link", Base() + "/app/" + id + "/click"},
                {"impression_link", Base() + "/app/" + id + "/impression"},
                {"icon", MediaURL(id + "_icon.png")},
                {"storeId", "com.example." + id},
                {"developer", "Example Studio"},
                {"version", "1.2"},
                {"rating", 4.5},
                {"ratingCount", 1200},
                {"description", title + ", another game of the studio"}};
  };
  // The two full-screen apps swap their placement types: in the Video variant Tank Rush fills
  // "more_games_fullscreen" and Forge Masters "between_levels", in the Picture variant the other
  // way round.
  json video = app("tankrush", "Tank Rush");
  video["placements"] = json::array({json{{"id", 101},
                                          {"type", pictureSpot ? "between_levels" : "more_games_fullscreen"},
                                          {"layout", "fullscreen"},
                                          {"media", {{"url_video", MediaURL("tankrush.mp4")}}}}});
  json picture = app("forge", "Forge Masters");
  picture["placements"] = json::array(
      {json{{"id", 102},
            {"type", pictureSpot ? "more_games_fullscreen" : "between_levels"},
            {"layout", "FullScreen"},
            {"media",
             {{"url_portrait", MediaURL("forge_portrait.png")}, {"url_landscape", MediaURL("forge_landscape.png")}}}}});
  json natives = json::array();
  // The native placements are numbered in list order: 201, 202 and 203.
  int id = 201;
  for (const auto& [key, title] : std::vector<std::pair<std::string, std::string>>{
           {"tankrush", "Tank Rush"}, {"forge", "Forge Masters"}, {"rivets", "Rivet City"}}) {
    json n = app(key, title);
    n["placements"] = json::array({json{{"type", "more_games"}, {"id", id++}}});
    natives.push_back(n);
  }
  json config = {{"link_click", Base() + "/track/click"},
                 {"link_redirect", Base() + "/redirect"},
                 {"link_impression", Base() + "/track/impression"},
                 {"square_videos", json::array()},
                 {"natives", natives},
                 {"interstitials", json::array({video, picture})}};
  return json{{"success", true}, {"results", config}}.dump();
}

std::string PromoServer::TraversalConfig() const {
  nlohmann::json config = nlohmann::json::parse(DemoConfig());
  // Gives ".../api/v2/media/../../x". A client that resolves the dots asks for /api/x, which the
  // last route in Start answers with a picture; sent unresolved, the address matches the media
  // route and finds no such name.
  const std::string climb = MediaURL("../../x");
  for (const char* list : {"natives", "interstitials"})
    for (auto& app : config["results"][list]) {
      app["icon"] = climb;
      // Native placements have no "media" entry, so for those apps only the icon address changes.
      for (auto& placement : app["placements"])
        if (placement.contains("media"))
          for (auto& [key, value] : placement["media"].items()) value = climb;
    }
  return config.dump();
}

void PromoServer::ServeDemoMedia() {
  // The keys and file names here must match those in DemoConfig, which builds its addresses from
  // the same names.
  const std::vector<std::pair<std::string, uint32_t>> icons = {
      {"tankrush", 0xd04a2a}, {"forge", 0x3a7bd5}, {"rivets", 0x48a860}};
  for (const auto& [key, colour] : icons) SetMedia(key + "_icon.png", MakePng(128, 128, colour), "image/png");
  SetMedia("forge_portrait.png", MakePng(300, 400, 0x3a7bd5), "image/png");
  SetMedia("forge_landscape.png", MakePng(400, 300, 0x7b3ad5), "image/png");
  VideoSpec spec;
  // 48 frames at the default 24 per second make a video of two seconds.
  spec.frames = 48;
  SetMedia("tankrush.mp4", MakeVideo(spec), "video/mp4");
}

}  // namespace promo
