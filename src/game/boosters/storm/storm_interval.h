#pragma once
// The time between two storms, shared by the pinata and the X-coins storm, and the count of storms
// passed that lengthens it; both kept by the storms upgrade.
namespace GemsRain {

// The storms upgrade's time between storms; the first interval when the upgrade is missing (logged).
float TimeBetweenStorms();
// One more storm passed, stored by the upgrade.
void CountPassedStorm();

}  // namespace GemsRain
