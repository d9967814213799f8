#pragma once

#include <cstddef>

namespace teller {

/// Room for hintWipe() with any hint up to kMaxHintSize bytes.
constexpr std::size_t kMaxHintSize = 80;
constexpr std::size_t kHintWipeCapacity = 2 + kMaxHintSize + 6 * kMaxHintSize;

/// Writes into `out` the bytes that take a hint `hintWidth` columns wide (its characters,
/// not its bytes: see utf8::screenWidth()) off the screen when the cursor stands right after it,
/// on a screen `columns` wide now (0 when unknown), and returns how many there are (at
/// most kHintWipeCapacity for a hint up to kMaxHintSize bytes). The cursor ends at the
/// start of the hint's first line. Async-signal-safe.
std::size_t hintWipe(std::size_t hintWidth, int columns, char* out);

}  // namespace teller
