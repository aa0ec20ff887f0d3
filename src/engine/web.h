#pragma once
// Asynchronous web requests on libcurl's multi interface, polled from the frame loop, so a request
// never blocks a frame. Only http and https addresses are fetched.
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
  ~WebRequest();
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
  void* easy_ = nullptr;
};

class Web {
 public:
  // Moves every transfer on and completes those that ended; the engine calls it once a frame.
  static void Poll();
  // Whether the device has a network connection other than loopback.
  static bool InternetReachable();
  static size_t activeCount();

 private:
  friend class WebRequest;
  static void Start(const std::shared_ptr<WebRequest>& request);
  static void Remove(WebRequest& request);
};

}  // namespace engine
