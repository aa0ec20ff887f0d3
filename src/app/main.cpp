#include <cstdio>
#include <string>
#include <vector>

#include "app/app_paths.h"
#include "app/backup_commands.h"
#include "app/config_dump_runner.h"
#include "app/headless_runner.h"
#include "app/options.h"
#include "app/session_config.h"
#include "app/simulator/simulate_command.h"
#include "engine/log.h"
#include "platform/locale/locale_info.h"
#include "platform/notifications/reminder_file_service.h"
#include "platform/url/recording_link_opener.h"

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
  for (const LogLevelSetting& setting : options.logLevels) engine::Log::SetLevel(setting.category, setting.least);
  platform::LocaleInfo locale = platform::LocaleInfo::FromEnvironment();
  if (!options.region.empty()) locale.region = options.region;
  platform::LocaleInfo::Use(locale);
  // A headless run (a bot, a benchmark, a test, the simulator) only logs the links it would open, and
  // its reminders go to the file: no desktop pop-up comes of it later.
  static platform::RecordingLinkOpener headlessLinks;
  static platform::ReminderFileService headlessReminders;
  if (options.headless || options.simulate) {
    platform::LinkOpener::Use(&headlessLinks);
    platform::NotificationService::Use(&headlessReminders);
  }
  // The simulator keeps its players in --out, never in the player's own data folder.
  if (options.simulate) return RunSimulateCommand(options, stdout, stderr);
  PrepareDataFolder(options);
  if (options.listBackups) return RunListBackups(options, stdout);
  if (options.restoreBackup) return RunRestoreBackup(options, *options.restoreBackup, stdout, stderr);
  if (options.dumpConfig) return RunConfigDump(options);
#ifdef IA_HAVE_DESKTOP
  if (!options.headless) return desktop::RunWindow(WindowConfigFor(options));
#endif
  return RunHeadless(options);
}
