#include "dialogue/date_entry.h"

#include <array>
#include <limits>
#include <string_view>

namespace teller {

namespace {

constexpr std::string_view kDayPrompt = "Vvedite  den'  vashego rogdenia. ";
constexpr std::string_view kMonthPrompt = "Vvedite mesyaz vashego rogdenia. ";
constexpr std::string_view kYearPrompt = "Vvedite  god  vashego  rogdenia. ";
static_assert(kDayPrompt.size() == kMonthPrompt.size() &&
              kYearPrompt.size() == kMonthPrompt.size());

// The latest year of birth the program believes in.
constexpr std::int32_t kLatestYear = 2006;

// What a word without digits stands for: below every day, month and year range, so each
// answer breaks its own rule (a nonsense year passes "not born yet" and fails the range).
constexpr std::int32_t kNonsense = std::numeric_limits<std::int32_t>::min();

bool dayInRange(const BirthDate& d) {
  return d.day >= 1 && d.day <= 31;
}
bool monthInRange(const BirthDate& d) {
  return d.month >= 1 && d.month <= 12;
}
bool bornAlready(const BirthDate& d) {
  return d.year <= kLatestYear;
}
bool yearPlausible(const BirthDate& d) {
  return (d.year >= 0 && d.year <= 6) || (d.year >= 20 && d.year <= 99) ||
         (d.year >= 1920 && d.year <= kLatestYear);
}
bool fitsShortMonth(const BirthDate& d) {
  const bool shortMonth = d.month == 4 || d.month == 6 || d.month == 9 || d.month == 11;
  return !shortMonth || d.day <= 30;
}
// There is deliberately no leap-year rule: 29 February passes in every year.
bool fitsFebruary(const BirthDate& d) {
  return d.month != 2 || d.day <= 29;
}

struct DateRule {
  bool (*holds)(const BirthDate&);
  std::string_view complaint;
};

// Checked in this order; only the first broken rule is answered.
constexpr std::array<DateRule, 6> kDateRules = {{
    {dayInRange, "Poshel v gopu! Takogo ne bivaet!"},
    {monthInRange, "Idi na hren! Nakolot' hochesh?"},
    {bornAlready, "Ti eshe ne rodilsya. Poshel von!"},
    {yearPlausible, "Stol'ko ne givut!"},
    {fitsShortMonth, "Idiot! V etom mesyaze net stol'ko dney! Vvody zanovo!"},
    {fitsFebruary, "Pridurok! V fevrale net stol'ko dney!"},
}};

// Prompts and reads one answer; false when the input has ended.
bool ask(Console& console, std::string_view prompt, std::int32_t& answer) {
  console.write(prompt);
  switch (console.readInt(answer)) {
    case ReadResult::kNumber:
      return true;
    case ReadResult::kNotANumber:
      answer = kNonsense;
      return true;
    case ReadResult::kEnded:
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
    const DateRule* broken = nullptr;
    for (const DateRule& rule : kDateRules) {
      if (!rule.holds(date)) {
        broken = &rule;
        break;
      }
    }
    if (broken == nullptr) return date;
    console.write(broken->complaint);
    console.endLine();
  }
}

}  // namespace teller
