/*
 * Polls the screen each frame and passes a change of orientation on to the displayer. The first
 * reading only sets the baseline, so starting up notifies nobody.
 */
#include "game/crosspromo/quarn_orientation.h"

#include "game/crosspromo/quarn_displayer.h"
#include "game/crosspromo/quarn_logs.h"
#include "game/crosspromo/quarn_tools.h"

const char* QuarnOrientation::Name(Orientation o) {
  switch (o) {
    case Orientation::Portrait:
      return "Portrait";
    case Orientation::Landscape:
      return "LandscapeLeft";
    default:
      return "Unknown";
  }
}

QuarnOrientation::Orientation QuarnOrientation::FromScreen() {
  return QuarnTools::IsLandscape() ? Orientation::Landscape : Orientation::Portrait;
}

void QuarnOrientation::Update() {
  const Orientation now = FromScreen();
  if (current == Orientation::Unknown) {
    current = now;
    return;
  }
  if (now == current) return;
  QuarnLogs::Log(std::string("QuarnOrientation : Orientation changed from ") + Name(current) + " to " + Name(now),
                 QuarnLogs::LogLevel::SOME_EVENTS);
  // Stored before the displayer is told, so its handler already finds the new value in current.
  current = now;
  if (QuarnDisplayer* d = displayer.get()) d->OnOrientationChanged();
}
