#pragma once
// The time between two storms, shared by the pinata and the X-coins storm, and the count of storms
// passed that lengthens it.
namespace GemsRain {

// Storms never come closer than this, whatever the upgrade level: a storm and the pinata that shares
// its interval must not run back to back.
inline constexpr float kShortestTimeBetweenStorms = 60;

// 180, 240 or 300 s by storms passed, 6 s less per level of the storms upgrade, never below the floor.
float TimeBetweenStorms();
// One more storm passed, stored at once.
void CountPassedStorm();

}  // namespace GemsRain
