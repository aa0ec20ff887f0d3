// The currency icons: coins, X-coins, gun parts and tickets.
#pragma once

#include <cairo.h>

namespace desktop {

enum class Currency { Coin, XCoin, GunParts, Ticket };

void PaintCurrency(cairo_t* cr, Currency currency, double width, double height);

}  // namespace desktop
