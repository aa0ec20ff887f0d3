// The local promotion server for the demonstration: serves the demo configuration and media on
// loopback and prints each request it records.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include "promo_server.h"

namespace {
// The handler only sets this flag, because little else is allowed inside a signal handler; the
// loop in main polls it and does the shutdown itself.
volatile std::sig_atomic_t g_stop = 0;
void OnSignal(int) { g_stop = 1; }

constexpr const char* kUsage =
    "usage: idle-armory-promo-server [PORT] [--picture] [--fail|--stall|--traversal]\n"
    "  --picture    the full-screen spot shows a picture instead of the video\n"
    "  --fail       every request answers 500\n"
    "  --stall      every request is held until the server stops\n"
    "  --traversal  every media address of the configuration ends in \"../../x\"\n";
}  // namespace

int main(int argc, char** argv) {
  int port = 0;
  bool picture = false, traversal = false;
  promo::PromoServer::Mode mode = promo::PromoServer::Mode::Normal;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--picture") {
      picture = true;
    } else if (a == "--fail") {
      // --fail and --stall write the same variable, so the later one on the command line wins.
      mode = promo::PromoServer::Mode::Fail;
    } else if (a == "--stall") {
      mode = promo::PromoServer::Mode::Stall;
    } else if (a == "--traversal") {
      traversal = true;
    } else if (!a.empty() && a.find_first_not_of("0123456789") == std::string::npos && a.size() < 6) {
      // One to five digits get this far, so atoi cannot overflow. Without a number the port stays
      // 0, which lets Start pick a free one.
      port = std::atoi(a.c_str());
    } else {
      std::fputs(kUsage, stderr);
      return 2;
    }
  }
  promo::PromoServer server;
  server.ServeDemoMedia();
  if (!server.Start(port)) {
    std::fprintf(stderr, "promo server: cannot listen on 127.0.0.1:%d\n", port);
    return 1;
  }
  // Built after Start because the configuration holds addresses at this server, and a port of 0
  // has become a real one only by then. --traversal takes precedence over --picture.
  server.SetConfigReply(traversal ? server.TraversalConfig()
                                  : server.DemoConfig(picture ? promo::PromoServer::DemoFullscreen::Picture
                                                              : promo::PromoServer::DemoFullscreen::Video));
  server.SetMode(mode);
  std::printf("promo_base_url=%s\n", server.Base().c_str());
  // Output to a pipe is block-buffered, so without the flush a program waiting for the address
  // would not see it yet.
  std::fflush(stdout);
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
  // Requests returns the whole list each time, so this counts what is already printed: with 3
  // shown and 5 recorded, the loop prints indexes 3 and 4.
  size_t shown = 0;
  while (!g_stop) {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const auto requests = server.Requests();
    for (; shown < requests.size(); ++shown) {
      std::printf("%s %s", requests[shown].method.c_str(), requests[shown].path.c_str());
      // The device key stays out of the printout, as it does in the game's log, and so does the
      // click id that carries it.
      for (const auto& [k, v] : requests[shown].params)
        if (k != "udid" && !k.ends_with("click_id")) std::printf(" %s=%s", k.c_str(), v.c_str());
      std::printf("\n");
    }
    std::fflush(stdout);
  }
  server.Stop();
  return 0;
}
