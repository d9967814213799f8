#pragma once

// The program's own texts that the unit tests look for, as the Latin edition writes them.
// Written here by hand, not taken from the tables, so that a text changed by mistake
// fails the tests; the end-to-end tests keep theirs in tests/texts.py.

#include <string>

#include "console/console.h"

namespace teller::texts {

/// The three prompts, each 33 characters with its closing blank; the answer follows on
/// the same line.
inline const std::string kDay = "Vvedite  den'  vashego rogdenia. ";
inline const std::string kMonth = "Vvedite mesyaz vashego rogdenia. ";
inline const std::string kYear = "Vvedite  god  vashego  rogdenia. ";
inline const std::string kPrompts = kDay + kMonth + kYear;

/// The line ends that scroll the screen after the banner's pause and after the answers.
inline const std::string kScroll(kScrollLines, '\n');

/// The scolding for each broken rule of a possible date, in the order they are checked.
inline const std::string kBadDay = "Poshel v gopu! Takogo ne bivaet!";
inline const std::string kBadMonth = "Idi na hren! Nakolot' hochesh?";
inline const std::string kUnborn = "Ti eshe ne rodilsya. Poshel von!";
inline const std::string kTooOld = "Stol'ko ne givut!";
inline const std::string kShortMonth = "Idiot! V etom mesyaze net stol'ko dney! Vvody zanovo!";
inline const std::string kFebruary = "Pridurok! V fevrale net stol'ko dney!";

/// The hint a pause shows on a terminal; during the wait the cursor stands at its start,
/// and the key wipes it out with blanks.
inline const std::string kHint = "Nagmite lubuu klavishu...";
inline const std::string kHintShown = kHint + "\r";
inline const std::string kHintWiped = kHintShown + "\r" + std::string(kHint.size(), ' ') + "\r";

/// The last line of every ordinary reading.
inline const std::string kLastVerdict = "U vas est' belie i chernie polosi v gizni!";

/// The line that follows every usage error on standard error.
inline const std::string kTryHelp = "Try 'fortune-teller --help'.\n";

}  // namespace teller::texts
