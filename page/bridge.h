#pragma once

// The calls from the program out to the page's script, as the rest of the page's C++ makes
// them. They, main and the constants the script is handed are all in bridge.cc, the one
// file where the program and the page's script meet.

#include <string_view>

namespace teller::bridge {

/// What the script's input queue gives beside a byte.
constexpr int kNoInput = -1;  ///< nothing was typed within the wait
constexpr int kTap = 256;     ///< a tap (or click) on the terminal

/// The oldest thing typed and not yet read: a byte, kTap, or kNoInput.
int takeInput();
/// The next thing typed, or kNoInput after `waitMs` milliseconds (-1: no limit). Yields to
/// the page meanwhile.
int waitInput(int waitMs);
/// Forgets everything typed and not yet read.
void discardInput();
/// Shows bytes, UTF-8, on the terminal as they are.
void writeOutput(std::string_view bytes);
/// The terminal's size now, in columns and rows.
int terminalColumns();
int terminalRows();

}  // namespace teller::bridge
