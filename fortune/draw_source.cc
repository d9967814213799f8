#include "fortune/draw_source.h"

#include "fortune/verdict_tables.h"

namespace teller {

namespace {

// No accepted date needs more than 153 nationality draws, except 1 January with a year
// typed as 0, 1 or 2, which can never reach a nationality row at all.
constexpr int kMaxNationalityDraws = 1000;
constexpr int kLuckDraws = 100;
constexpr std::int32_t kLuckSpanExtra = 1000;

// A value between `low` (r = 0) and `low + span` (r = 99).
std::int32_t drawBetween(DrawSource& source, std::int32_t low, std::int32_t span) {
  const std::int32_t product = span * source.percent();
  return static_cast<std::int32_t>(static_cast<double>(product) / 99.0 + static_cast<double>(low));
}

}  // namespace

int DrawSource::next() {
  state_ = state_ * 214013u + 2531011u;
  return static_cast<int>((state_ >> 16) & 0x7fffu);
}

int DrawSource::percent() {
  return next() % 100;
}

std::int32_t scaleYear(std::int32_t year) {
  if (kLastCenturyYears.holds(year)) return year % 100;
  if (kThisCenturyYears.holds(year)) return year % 10 + 100;
  return year;
}

FortuneValues drawFortune(const BirthDate& date) {
  DrawSource source;
  return drawFortune(date, source);
}

FortuneValues drawFortune(const BirthDate& date, DrawSource& source) {
  const std::int32_t year = scaleYear(date.year);
  const std::int32_t dayPlusMonth = date.day + date.month;
  const std::int32_t span = year - dayPlusMonth;

  FortuneValues values;
  values.self = drawBetween(source, dayPlusMonth, span);
  values.work = drawBetween(source, dayPlusMonth, span);
  values.home = drawBetween(source, dayPlusMonth, span);
  values.beloved = drawBetween(source, dayPlusMonth, span);

  values.nationality = kFirstNationalityRow;  // when no draw can reach the table
  for (int i = 0; i < kMaxNationalityDraws; ++i) {
    const std::int32_t row = drawBetween(source, dayPlusMonth, span);
    if (row >= kFirstNationalityRow && row <= kLastNationalityRow) {
      values.nationality = row;
      break;
    }
  }

  for (int i = 0; i < kLuckDraws; ++i) {
    const std::int32_t value = drawBetween(source, dayPlusMonth, span + kLuckSpanExtra);
    if (value % 3 == 0 || value % 5 == 0 || value % 7 == 0) ++values.luck;
  }
  return values;
}

}  // namespace teller
