#pragma once

#include <memory>

#include "console/console.h"

namespace teller {

/// The keyboard of the terminal (or console window) the program runs in, read directly
/// rather than through standard input, so the pauses still wait for a key when standard
/// input comes from a file or a pipe. Each wait takes one key, without echo and without
/// Enter. With no terminal at all every wait returns -1 at once.
std::unique_ptr<KeySource> makeTerminalKeys();

}  // namespace teller
