#pragma once
// A listening TCP socket on 127.0.0.1 at a port the system picks, for servers that tests and
// benchmarks start on loopback.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <string>

struct LoopbackSocket {
  int fd = -1;
  int port = 0;
  std::string Url(const std::string& path = "/") const { return "http://127.0.0.1:" + std::to_string(port) + path; }
};

inline LoopbackSocket ListenOnLoopback(int backlog) {
  LoopbackSocket s;
  s.fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  bind(s.fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
  listen(s.fd, backlog);
  socklen_t len = sizeof addr;
  getsockname(s.fd, reinterpret_cast<sockaddr*>(&addr), &len);
  s.port = ntohs(addr.sin_port);
  return s;
}
