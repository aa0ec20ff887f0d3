/*
 * Runs web requests against small servers on the loopback address and checks how they end while
 * engine frames go on. One server answers each request in full and remembers the last; the other
 * holds its connections open so that transfers pile up. A typical test starts a request, steps the
 * engine until it is done and then reads the outcome. Each server accepts on its own thread and
 * shares its state with the test through a mutex and atomics.
 */
#include "engine/web.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/coroutine.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "support/loopback_socket.h"

using namespace engine;

namespace {

// A one-thread HTTP server on loopback that answers every request with a fixed status and body.
class LocalServer {
 public:
  LocalServer(int status, std::string body) : status_(status), body_(std::move(body)) {
    const LoopbackSocket socket = ListenOnLoopback(4);
    fd_ = socket.fd;
    port_ = socket.port;
    // Started in the body because Serve uses mutex_ and last_, which are declared after thread_
    // and would not be constructed yet in the initializer list.
    thread_ = std::thread([this] { Serve(); });
  }
  // Shutting the socket down makes the blocked accept fail, which ends Serve. The join comes last
  // so that the thread is gone before the members it uses.
  ~LocalServer() {
    stop_ = true;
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
  // Handles one connection at a time: collects the request until it is complete, records it,
  // answers and closes.
  void Serve() {
    while (!stop_) {
      int c = accept(fd_, nullptr, nullptr);
      if (c < 0) return;
      std::string request;
      char buf[4096];
      size_t headerEnd = std::string::npos, length = 0;
      while (true) {
        ssize_t n = read(c, buf, sizeof buf);
        if (n <= 0) break;
        request.append(buf, n);
        // Searches everything received so far, not just the new piece, so a blank line split over
        // two reads is still found.
        if (headerEnd == std::string::npos && (headerEnd = request.find("\r\n\r\n")) != std::string::npos) {
          size_t cl = request.find("Content-Length: ");
          // 16 is the length of "Content-Length: ". The position must lie before the header end,
          // or the same words in a body would be taken for the header. Without the header the
          // length stays 0.
          if (cl != std::string::npos && cl < headerEnd) length = std::stoul(request.substr(cl + 16));
        }
        // The 4 covers the blank line's "\r\n\r\n". With the header end at 100 and a body of 13
        // bytes, the request is complete at 117.
        if (headerEnd != std::string::npos && request.size() >= headerEnd + 4 + length) break;
      }
      {
        // Recorded before the reply is sent, so a test that has seen the response finds the
        // matching request in LastRequest.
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

// A loopback server that takes every connection and holds it unanswered until released; it counts
// how many it held at once.
class HoldingServer {
 public:
  HoldingServer() {
    const LoopbackSocket socket = ListenOnLoopback(16);
    fd_ = socket.fd;
    port_ = socket.port;
    thread_ = std::thread([this] { Serve(); });
  }
  ~HoldingServer() {
    shutdown(fd_, SHUT_RDWR);
    close(fd_);
    thread_.join();
    // The thread has been joined by now, so held_ can be read without the lock.
    for (int c : held_) close(c);
  }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
  int accepted() const { return accepted_; }
  int mostAtOnce() const { return mostAtOnce_; }
  // Answers what it holds and every later connection at once.
  void Release() {
    // Holds the lock that Serve takes for each connection. A connection is therefore either in
    // held_ and answered here, or comes later and finds released_ set; none is left hanging
    // between the two.
    std::lock_guard lock(mutex_);
    released_ = true;
    for (int c : held_) Answer(c);
    held_.clear();
  }

 private:
  void Serve() {
    // Runs until the destructor shuts the socket down and accept fails.
    for (int c; (c = accept(fd_, nullptr, nullptr)) >= 0;) {
      ++accepted_;
      std::lock_guard lock(mutex_);
      if (released_) {
        Answer(c);
        continue;
      }
      held_.push_back(c);
      // Just connections still held count; those answered directly after the release never enter
      // held_ and don't raise the figure.
      mostAtOnce_ = std::max(mostAtOnce_.load(), static_cast<int>(held_.size()));
    }
  }
  static void Answer(int c) {
    const std::string reply = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok";
    (void)!write(c, reply.data(), reply.size());
    close(c);
  }
  int fd_ = -1;
  int port_ = 0;
  std::thread thread_;
  std::mutex mutex_;
  std::vector<int> held_;
  bool released_ = false;
  std::atomic<int> accepted_{0};
  std::atomic<int> mostAtOnce_{0};
};

class Fetcher : public Behaviour {
 public:
  std::string result;
  Routine Fetch(std::shared_ptr<WebRequest> request) {
    // The lambda holds its own shared pointer, so the request stays alive while the routine is
    // suspended.
    auto done = WaitUntil([request] { return request->isDone(); });
    co_await done;
    result = request->succeeded() ? request->text() : "failed: " + request->error();
  }
};

struct WebTest : ::testing::Test {
  Engine engine;
  Fetcher* fetcher = nullptr;
  void SetUp() override {
    // The callback sets fetcher, so the scene has to be registered and loaded before a test uses
    // it.
    engine.RegisterScene("T", [this](Scene& s) { fetcher = s.CreateObject("Fetcher")->AddComponent<Fetcher>(); });
    engine.LoadScene("T");
  }
  // Frames go on while the transfer runs; the frame loop never waits for it.
  void FramesUntilDone(const std::shared_ptr<WebRequest>& r) {
    FramesUntil([&] { return r->isDone(); });
  }
  // Steps frames until the condition holds or the limit is used up, without reporting which, so
  // callers check the outcome themselves. The 1 ms sleep gives the transfer real time: 2000 rounds
  // last at least 2 seconds.
  template <typename Condition>
  void FramesUntil(Condition done, int most = 2000) {
    for (int i = 0; i < most && !done(); ++i) {
      engine.Step(0.025);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // One more frame after the condition holds lets a routine that waits on it resume and store
    // its result.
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
  EXPECT_EQ(server.LastRequest().rfind("GET /config.json HTTP/1.1", 0), 0u);
}

TEST_F(WebTest, AFormPostSendsItsFieldsInOrderEncoded) {
  LocalServer server(200, "thanks");
  // "b" is sent before "a" to show that the order given is kept, not sorted. The space becomes %20
  // and the & becomes %26, so the latter can't be read as a field separator.
  auto request = WebRequest::Post(server.Url("/track"), {{"b", "2"}, {"a", "x y&z"}});
  FramesUntilDone(request);
  EXPECT_TRUE(request->succeeded());
  const std::string sent = server.LastRequest();
  EXPECT_EQ(sent.rfind("POST /track", 0), 0u);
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
    // Done right after Get, with no frame stepped, so the refusal doesn't depend on a transfer.
    EXPECT_TRUE(request->isDone());
    EXPECT_EQ(request->error(), "Unsupported address");
    EXPECT_TRUE(log.Contains(std::string("Web request refused, not an http or https address: ") + url));
  }
}

TEST_F(WebTest, AnUnreachableServerEndsWithAnError) {
  int port = 0;
  {
    LocalServer gone(200, "");
    port = std::stoi(gone.Url("").substr(17));
  }
  auto request = WebRequest::Get("http://127.0.0.1:" + std::to_string(port) + "/");
  FramesUntilDone(request);
  EXPECT_TRUE(request->isDone());
  EXPECT_FALSE(request->succeeded());
  EXPECT_FALSE(request->error().empty());
}

TEST_F(WebTest, AtMostFourTransfersRunAtOnceAndTheRestWaitTheirTurn) {
  HoldingServer server;
  std::vector<std::shared_ptr<WebRequest>> requests;
  for (int i = 0; i < 6; ++i) requests.push_back(WebRequest::Get(server.Url()));
  FramesUntil([&] { return server.accepted() >= 4; });
  // Expected to run through all 50 rounds, since the condition would mean that the limit had been
  // broken.
  FramesUntil([&] { return server.accepted() > 4; }, 50);  // time enough for a fifth to come in
  EXPECT_EQ(server.accepted(), 4);
  // Waiting requests count as active too: four running and two in the queue.
  EXPECT_EQ(Web::activeCount(), 6u);
  requests[5]->Abort();  // one that waits
  EXPECT_EQ(requests[5]->error(), "Aborted");
  server.Release();
  // The first four finish with the release; the fifth gets its turn once one of them has ended.
  for (int i = 0; i < 5; ++i) {
    FramesUntilDone(requests[i]);
    EXPECT_TRUE(requests[i]->succeeded()) << i << ": " << requests[i]->error();
    EXPECT_EQ(requests[i]->text(), "ok");
  }
  EXPECT_EQ(server.mostAtOnce(), 4);
  EXPECT_EQ(server.accepted(), 5) << "the aborted request never went out";
  EXPECT_EQ(Web::activeCount(), 0u);
}

// A name server that does not answer: the lookup is held until the test lets it fail. Were a frame
// to wait on it, the frames below could not run and the hold would end by its own time limit.
TEST_F(WebTest, ALookupThatDoesNotAnswerHoldsNoFrame) {
  std::mutex mutex;
  std::condition_variable changed;
  std::vector<std::string> looked;
  bool release = false, gaveUp = false;
  // Runs for each lookup and blocks there until the test sets release or 20 seconds pass.
  // Returning false makes the lookup fail, so the made-up name is not resolved.
  Web::WatchLookups([&](const std::string& host) {
    std::unique_lock lock(mutex);
    looked.push_back(host);
    changed.notify_all();
    // The wait gives up the mutex while it blocks, so the test can still lock it to look at the
    // list and to set release.
    gaveUp = !changed.wait_for(lock, std::chrono::seconds(20), [&] { return release; });
    return false;
  });
  auto request = WebRequest::Get("http://slow.name.invalid/probe");
  auto entered = [&] {
    std::lock_guard lock(mutex);
    return !looked.empty();
  };
  FramesUntil(entered);
  ASSERT_TRUE(entered());
  // 40 frames of 0.025 s make one second of engine time, all while the lookup is still held.
  for (int i = 0; i < 40; ++i) engine.Step(0.025);
  EXPECT_FALSE(request->isDone());
  {
    std::lock_guard lock(mutex);
    release = true;
  }
  changed.notify_all();
  FramesUntilDone(request);
  // The hook refers to locals of this test, so it is removed before they go out of scope, and
  // after the request has ended.
  Web::WatchLookups(nullptr);
  EXPECT_FALSE(gaveUp) << "a frame waited on the lookup";
  EXPECT_EQ(looked, std::vector<std::string>{"slow.name.invalid"});
  EXPECT_EQ(request->error(), "Couldn't resolve host name");
}
