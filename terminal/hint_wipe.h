#pragma once

#include <cstddef>

namespace teller {

/// Room for hintWipe() with any hint up to kMaxHintSize bytes.
constexpr std::size_t kMaxHintSize = 80;
constexpr std::size_t kHintWipeCapacity = 2 + kMaxHintSize + 6 * kMaxHintSize;

/// Whether a hint `hintWidth` columns wide (its characters, not its bytes) is written on a
/// screen `columns` wide now (0 when unknown): only where it leaves the line unfilled,
/// within reach of a carriage return. Each time it is written, on the pause's start and
/// again after a stop, the width then decides. Async-signal-safe.
constexpr bool hintFits(std::size_t hintWidth, int columns) {
  return columns <= 0 || hintWidth < static_cast<std::size_t>(columns);
}

/// Written right after the hint, each time it is written, so that the cursor waits at the
/// hint's first column. Should the screen be narrowed meanwhile, a terminal that rewraps
/// its lines keeps the cursor on the first of the hint's lines, and one that does not
/// (xterm, xterm.js) keeps it on the hint's own line, whatever it does with the lines
/// above: either way the hint starts at the cursor and nothing of it stands above.
constexpr char kAfterHint[] = "\r";

/// Writes into `out` the bytes that take a hint `hintWidth` columns wide (its characters,
/// not its bytes: see utf8::screenWidth()) off the screen when the cursor stands at its
/// first column (see kAfterHint), on a screen `columns` wide now (0 when unknown), and
/// returns how many there are (at most kHintWipeCapacity for a hint up to kMaxHintSize
/// bytes). The cursor ends where it stood. Async-signal-safe.
std::size_t hintWipe(std::size_t hintWidth, int columns, char* out);

}  // namespace teller
