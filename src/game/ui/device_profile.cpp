/*
 * Picks the phone or tablet profile and applies it before the scene is built.
 */
#include "game/ui/device_profile.h"

#include "engine/application.h"
#include "engine/ui/rect_transform.h"

namespace {
// The canvas width follows the screen's shape at a height of 1280: 1280 * 720 / 1280 = 720 on the
// phone, 1280 * 1536 / 2048 = 960 on the tablet.
constexpr DeviceProfile kPhone{720, 1280, 320, 720};
constexpr DeviceProfile kTablet{1536, 2048, 264, 960};
}  // namespace

const DeviceProfile& DeviceProfileFor(const GameOptions& options) { return options.tablet ? kTablet : kPhone; }

void ApplyDeviceProfile(const GameOptions& options) {
  const DeviceProfile& profile = DeviceProfileFor(options);
  engine::RectTransform::SetCanvasWidth(profile.canvasWidth);
  if (!options.tablet && !options.headless) return;
  engine::Screen::width = profile.screenWidth;
  engine::Screen::height = profile.screenHeight;
  engine::Screen::dpi = profile.dpi;
}
