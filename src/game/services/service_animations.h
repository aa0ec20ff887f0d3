#pragma once
// The clips of the service boxes and panels: a box's "Bounce", a panel's "Open", a star's "Start".
inline constexpr const char* kServiceBoxController = "ServiceBox";
inline constexpr const char* kServicePanelController = "ServicePanel";
inline constexpr const char* kRateStarController = "RateStar";

void RegisterServiceAnimations();
