#include <cstdio>
#include <string>
#include <vector>

#include "app/app_paths.h"
#include "app/headless_runner.h"
#include "app/options.h"
#include "app/session_config.h"

#ifdef IA_HAVE_DESKTOP
#include "desktop/window_runner.h"
#endif

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  ParseResult parsed = ParseOptions(args);
  if (!parsed.options) {
    std::fprintf(stderr, "idle-armory: %s\n%s", parsed.error.c_str(), UsageText().c_str());
    return 2;
  }
  AppOptions options = *parsed.options;
  if (options.help) {
    std::printf("%s", UsageText().c_str());
    return 0;
  }
  PrepareDataFolder(options);
#ifdef IA_HAVE_DESKTOP
  if (!options.headless) return desktop::RunWindow(WindowConfigFor(options));
#endif
  return RunHeadless(options);
}
