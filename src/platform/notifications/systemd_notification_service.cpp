/*
 * Hands each reminder to the user's systemd as a command line, run through the process runner. A
 * registered channel only sits in memory until a send looks it up for urgency and category, so it
 * must be registered first to have an effect. Unit names are a fixed prefix plus a running number,
 * and cancelling relies on that prefix alone, so it also reaches timers set by earlier runs.
 */
#include "platform/notifications/systemd_notification_service.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/log.h"

namespace platform {

namespace {

// An address in the environment is enough; without one, the bus counts as present if a socket
// named "bus" lies in the runtime folder.
bool SessionBusThere() {
  if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address && *address) return true;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (!runtime || !*runtime) return false;
  struct stat st {};
  return stat((std::string(runtime) + "/bus").c_str(), &st) == 0 && S_ISSOCK(st.st_mode);
}

// Importance 4 gives "normal" and the default 3 gives "low"; "critical" is not used at any level.
std::string Urgency(int importance) { return importance >= 4 ? "normal" : "low"; }

}  // namespace

bool SystemdNotificationService::Available() {
  const ProcessRunner& runner = ProcessRunner::Current();
  return SessionBusThere() && runner.Has("systemd-run") && runner.Has("systemctl") && runner.Has("notify-send");
}

void SystemdNotificationService::RegisterChannel(const NotificationChannel& channel) {
  channels_[channel.id] = channel;
}

// systemctl expands the patterns itself, so no shell is needed. The services are the notify-send
// runs that the timers start.
Argv SystemdNotificationService::CancelArgv() {
  const std::string prefix = kUnitPrefix;
  return {"systemctl", "--user", "stop", prefix + "*.timer", prefix + "*.service"};
}

void SystemdNotificationService::CancelAllNotifications() {
  // Numbering returns to 0, which counts on the stop below to free the old unit names.
  sent_ = 0;
  const std::optional<int> rc = ProcessRunner::Current().Run(CancelArgv());
  // An empty result also differs from 0, so a systemctl that could not run is reported too.
  if (rc != 0) engine::Log::Warning("Could not cancel the reminders");
}

Argv SystemdNotificationService::SendArgv(const LocalNotification& n, const std::string& channelId,
                                          int unitNumber) const {
  // Unset, zero and negative delays all become 1 second.
  const long seconds = std::max(1L, n.fireInSeconds.value_or(1));
  auto channel = channels_.find(channelId);
  const int importance = channel != channels_.end() ? channel->second.importance : 3;
  // "--collect" unloads a unit even when it failed, which frees its name. AccuracySec replaces
  // systemd's default window of one minute, which would let short reminders fire late.
  Argv argv = {"systemd-run",
               "--user",
               "--quiet",
               "--collect",
               "--unit=" + std::string(kUnitPrefix) + std::to_string(unitNumber),
               "--on-active=" + std::to_string(seconds) + "s",
               "--timer-property=AccuracySec=1s",
               "notify-send",
               "--app-name=" + std::string(kAppName),
               "--urgency=" + Urgency(importance)};
  if (!n.smallIcon.empty()) argv.push_back("--icon=" + n.smallIcon);
  if (channel != channels_.end()) argv.push_back("--category=" + channel->second.id);
  // Ends the options, so a title that starts with a dash is still read as text.
  argv.push_back("--");
  argv.push_back(n.title);
  argv.push_back(n.text);
  return argv;
}

void SystemdNotificationService::SendNotification(const LocalNotification& n, const std::string& channelId) {
  const std::optional<int> rc = ProcessRunner::Current().Run(SendArgv(n, channelId, sent_++));
  if (rc != 0)
    engine::Log::Warning("Could not schedule a reminder");
  else
    engine::Log::Info("Reminder scheduled in " + std::to_string(std::max(1L, n.fireInSeconds.value_or(1))) + " s");
}

}  // namespace platform
