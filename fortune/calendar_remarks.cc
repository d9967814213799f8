/*
 * Scans both tables from top to bottom and never stops at a hit, so one date can collect several
 * remarks: its holidays first, then its year.
 */
#include "fortune/calendar_remarks.h"

#include "fortune/calendar_table.h"

namespace teller {

void printCalendarRemarks(Console& console, const BirthDate& date) {
  for (const DateRemark& row : kDateRemarks) {
    if (row.day == date.day && row.month == date.month) {
      console.write(row.text);
      console.endLine();
    }
  }
  for (const YearRemark& row : kYearRemarks) {
    if (date.year != row.year && date.year != row.shortYear) continue;
    for (const Text& text : row.texts) {
      if (text.empty()) continue;
      console.write(text);
      console.endLine();
    }
  }
}

}  // namespace teller
