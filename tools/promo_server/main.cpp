// The local promotion server for the demonstration: serves the demo configuration and media on
// loopback and prints each request it records.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "promo_server.h"

namespace {
volatile std::sig_atomic_t g_stop = 0;
void OnSignal(int) { g_stop = 1; }
}  // namespace

int main(int argc, char** argv) {
  int port = 0;
  if (argc > 1) port = std::atoi(argv[1]);
  promo::PromoServer server;
  server.ServeDemoMedia();
  if (!server.Start(port)) {
    std::fprintf(stderr, "promo server: cannot listen on 127.0.0.1:%d\n", port);
    return 1;
  }
  server.SetConfigReply(server.DemoConfig());
  std::printf("promo_base_url=%s\n", server.Base().c_str());
  std::fflush(stdout);
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
  size_t shown = 0;
  while (!g_stop) {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const auto requests = server.Requests();
    for (; shown < requests.size(); ++shown) {
      std::printf("%s %s", requests[shown].method.c_str(), requests[shown].path.c_str());
      for (const auto& [k, v] : requests[shown].params)
        if (k != "udid") std::printf(" %s=%s", k.c_str(), v.c_str());
      std::printf("\n");
    }
    std::fflush(stdout);
  }
  server.Stop();
  return 0;
}
