// The art of the daily reward, the reward boxes, the achievements and the pick-a-box game.
#pragma once
#include <cairo.h>

namespace desktop {

enum class RewardBoxLook { Gift, Mystery, Coins, Pick };
enum class CupLook { Bronze, Silver, Gold };

// A box standing on a cell, its lid and its mark by look.
void PaintRewardBox(cairo_t* cr, RewardBoxLook look, double width, double height);
void PaintCup(cairo_t* cr, CupLook look, double width, double height);
void PaintGoldStar(cairo_t* cr, double width, double height);
// A calendar page with a star: the daily reward's button.
void PaintCalendar(cairo_t* cr, double width, double height);
// A coin in a warm halo: the picked box's reward.
void PaintGlowingCoin(cairo_t* cr, double width, double height);

}  // namespace desktop
