#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "console/console.h"
#include "fortune/birth_date.h"
#include "program/run_program.h"

namespace teller {

/// The text after '#' in the page's address that leads to the reading of `date`: day and
/// month in two digits, the year as typed, in two digits when it was short ("15.05.1990",
/// "15.05.90", "01.01.06").
std::string readingLink(const BirthDate& date);

/// What the page is told during a run, each when given.
struct PageEvents {
  /// The date whose fortune is told, for the address to become its link.
  DateAccepted onAccepted;
  /// From here on only lines of text follow, which need no fixed width: no banner stands
  /// on the screen, or the scroll has just moved it off. Called once per run.
  std::function<void()> onTextBegins;
  /// The fragment held words but no date; the whole game follows.
  std::function<void()> onNoDate;
};

/// One run on the browser page. `fragment` is the page address's text after '#', still
/// percent-encoded. When it names a date in a form the command line takes ("15.05.1990",
/// "15/5/90", "1990-05-15", "15 5 1990"), tells that date's fortune at once, with no banner
/// and no pause, or scolds an impossible one; otherwise plays the whole game. Tells
/// `events` what happens. Returns the exit status.
int runPage(Console& console, std::string_view fragment, const PageEvents& events);

}  // namespace teller
