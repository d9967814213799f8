#include "dialogue/date_entry.h"

#include <limits>
#include <string_view>

#include "fortune/date_rules.h"

namespace teller {

namespace {

constexpr std::string_view kDayPrompt = "Vvedite  den'  vashego rogdenia. ";
constexpr std::string_view kMonthPrompt = "Vvedite mesyaz vashego rogdenia. ";
constexpr std::string_view kYearPrompt = "Vvedite  god  vashego  rogdenia. ";
static_assert(kDayPrompt.size() == kMonthPrompt.size() &&
              kYearPrompt.size() == kMonthPrompt.size());
static_assert(kMonthPrompt.size() == kPromptWidth);

// What a word without digits stands for: below every day, month and year range, so each
// answer breaks its own rule (a nonsense year passes "not born yet" and fails the range).
constexpr std::int32_t kNonsense = std::numeric_limits<std::int32_t>::min();

// Prompts and reads one answer; false when the input has ended or failed.
bool ask(Console& console, std::string_view prompt, std::int32_t& answer) {
  console.write(prompt);
  switch (console.readInt(answer, kDateSeparators)) {
    case ReadResult::kNumber:
      return true;
    case ReadResult::kNotANumber:
      answer = kNonsense;
      return true;
    case ReadResult::kEnded:
    case ReadResult::kFailed:
      break;
  }
  return false;
}

}  // namespace

std::optional<BirthDate> askBirthDate(Console& console) {
  for (;;) {
    BirthDate date;
    if (!ask(console, kDayPrompt, date.day) || !ask(console, kMonthPrompt, date.month) ||
        !ask(console, kYearPrompt, date.year)) {
      return std::nullopt;
    }
    console.scroll();
    const std::optional<std::string_view> complaint = brokenDateRule(date);
    if (!complaint) return date;
    console.write(*complaint);
    console.endLine();
  }
}

}  // namespace teller
