#include "fortune/date_rules.h"

#include <array>
#include <cstdint>

namespace teller {

namespace {

bool dayInRange(const BirthDate& d) {
  return d.day >= 1 && d.day <= 31;
}
bool monthInRange(const BirthDate& d) {
  return d.month >= 1 && d.month <= 12;
}
// Comes before the year range so that a year too late, such as 2007, gets its own complaint, while
// one too early, such as 1919, falls to yearPlausible.
bool bornAlready(const BirthDate& d) {
  return d.year <= kThisCenturyYears.last;
}
bool yearPlausible(const BirthDate& d) {
  for (const BirthYears& years : {kLastCenturyYears, kThisCenturyYears}) {
    if (years.holds(d.year) || years.typedShort().holds(d.year)) return true;
  }
  return false;
}
// February does not count as short here: 31 February passes and is left to fitsFebruary, which has
// its own complaint.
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
  Text complaint;
};

// Checked in this order; only the first broken rule is answered.
constexpr std::array<DateRule, 6> kDateRules = {{
    {dayInRange, TELLER_TEXT("Poshel v gopu! Takogo ne bivaet!", "Пошел в жопу! Такого не бывает!",
                             "Up your ass! There's no such day!")},
    {monthInRange, TELLER_TEXT("Idi na hren! Nakolot' hochesh?", "Иди на хрен! Наколоть хочешь?",
                               "Screw you! Trying to con me?")},
    {bornAlready, TELLER_TEXT("Ti eshe ne rodilsya. Poshel von!", "Ты еще не родился. Пошел вон!",
                              "You aren't even born yet. Get lost!")},
    {yearPlausible,
     TELLER_TEXT("Stol'ko ne givut!", "Столько не живут!", "Nobody lives that long!")},
    {fitsShortMonth, TELLER_TEXT("Idiot! V etom mesyaze net stol'ko dney! Vvody zanovo!",
                                 "Идиот! В этом месяце нет столько дней! Вводи заново!",
                                 "Idiot! This month hasn't got that many days! Try again!")},
    {fitsFebruary,
     TELLER_TEXT("Pridurok! V fevrale net stol'ko dney!", "Придурок! В феврале нет столько дней!",
                 "Moron! February hasn't got that many days!")},
}};

}  // namespace

std::optional<Text> brokenDateRule(const BirthDate& date) {
  for (const DateRule& rule : kDateRules) {
    if (!rule.holds(date)) return rule.complaint;
  }
  return std::nullopt;
}

}  // namespace teller
