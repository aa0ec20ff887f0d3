#pragma once
// The kit's side of the web client: only http and https addresses are handed to it, any other is
// refused here with a line that hides the ids it carries; and what an answer says about the server.
#include <memory>
#include <string>
#include <string_view>

#include "engine/web.h"

class QuarnWeb {
 public:
  static bool IsWebAddress(std::string_view url);
  // nullptr, with the refusal line, for an address that is not http or https.
  static std::shared_ptr<engine::WebRequest> Get(const std::string& url);
  static std::shared_ptr<engine::WebRequest> Post(const std::string& url, engine::WebRequest::Form form);
  // The scheme, host and port of an address, in lower case; empty when it has none.
  static std::string Origin(std::string_view url);
  // A reply in the 200s whose body the web client stopped at its cap: the file is larger than allowed.
  static bool CutAtCap(const engine::WebRequest& request);
};
