/*
 * Runs web requests against a small HTTP server on loopback and checks what a routine or a polling
 * caller sees at the end. A test starts a LocalServer, builds a request from its Url and steps the
 * engine until the request is done. The server keeps the last request it read, so a test can also
 * check what was sent. It answers on its own thread, which is why that text is kept under a mutex.
 */
#include "engine/web.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>

#include "engine/coroutine.h"
#include "engine/engine.h"
#include "engine/log.h"

using namespace engine;

namespace {

// A one-thread HTTP server on loopback that answers every request with a fixed status and body.
class LocalServer {
 public:
  LocalServer(int status, std::string body) : status_(status), body_(std::move(body)) {
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The port in addr is still 0, so the system picks a free one; getsockname reads it back for
    // Url.
    bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    listen(fd_, 4);
    socklen_t len = sizeof addr;
    getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    // Started in the body, when every member is built, because Serve uses the mutex and last_,
    // which are declared after thread_.
    thread_ = std::thread([this] { Serve(); });
  }
  ~LocalServer() {
    stop_ = true;
    // On Linux this wakes a thread blocked in accept, which then returns an error and ends Serve.
    // Without it the join below could wait forever.
    shutdown(fd_, SHUT_RDWR);
    close(fd_);
    thread_.join();
  }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  std::string LastRequest() {
    std::lock_guard<std::mutex> lock(mutex_);
    return last_;
  }

 private:
  void Serve() {
    while (!stop_) {
      int c = accept(fd_, nullptr, nullptr);
      if (c < 0) return;
      std::string request;
      char buf[4096];
      size_t headerEnd = std::string::npos, length = 0;
      // One read may bring only part of a request, so reading goes on until the blank line and the
      // announced body are both there. Without a Content-Length, length stays 0 and the request is
      // complete at the end of its header.
      while (true) {
        ssize_t n = read(c, buf, sizeof buf);
        if (n <= 0) break;
        request.append(buf, n);
        if (headerEnd == std::string::npos && (headerEnd = request.find("\r\n\r\n")) != std::string::npos) {
          size_t cl = request.find("Content-Length: ");
          // The field name with its colon and space is 16 characters long. A match after the blank
          // line would be body text and is not used.
          if (cl != std::string::npos && cl < headerEnd) length = std::stoul(request.substr(cl + 16));
        }
        // The blank-line mark itself takes 4 bytes: with headerEnd at 100 and a 15-byte body, the
        // request is whole at 119 bytes.
        if (headerEnd != std::string::npos && request.size() >= headerEnd + 4 + length) break;
      }
      {
        // Stored before the reply goes out, so a client that has its answer finds the request that
        // caused it in LastRequest.
        std::lock_guard<std::mutex> lock(mutex_);
        last_ = request;
      }
      std::string reply = "HTTP/1.1 " + std::to_string(status_) +
                          " X\r\nContent-Length: " + std::to_string(body_.size()) + "\r\nConnection: close\r\n\r\n" +
                          body_;
      (void)!write(c, reply.data(), reply.size());
      close(c);
    }
  }
  int status_;
  std::string body_;
  int fd_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::thread thread_;
  std::mutex mutex_;
  std::string last_;
};

class Fetcher : public Behaviour {
 public:
  std::string result;
  Routine Fetch(std::shared_ptr<WebRequest> request) {
    // The lambda holds its own shared_ptr, which keeps the request alive for as long as the wait
    // may ask it.
    auto done = WaitUntil([request] { return request->isDone(); });
    co_await done;
    result = request->succeeded() ? request->text() : "failed: " + request->error();
  }
};

struct WebTest : ::testing::Test {
  Engine engine;
  Fetcher* fetcher = nullptr;
  void SetUp() override {
    engine.RegisterScene("T", [this](Scene& s) { fetcher = s.CreateObject("Fetcher")->AddComponent<Fetcher>(); });
    engine.LoadScene("T");
  }
  // Frames go on while the transfer runs; the frame loop never waits for it.
  void FramesUntilDone(const std::shared_ptr<WebRequest>& r) {
    // The limit of 2000 rounds, each with a sleep of at least 1 ms, keeps a stuck transfer from
    // hanging the test.
    for (int i = 0; i < 2000 && !r->isDone(); ++i) {
      engine.Step(0.025);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // One more step after the transfer, so that a routine polling isDone can resume and store its
    // result.
    engine.Step(0.025);
  }
};

}  // namespace

TEST_F(WebTest, ARoutineAwaitsAGetAndReadsTheText) {
  LocalServer server(200, "{\"ok\":true}");
  auto request = WebRequest::Get(server.Url("/config.json"));
  fetcher->StartCoroutine(fetcher->Fetch(request));
  EXPECT_FALSE(request->isDone()) << "asynchronous";
  FramesUntilDone(request);
  EXPECT_EQ(request->responseCode(), 200);
  EXPECT_EQ(fetcher->result, "{\"ok\":true}");
  // Searching backwards from position 0 can match only at the start, so this is a starts-with
  // check.
  EXPECT_EQ(server.LastRequest().rfind("GET /config.json HTTP/1.1", 0), 0u);
}

TEST_F(WebTest, AFormPostSendsItsFieldsInOrderEncoded) {
  LocalServer server(200, "thanks");
  auto request = WebRequest::Post(server.Url("/track"), {{"b", "2"}, {"a", "x y&z"}});
  FramesUntilDone(request);
  EXPECT_TRUE(request->succeeded());
  const std::string sent = server.LastRequest();
  EXPECT_EQ(sent.rfind("POST /track", 0), 0u);
  // Skipping the 4 characters of the blank line leaves the body. The fields keep the given order,
  // b before a, and the & inside the value becomes %26, so it cannot be read as a field separator.
  EXPECT_EQ(sent.substr(sent.find("\r\n\r\n") + 4), "b=2&a=x%20y%26z");
}

TEST_F(WebTest, AnErrorStatusIsDoneButNotASuccess) {
  LocalServer server(404, "missing");
  auto request = WebRequest::Get(server.Url("/nope"));
  FramesUntilDone(request);
  EXPECT_TRUE(request->isDone());
  EXPECT_FALSE(request->succeeded());
  EXPECT_EQ(request->responseCode(), 404);
}

TEST_F(WebTest, OnlyWebAddressesAreFetched) {
  LogCapture log;
  for (const char* url : {"file:///etc/passwd", "ftp://example.com/x", "gopher://h/"}) {
    auto request = WebRequest::Get(url);
    // No engine step has run, so the refusal is already complete when Get returns.
    EXPECT_TRUE(request->isDone());
    EXPECT_EQ(request->error(), "Unsupported address");
    EXPECT_TRUE(log.Contains(std::string("Web request refused, not an http or https address: ") + url));
  }
}

TEST_F(WebTest, AnUnreachableServerEndsWithAnError) {
  int port = 0;
  {
    // The server closes its socket at the end of this block, which leaves a port number where it
    // no longer listens.
    LocalServer gone(200, "");
    // Scheme, loopback address and colon take 7 + 9 + 1 = 17 characters, and the port follows
    // them.
    port = std::stoi(gone.Url("").substr(17));
  }
  auto request = WebRequest::Get("http://127.0.0.1:" + std::to_string(port) + "/");
  FramesUntilDone(request);
  EXPECT_TRUE(request->isDone());
  EXPECT_FALSE(request->succeeded());
  EXPECT_FALSE(request->error().empty());
}
