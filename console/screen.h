#pragma once

#include "console/console.h"

namespace teller {

/// What standard output shows on: a terminal (or console window) and its width, or
/// nothing when it is a file or a pipe.
Screen outputScreen();

}  // namespace teller
