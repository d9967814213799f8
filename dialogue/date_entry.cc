#include "dialogue/date_entry.h"

#include <cstddef>
#include <limits>
#include <string_view>

#include "fortune/date_rules.h"

namespace teller {

namespace {

// The blanks inside the prompts line their ends up, so the three answers stand one under
// another; the Cyrillic words are shorter, and its blanks line up its own prompts. The
// English ones are as wide as the Latin, whose width the answers' room is reckoned from.
constexpr Text kDayPrompt =
    TELLER_TEXT("Vvedite  den'  vashego rogdenia. ", "Введите  день вашего рождения. ",
                "Type in the  day  of your birth. ");
constexpr Text kMonthPrompt =
    TELLER_TEXT("Vvedite mesyaz vashego rogdenia. ", "Введите месяц вашего рождения. ",
                "Type in the month of your birth. ");
constexpr Text kYearPrompt =
    TELLER_TEXT("Vvedite  god  vashego  rogdenia. ", "Введите  год  вашего рождения. ",
                "Type in the  year of your birth. ");

constexpr bool linedUp(Edition edition) {
  const std::size_t width = utf8::screenWidth(kMonthPrompt.in(edition));
  return utf8::screenWidth(kDayPrompt.in(edition)) == width &&
         utf8::screenWidth(kYearPrompt.in(edition)) == width;
}
static_assert(linedUp(Edition::kLatin) && linedUp(Edition::kCyrillic) &&
              linedUp(Edition::kEnglish));
static_assert(kMonthPrompt.in(Edition::kLatin).size() == kPromptWidth &&
              kMonthPrompt.in(Edition::kEnglish).size() == kPromptWidth);

// What a word without digits stands for: below every day, month and year range, so each
// answer breaks its own rule (a nonsense year passes "not born yet" and fails the range).
constexpr std::int32_t kNonsense = std::numeric_limits<std::int32_t>::min();

// Prompts and reads one answer; false when the input has ended or failed.
bool ask(Console& console, const Text& prompt, std::int32_t& answer) {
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
    const std::optional<Text> complaint = brokenDateRule(date);
    if (!complaint) return date;
    console.write(*complaint);
    console.endLine();
  }
}

}  // namespace teller
