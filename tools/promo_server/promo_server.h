#pragma once
// A local promotion server on loopback for tests and the demonstration: it serves a placement
// configuration, icons, pictures and a video, records the reports it receives, and can be told to
// fail, stall or send hostile replies.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace httplib {
class Server;
}

namespace promo {

struct Recorded {
  std::string method;
  std::string path;
  std::vector<std::pair<std::string, std::string>> params;  // form fields or query, in order

  std::string Param(const std::string& key) const;
  bool HasParam(const std::string& key) const;
};

class PromoServer {
 public:
  enum class Mode {
    Normal,
    Fail,   // 500 for everything
    Stall,  // holds every request until stopped or released
  };

  PromoServer();
  ~PromoServer();
  PromoServer(const PromoServer&) = delete;
  PromoServer& operator=(const PromoServer&) = delete;

  // Listens on 127.0.0.1 on a free port (or `port`); false when it cannot.
  bool Start(int port = 0);
  void Stop();
  int port() const { return port_; }
  std::string Origin() const;
  // The API root the kit is given, ending in "/api/v2".
  std::string Base() const { return Origin() + "/api/v2"; }
  std::string MediaURL(const std::string& name) const { return Base() + "/media/" + name; }

  void SetMode(Mode mode);
  // The reply to the configuration request (the whole body).
  void SetConfigReply(std::string body);
  // The reply to impression and click reports.
  void SetReportReply(std::string body);
  // A file under /api/v2/media/.
  void SetMedia(const std::string& name, std::string bytes, std::string contentType);
  // The next `count` requests to this path answer 500.
  void FailNext(const std::string& path, int count);

  std::vector<Recorded> Requests() const;
  std::vector<Recorded> RequestsTo(const std::string& path) const;
  size_t CountTo(const std::string& path) const { return RequestsTo(path).size(); }

  // What the demonstration's full-screen spot "more_games_fullscreen" shows.
  enum class DemoFullscreen { Video, Picture };
  // A configuration with the standard demonstration apps, their media at this server.
  std::string DemoConfig(DemoFullscreen fullscreen = DemoFullscreen::Video) const;
  // The demonstration configuration with every media address ending in "../../x": a kit must keep
  // all it downloads inside its own folder.
  std::string TraversalConfig() const;
  // Makes and serves the demonstration media (icons, pictures, the video).
  void ServeDemoMedia();

 private:
  bool Failing(const std::string& path);
  void Record(Recorded r);
  void HoldIfStalled();

  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
  int port_ = 0;
  mutable std::mutex mutex_;
  std::condition_variable released_;
  Mode mode_ = Mode::Normal;
  bool stopping_ = false;
  std::string configReply_;
  std::string reportReply_ = "{\"success\":true}";
  std::map<std::string, std::pair<std::string, std::string>> media_;
  std::map<std::string, int> failNext_;
  std::vector<Recorded> requests_;
};

}  // namespace promo
