#pragma once
// Asynchronous web requests. A thread of the client's own runs the transfers (libcurl's multi
// interface), at most four at once, the rest waiting their turn; the frame loop only collects what
// has ended, so no name lookup, connection or transfer ever holds a frame. A transfer looks its name
// up on one thread of libcurl's, which that transfer's end waits for, so at most four of those run
// too. Only http and https addresses are fetched.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class WebRequest {
 public:
  using Form = std::vector<std::pair<std::string, std::string>>;

  static std::shared_ptr<WebRequest> Get(std::string url);
  // A form POST; the fields are sent in the order given.
  static std::shared_ptr<WebRequest> Post(std::string url, Form form);
  ~WebRequest() = default;
  WebRequest(const WebRequest&) = delete;
  WebRequest& operator=(const WebRequest&) = delete;

  bool isDone() const { return done_; }
  // Done with an HTTP answer in the 200s.
  bool succeeded() const { return done_ && error_.empty() && responseCode_ >= 200 && responseCode_ < 300; }
  long responseCode() const { return responseCode_; }
  const std::string& text() const { return body_; }
  const std::string& error() const { return error_; }
  const std::string& url() const { return url_; }
  // Stops the transfer; the request ends with the error "Aborted".
  void Abort();

  static constexpr size_t kMaxBodyBytes = 32u << 20;

 private:
  friend class Web;
  explicit WebRequest(std::string url) : url_(std::move(url)) {}
  void Finish(long code, std::string error);

  std::string url_;
  std::string postFields_;
  std::string body_;
  std::string error_;
  long responseCode_ = 0;
  bool done_ = false;
  bool post_ = false;
};

class Web {
 public:
  static constexpr size_t kMaxTransfers = 4;

  // Completes the requests whose transfers have ended; the engine calls it once a frame. It never waits.
  static void Poll();
  // Whether the device has a network connection other than loopback.
  static bool InternetReachable();
  // Requests started and not yet completed, waiting ones included.
  static size_t activeCount();
  // Every host name the client is about to look up (an address in digits included) is shown to
  // `watcher` first, on the client's thread; false fails that lookup. An empty function removes it.
  static void WatchLookups(std::function<bool(const std::string& host)> watcher);

 private:
  friend class WebRequest;
  static void Start(const std::shared_ptr<WebRequest>& request);
  static void Remove(WebRequest& request);
};

}  // namespace engine
