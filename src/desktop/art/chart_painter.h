// The statistics panel's income chart: its framed, ruled ground and a golden bar, stretched to
// each hour's height.
#pragma once

#include <cairo.h>

namespace desktop {

void PaintChartGround(cairo_t* cr, double width, double height);
void PaintChartBar(cairo_t* cr, double width, double height);

}  // namespace desktop
