#pragma once

// The calls from the program out to the page's script, as the rest of the page's C++ makes
// them. They are all in bridge.cc, the one file where the program and the page's script
// meet; main, in page_main.cc, makes the run of them.

#include <string_view>

namespace teller::bridge {

/// What the script's input queue gives beside a byte.
constexpr int kNoInput = -1;  ///< nothing was typed within the wait
constexpr int kTap = 256;     ///< a tap (or click) on the view

/// The run begins: the page is told the input codes above and answers with the edition
/// it wants, as its place in kEditions (text/editions.h).
int pageStarts();
/// The oldest thing typed and not yet read: a byte, kTap, or kNoInput.
int takeInput();
/// The next thing typed, or kNoInput after `waitMs` milliseconds (-1: no limit). Yields to
/// the page meanwhile.
int waitInput(int waitMs);
/// Forgets everything typed and not yet read.
void discardInput();
/// Shows bytes, UTF-8, in the page's view as they are.
void writeOutput(std::string_view bytes);
/// The view's size now, in columns and rows.
int terminalColumns();
int terminalRows();
/// Waits until the view suits lines of text, which the program then writes at its width.
void textBegins();
/// The address's fragment that leads to this reading.
void showLink(std::string_view link);
/// The fragment held words but no date: the game follows.
void linkHoldsNoDate();
/// The run is over, with its exit status.
void runEnded(int status);

}  // namespace teller::bridge
