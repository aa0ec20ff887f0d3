#include "game/crosspromo/quarn_web.h"

#include <algorithm>
#include <cctype>

#include "game/crosspromo/quarn_logs.h"

namespace {

// The web client hands a body over in pieces of at most 16 KiB; the one that would pass the cap is
// dropped, so a cut body ends within one piece of it. A megabyte of slack covers any piece size.
constexpr size_t kLastPiece = 1u << 20;

bool Refused(const std::string& url) {
  if (QuarnWeb::IsWebAddress(url)) return false;
  QuarnLogs::Log("Promotion request refused, not an http or https address: " + url, QuarnLogs::LogLevel::SOME_EVENTS);
  return true;
}

}  // namespace

bool QuarnWeb::IsWebAddress(std::string_view url) { return url.starts_with("http://") || url.starts_with("https://"); }

std::shared_ptr<engine::WebRequest> QuarnWeb::Get(const std::string& url) {
  return Refused(url) ? nullptr : engine::WebRequest::Get(url);
}

std::shared_ptr<engine::WebRequest> QuarnWeb::Post(const std::string& url, engine::WebRequest::Form form) {
  return Refused(url) ? nullptr : engine::WebRequest::Post(url, std::move(form));
}

std::string QuarnWeb::Origin(std::string_view url) {
  const size_t scheme = url.find("://");
  if (scheme == std::string_view::npos) return "";
  const size_t end = url.find_first_of("/?#", scheme + 3);
  std::string origin(url.substr(0, end));
  std::transform(origin.begin(), origin.end(), origin.begin(), [](unsigned char c) { return std::tolower(c); });
  return origin;
}

bool QuarnWeb::CutAtCap(const engine::WebRequest& r) {
  return r.isDone() && r.responseCode() >= 200 && r.responseCode() < 300 && !r.error().empty() &&
         r.text().size() + kLastPiece >= engine::WebRequest::kMaxBodyBytes;
}
