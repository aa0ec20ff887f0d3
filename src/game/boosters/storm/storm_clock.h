#pragma once
// The countdown text of the pinata and the storm bars: minutes and seconds, two digits each.
#include <string>

namespace GemsRain {

// Whole seconds round to the nearest (halves to even); a rounded 60 carries into the minutes, and the
// minutes never wrap, so 59.6 s reads "01:00" and an hour "60:00". Below zero reads "00:00".
std::string ClockText(float seconds);

}  // namespace GemsRain
