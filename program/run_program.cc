#include "program/run_program.h"

#include <optional>

#include "dialogue/banner.h"
#include "dialogue/date_entry.h"
#include "fortune/calendar_remarks.h"
#include "fortune/draw_source.h"
#include "fortune/flattering_reading.h"
#include "fortune/verdicts.h"

namespace teller {

int runProgram(Console& console, const DateAccepted& onAccepted) {
  showBanner(console);
  return playGame(console, onAccepted);
}

void showBanner(Console& console) {
  printBanner(console);
  console.waitKey(kKeyHint);
  console.scroll();
}

int playGame(Console& console, const DateAccepted& onAccepted) {
  const std::optional<BirthDate> date = askBirthDate(console);
  if (!date) {
    // Leave the shell prompt on a line of its own after the unanswered prompt.
    console.endLine();
    return kExitInputEnded;
  }

  if (onAccepted) onAccepted(*date);
  const int status = tellFortune(console, *date);
  console.waitKey(kKeyHint);
  // Keys typed after the last one (a paste, a key held down) would otherwise be read by
  // the shell as soon as the program ends.
  console.discardTypedAhead();
  return status;
}

int tellFortune(Console& console, const BirthDate& date) {
  printCalendarRemarks(console, date);
  if (isFlatteringDate(date)) {
    printFlatteringReading(console);
    return kExitFlatteringReading;
  }
  printVerdicts(console, drawFortune(date));
  return kExitOrdinary;
}

}  // namespace teller
