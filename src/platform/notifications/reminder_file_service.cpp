/*
 * Stores pending reminders as one JSON array on disk. Every change goes through the same cycle:
 * read the whole array, alter it in memory, write it back in one atomic replacement. No state is
 * held between calls, so the file alone decides what is pending, also across runs.
 */
#include "platform/notifications/reminder_file_service.h"

#include <nlohmann/json.hpp>

#include "engine/date_time.h"
#include "engine/files.h"
#include "engine/log.h"

namespace platform {

namespace {

// A missing file and an unreadable one both give an empty array, so callers can append without
// checks. The false argument makes the parser return a discarded value instead of throwing.
nlohmann::json ReadReminders(const std::filesystem::path& file) {
  std::optional<std::string> text = engine::ReadFile(file);
  if (!text) return nlohmann::json::array();
  nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
  if (doc.is_discarded() || !doc.is_array()) {
    engine::Log::Warning("The reminders file is not a list; starting a new one");
    return nlohmann::json::array();
  }
  return doc;
}

// With no data folder to write to, the change is dropped without a message.
void WriteReminders(const nlohmann::json& reminders) {
  const std::filesystem::path file = engine::DataFolder::File(ReminderFileService::kFileName);
  if (file.empty() || !engine::DataFolder::Create()) return;
  engine::WriteFileAtomic(file, reminders.dump(2) + "\n");
}

}  // namespace

void ReminderFileService::RegisterChannel(const NotificationChannel&) {}

void ReminderFileService::CancelAllNotifications() {
  // Every start cancels twice: a file that holds no reminder is left alone, saving a synced write.
  const std::filesystem::path file = engine::DataFolder::File(kFileName);
  std::error_code ec;
  if (file.empty() || !std::filesystem::exists(file, ec)) return;
  if (ReadReminders(file).empty()) return;
  WriteReminders(nlohmann::json::array());
}

void ReminderFileService::SendNotification(const LocalNotification& n, const std::string& channelId) {
  // An unset delay counts as 0, so fire_at is then the current moment.
  const long seconds = n.fireInSeconds.value_or(0);
  nlohmann::json reminders = ReadReminders(engine::DataFolder::File(kFileName));
  const engine::DateTime fireAt =
      engine::Clock::Current().UtcNow() + engine::TimeSpan::FromSeconds(static_cast<double>(seconds));
  // Both the delay and the absolute UTC moment are kept; only the latter still has meaning once
  // time has passed.
  reminders.push_back({{"channel", channelId},
                       {"title", n.title},
                       {"text", n.text},
                       {"small_icon", n.smallIcon},
                       {"large_icon", n.largeIcon},
                       {"in_seconds", seconds},
                       {"fire_at", fireAt.ToIso8601Utc()}});
  WriteReminders(reminders);
  engine::Log::Info("Reminder written to " + std::string(kFileName) + " for " + std::to_string(seconds) +
                    " s from now");
}

}  // namespace platform
