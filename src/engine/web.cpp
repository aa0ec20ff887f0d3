/*
 * Runs HTTP requests through one shared libcurl multi handle that advances when Poll is called.
 * Get and Post build a request and hand it to Start, which sets up an easy handle and puts the
 * request on the client's active list. Poll moves the transfers on, takes the ended ones off the
 * list and records their result. The list shares ownership, so a transfer goes on even if the
 * caller drops its pointer. The client has no lock, so calls must come from one thread.
 */
#include "engine/web.h"

#include <curl/curl.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <algorithm>
#include <memory>

#include "engine/log.h"

namespace engine {

namespace {

struct Client {
  CURLM* multi = nullptr;
  std::vector<std::shared_ptr<WebRequest>> active;
  Client() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi = curl_multi_init();
  }
  ~Client() {
    active.clear();
    if (multi) curl_multi_cleanup(multi);
    curl_global_cleanup();
  }
};

// Made with the first request: starting the web library costs a megabyte or two of memory, and
// many runs never ask the web for anything.
std::unique_ptr<Client>& TheClientSlot() {
  static std::unique_ptr<Client> client;
  return client;
}

Client& TheClient() {
  std::unique_ptr<Client>& client = TheClientSlot();
  if (!client) client = std::make_unique<Client>();
  return *client;
}

// Lets Poll, Remove and activeCount answer without creating the client.
bool ClientStarted() { return TheClientSlot() != nullptr; }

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
  // curl_easy_escape returns null on failure, which becomes an empty string here; curl_free
  // accepts null.
  std::string out = escaped ? escaped : "";
  curl_free(escaped);
  return out;
}

bool IsWebAddress(const std::string& url) { return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0; }

}  // namespace

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
  std::shared_ptr<WebRequest> r(new WebRequest(std::move(url)));
  Web::Start(r);
  return r;
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, Form form) {
  std::shared_ptr<WebRequest> r(new WebRequest(std::move(url)));
  CURL* scratch = curl_easy_init();
  for (const auto& [key, value] : form) {
    // The separator goes in only after the first field: {"a", "x y"} and {"b", "2"} become
    // a=x%20y&b=2.
    if (!r->postFields_.empty()) r->postFields_ += '&';
    r->postFields_ += Encode(scratch, key) + "=" + Encode(scratch, value);
  }
  curl_easy_cleanup(scratch);
  r->post_ = true;
  Web::Start(r);
  return r;
}

WebRequest::~WebRequest() {
  if (easy_) curl_easy_cleanup(static_cast<CURL*>(easy_));
}

void WebRequest::Finish(long code, std::string error) {
  responseCode_ = code;
  error_ = std::move(error);
  done_ = true;
}

void WebRequest::Abort() {
  if (done_) return;
  // Taken off the list first, so that Poll cannot finish the request a second time. This also
  // drops the list's reference, so the caller must hold its own.
  Web::Remove(*this);
  Finish(0, "Aborted");
}

void Web::Start(const std::shared_ptr<WebRequest>& r) {
  if (!IsWebAddress(r->url_)) {
    Log::Warning("Web request refused, not an http or https address: " + r->url_);
    // The caller still gets a request, already done, with code 0 and an error to read.
    r->Finish(0, "Unsupported address");
    return;
  }
  Client& client = TheClient();
  CURL* easy = curl_easy_init();
  if (!easy || !client.multi) {
    r->Finish(0, "The web client could not start");
    return;
  }
  r->easy_ = easy;
  curl_easy_setopt(easy, CURLOPT_URL, r->url_.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, 10L);
  curl_easy_setopt(easy, CURLOPT_TIMEOUT, 30L);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Collect);
  // libcurl keeps this raw pointer and the one below. They stay valid because the active list
  // holds the request until its handle has left the multi handle.
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &r->body_);
  curl_easy_setopt(easy, CURLOPT_PRIVATE, r.get());
  if (r->post_) {
    curl_easy_setopt(easy, CURLOPT_POST, 1L);
    // libcurl does not copy this buffer, so postFields_ must stay unchanged while the transfer
    // runs.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, r->postFields_.c_str());
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(r->postFields_.size()));
  }
  curl_multi_add_handle(client.multi, easy);
  client.active.push_back(r);
}

void Web::Remove(WebRequest& r) {
  if (!ClientStarted()) return;
  Client& client = TheClient();
  // Detached before the reference is dropped, since the request's destructor frees the handle.
  if (r.easy_) curl_multi_remove_handle(client.multi, static_cast<CURL*>(r.easy_));
  std::erase_if(client.active, [&r](const std::shared_ptr<WebRequest>& a) { return a.get() == &r; });
}

void Web::Poll() {
  if (!ClientStarted()) return;
  Client& client = TheClient();
  if (client.active.empty()) return;
  int running = 0;
  curl_multi_perform(client.multi, &running);
  int left = 0;
  while (CURLMsg* msg = curl_multi_info_read(client.multi, &left)) {
    if (msg->msg != CURLMSG_DONE) continue;
    CURL* easy = msg->easy_handle;
    WebRequest* r = nullptr;
    curl_easy_getinfo(easy, CURLINFO_PRIVATE, &r);
    long code = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &code);
    // Copied out now, because removing the handle invalidates msg.
    const CURLcode result = msg->data.result;
    curl_multi_remove_handle(client.multi, easy);
    if (!r) continue;
    // Keep the request alive while it is completed and taken off the list.
    auto it = std::find_if(client.active.begin(), client.active.end(), [r](const auto& a) { return a.get() == r; });
    std::shared_ptr<WebRequest> keep = it != client.active.end() ? *it : nullptr;
    if (it != client.active.end()) client.active.erase(it);
    // An HTTP error status still counts as CURLE_OK: a 404 ends with code 404 and an empty error,
    // and succeeded() rejects it by its code.
    r->Finish(code, result == CURLE_OK ? "" : curl_easy_strerror(result));
  }
}

size_t Web::activeCount() { return ClientStarted() ? TheClient().active.size() : 0; }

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
