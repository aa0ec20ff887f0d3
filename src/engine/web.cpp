/*
 * Runs web requests on one background thread around a libcurl multi handle, while the frame
 * starts, aborts and completes them. Start copies a request into a Transfer and queues it; the
 * thread performs it and puts it on the finished list; Poll moves the outcome into the WebRequest.
 * Results therefore appear only when Poll is called, and the thread works on Transfers without
 * touching the requests. One mutex guards the lists and the stop flag that both sides use; the
 * lookup watcher has its own.
 */
#include "engine/web.h"

#include <curl/curl.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <algorithm>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/log.h"

namespace engine {

namespace {

using LookupWatcher = std::function<bool(const std::string& host)>;

// One request as the client's thread sees it. The frame hands it over at the start and reads it
// back only once the thread has put it on the finished list.
struct Transfer {
  std::string url;
  std::string postFields;
  bool post = false;
  std::string body;
  long code = 0;
  std::string error;
  // Set by Begin and null again after Drop, so null means libcurl holds nothing for this transfer.
  CURL* easy = nullptr;
};

std::mutex& WatcherMutex() {
  static std::mutex mutex;
  return mutex;
}

std::shared_ptr<const LookupWatcher>& WatcherSlot() {
  static std::shared_ptr<const LookupWatcher> watcher;
  return watcher;
}

// Hands out a shared copy so that the lock is not held while the watcher runs, and a watcher
// replaced during its call lives until that call returns.
std::shared_ptr<const LookupWatcher> CurrentWatcher() {
  std::lock_guard lock(WatcherMutex());
  return WatcherSlot();
}

std::string HostOf(const char* url) {
  std::string host;
  // An address that cannot be parsed yields an empty host. Both cleanup calls below accept null,
  // so the failure paths share them.
  CURLU* parsed = curl_url();
  char* part = nullptr;
  if (parsed && curl_url_set(parsed, CURLUPART_URL, url, 0) == CURLUE_OK &&
      curl_url_get(parsed, CURLUPART_HOST, &part, 0) == CURLUE_OK)
    host = part;
  curl_free(part);
  curl_url_cleanup(parsed);
  return host;
}

// libcurl asks before each lookup; the address being fetched at that moment (after a redirect, the
// new one) names the host.
int BeforeLookup(void*, void*, void* user) {
  const std::shared_ptr<const LookupWatcher> watcher = CurrentWatcher();
  if (!watcher || !*watcher) return 0;
  auto* transfer = static_cast<Transfer*>(user);
  char* current = nullptr;
  curl_easy_getinfo(transfer->easy, CURLINFO_EFFECTIVE_URL, &current);
  // A non-zero result makes libcurl fail the transfer, so a watcher that returns false stops the
  // lookup.
  return (*watcher)(HostOf(current ? current : transfer->url.c_str())) ? 0 : 1;
}

size_t Collect(char* data, size_t size, size_t count, void* user) {
  auto* body = static_cast<std::string*>(user);
  const size_t n = size * count;
  // A body past the limit aborts the transfer rather than filling memory.
  if (body->size() + n > WebRequest::kMaxBodyBytes) return 0;
  body->append(data, n);
  return n;
}

std::string Encode(CURL* easy, const std::string& s) {
  char* escaped = curl_easy_escape(easy, s.c_str(), static_cast<int>(s.size()));
  std::string out = escaped ? escaped : "";
  curl_free(escaped);
  return out;
}

bool IsWebAddress(const std::string& url) { return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0; }

// The transfers and the thread that runs them. Made with the first request: starting the web library
// costs a megabyte or two of memory, and many runs never ask the web for anything.
class Client {
 public:
  Client() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
    // Started in the constructor's body, when the mutex and lists declared after worker_ already
    // exist. Without a multi handle there is no thread, and Web::Start fails the request instead
    // of queueing it.
    if (multi_) worker_ = std::thread([this] { Run(); });
  }
  ~Client() {
    {
      std::lock_guard lock(mutex_);
      stop_ = true;
    }
    // The flag is set first, then the wakeup ends a poll that could last a second. The multi
    // handle may be freed only after the join, because the thread uses it until Run returns.
    if (multi_) curl_multi_wakeup(multi_);
    if (worker_.joinable()) worker_.join();
    if (multi_) curl_multi_cleanup(multi_);
    curl_global_cleanup();
  }
  Client(const Client&) = delete;
  Client& operator=(const Client&) = delete;

  bool started() const { return multi_ != nullptr; }

  void Submit(const std::shared_ptr<WebRequest>& request, std::shared_ptr<Transfer> transfer) {
    // This entry keeps the request alive until it ends or is cancelled, even if the caller lets go
    // of it. The list belongs to the frame and so needs no lock.
    pending_.push_back({request, transfer});
    {
      std::lock_guard lock(mutex_);
      waiting_.push_back(std::move(transfer));
    }
    curl_multi_wakeup(multi_);
  }

  void Cancel(const WebRequest& request) {
    auto it =
        std::find_if(pending_.begin(), pending_.end(), [&](const Pending& p) { return p.request.get() == &request; });
    if (it == pending_.end()) return;
    std::shared_ptr<Transfer> transfer = std::move(it->transfer);
    pending_.erase(it);
    {
      std::lock_guard lock(mutex_);
      // A transfer the thread has not taken yet is simply forgotten. Otherwise the thread must
      // release its handle, so it goes on the cancelled list; if it has already finished,
      // TakeFinished skips it for want of a pending entry.
      if (std::erase(waiting_, transfer) > 0) return;
      cancelled_.push_back(std::move(transfer));
    }
    curl_multi_wakeup(multi_);
  }

  // On the frame: the requests whose transfers have ended, each with its transfer.
  std::vector<std::pair<std::shared_ptr<WebRequest>, std::shared_ptr<Transfer>>> TakeFinished() {
    std::vector<std::shared_ptr<Transfer>> finished;
    {
      std::lock_guard lock(mutex_);
      finished.swap(finished_);
    }
    std::vector<std::pair<std::shared_ptr<WebRequest>, std::shared_ptr<Transfer>>> ended;
    for (std::shared_ptr<Transfer>& t : finished) {
      auto it = std::find_if(pending_.begin(), pending_.end(), [&](const Pending& p) { return p.transfer == t; });
      if (it == pending_.end()) continue;  // aborted meanwhile
      ended.emplace_back(std::move(it->request), std::move(t));
      pending_.erase(it);
    }
    return ended;
  }

  size_t pendingCount() const { return pending_.size(); }

 private:
  struct Pending {
    std::shared_ptr<WebRequest> request;
    std::shared_ptr<Transfer> transfer;
  };

  // The client's thread: starts waiting transfers while fewer than the limit run, moves them on,
  // and sleeps until a socket, a time-out or the frame wakes it.
  void Run() {
    for (;;) {
      std::vector<std::shared_ptr<Transfer>> starting, cancelled;
      {
        std::lock_guard lock(mutex_);
        if (stop_) break;
        // Cancelled transfers leave running_ before the count below, so their places can be filled
        // in the same pass. Those in starting are counted as well, since Begin has not yet added
        // them to running_.
        cancelled.swap(cancelled_);
        for (const auto& t : cancelled) std::erase(running_, t);
        while (running_.size() + starting.size() < Web::kMaxTransfers && !waiting_.empty()) {
          starting.push_back(std::move(waiting_.front()));
          waiting_.pop_front();
        }
      }
      // libcurl is called outside the lock so that the frame does not wait for it. A cancelled
      // transfer that had already ended has a null handle, which Drop ignores.
      for (const auto& t : cancelled) Drop(*t);
      for (auto& t : starting) Begin(std::move(t));
      int running = 0;
      curl_multi_perform(multi_, &running);
      CollectEnded();
      // Sleeps for a second at most. A wakeup sent while the thread was busy makes this call
      // return at once, so work queued meanwhile is not held up.
      curl_multi_poll(multi_, nullptr, 0, 1000, nullptr);
    }
    // Leaving: a lookup still running is left to end on its own rather than waited for.
    for (const auto& t : running_) {
      curl_easy_setopt(t->easy, CURLOPT_QUICK_EXIT, 1L);
      Drop(*t);
    }
    running_.clear();
  }

  void Begin(std::shared_ptr<Transfer> t) {
    CURL* easy = curl_easy_init();
    if (!easy) {
      // Reported through the finished list, so that Poll completes the request like any other
      // failure.
      t->error = "The web client could not start";
      std::lock_guard lock(mutex_);
      finished_.push_back(std::move(t));
      return;
    }
    t->easy = easy;
    curl_easy_setopt(easy, CURLOPT_URL, t->url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, 10L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT, 30L);
    // Keeps libcurl from using signals for time-outs, which is needed when it runs off the main
    // thread.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Collect);
    // libcurl keeps raw pointers into the Transfer here and below, so a shared pointer must hold
    // it until Drop has freed the handle.
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &t->body);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, t.get());
    curl_easy_setopt(easy, CURLOPT_RESOLVER_START_FUNCTION, BeforeLookup);
    curl_easy_setopt(easy, CURLOPT_RESOLVER_START_DATA, t.get());
    if (t->post) {
      curl_easy_setopt(easy, CURLOPT_POST, 1L);
      // The form is not copied by libcurl: postFields must stay unchanged while the transfer runs.
      curl_easy_setopt(easy, CURLOPT_POSTFIELDS, t->postFields.c_str());
      curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(t->postFields.size()));
    }
    curl_multi_add_handle(multi_, easy);
    running_.push_back(std::move(t));
  }

  void CollectEnded() {
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi_, &left)) {
      if (msg->msg != CURLMSG_DONE) continue;
      Transfer* t = nullptr;
      curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
      // Read now because removing the handle in Drop invalidates the message.
      const CURLcode result = msg->data.result;
      auto it = std::find_if(running_.begin(), running_.end(), [t](const auto& r) { return r.get() == t; });
      if (it == running_.end()) continue;
      std::shared_ptr<Transfer> ended = std::move(*it);
      running_.erase(it);
      // Needs the easy handle, so it comes before Drop. A reply such as 404 still counts as
      // CURLE_OK: the error stays empty and only the code tells.
      curl_easy_getinfo(ended->easy, CURLINFO_RESPONSE_CODE, &ended->code);
      ended->error = result == CURLE_OK ? "" : curl_easy_strerror(result);
      Drop(*ended);
      std::lock_guard lock(mutex_);
      finished_.push_back(std::move(ended));
    }
  }

  void Drop(Transfer& t) {
    if (!t.easy) return;
    // libcurl requires an easy handle to leave the multi handle before it is cleaned up.
    curl_multi_remove_handle(multi_, t.easy);
    curl_easy_cleanup(t.easy);
    t.easy = nullptr;
  }

  CURLM* multi_ = nullptr;
  std::thread worker_;
  // The frame's own.
  std::vector<Pending> pending_;
  // The client thread's own.
  std::vector<std::shared_ptr<Transfer>> running_;
  // Shared, under the mutex.
  std::mutex mutex_;
  std::deque<std::shared_ptr<Transfer>> waiting_;
  std::vector<std::shared_ptr<Transfer>> cancelled_;
  std::vector<std::shared_ptr<Transfer>> finished_;
  bool stop_ = false;
};

std::unique_ptr<Client>& TheClientSlot() {
  static std::unique_ptr<Client> client;
  return client;
}

// Creation is not locked, so this belongs to the frame. Callers that only look or cancel check
// ClientStarted first, to avoid starting the client for nothing.
Client& TheClient() {
  std::unique_ptr<Client>& client = TheClientSlot();
  if (!client) client = std::make_unique<Client>();
  return *client;
}

bool ClientStarted() { return TheClientSlot() != nullptr; }

}  // namespace

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
  std::shared_ptr<WebRequest> r(new WebRequest(std::move(url)));
  Web::Start(r);
  return r;
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, Form form) {
  std::shared_ptr<WebRequest> r(new WebRequest(std::move(url)));
  for (const auto& [key, value] : form) {
    if (!r->postFields_.empty()) r->postFields_ += '&';
    // Keys and values are escaped separately so that their own & and = cannot split the form: a =
    // "1 2" and b = "x&y" become a=1%202&b=x%26y.
    r->postFields_ += Encode(nullptr, key) + "=" + Encode(nullptr, value);
  }
  r->post_ = true;
  Web::Start(r);
  return r;
}

void WebRequest::Finish(long code, std::string error) {
  responseCode_ = code;
  error_ = std::move(error);
  done_ = true;
}

void WebRequest::Abort() {
  // A request that has already ended keeps its result. Otherwise it is done at once, with code 0,
  // without waiting for the thread.
  if (done_) return;
  Web::Remove(*this);
  Finish(0, "Aborted");
}

void Web::Start(const std::shared_ptr<WebRequest>& r) {
  // Checked before TheClient, so a refused address does not start the client. The request comes
  // back already done, which callers of Get and Post must expect.
  if (!IsWebAddress(r->url_)) {
    Log::Warning("Web request refused, not an http or https address: " + r->url_);
    r->Finish(0, "Unsupported address");
    return;
  }
  Client& client = TheClient();
  if (!client.started()) {
    r->Finish(0, "The web client could not start");
    return;
  }
  auto transfer = std::make_shared<Transfer>();
  transfer->url = r->url_;
  transfer->postFields = r->postFields_;
  transfer->post = r->post_;
  client.Submit(r, std::move(transfer));
}

void Web::Remove(WebRequest& r) {
  if (ClientStarted()) TheClient().Cancel(r);
}

void Web::Poll() {
  if (!ClientStarted()) return;
  for (auto& [request, transfer] : TheClient().TakeFinished()) {
    // The body is moved in before Finish sets done_, so a done request already has what was
    // received.
    request->body_ = std::move(transfer->body);
    request->Finish(transfer->code, std::move(transfer->error));
  }
}

// Includes transfers that have ended but await Poll, since their pending entries are removed only
// there or by a cancel.
size_t Web::activeCount() { return ClientStarted() ? TheClient().pendingCount() : 0; }

void Web::WatchLookups(std::function<bool(const std::string& host)> watcher) {
  std::lock_guard lock(WatcherMutex());
  // An empty function clears the slot, after which BeforeLookup lets each lookup through.
  WatcherSlot() = watcher ? std::make_shared<const LookupWatcher>(std::move(watcher)) : nullptr;
}

// Looks only for a non-loopback interface that is up and running. Nothing is contacted, so true
// does not prove that a server can be reached.
bool Web::InternetReachable() {
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return false;
  bool found = false;
  for (ifaddrs* a = list; a && !found; a = a->ifa_next)
    found = a->ifa_addr && (a->ifa_flags & IFF_UP) && (a->ifa_flags & IFF_RUNNING) && !(a->ifa_flags & IFF_LOOPBACK);
  freeifaddrs(list);
  return found;
}

}  // namespace engine
