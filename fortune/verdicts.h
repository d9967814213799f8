#pragma once

#include "console/console.h"
#include "fortune/draw_source.h"

namespace teller {

/// Writes the reading: the four opinion lines, the nationality line, the luck line and
/// the verdict on the luck. A value with no row in its table leaves its opening without
/// an ending, so the next line's opening follows on the same screen line.
void printVerdicts(Console& console, const FortuneValues& values);

}  // namespace teller
