#pragma once
// Percent-encoding of a value put into an address (RFC 3986 unreserved characters stay).
#include <string>
#include <string_view>

std::string UrlEncode(std::string_view value);
