#include "fortune/flattering_reading.h"

#include <array>

#include "text/text.h"

namespace teller {

namespace {

constexpr std::array<Text, 8> kFlatteringReading = {{
    {"Sami vi scitaete, chto vi skromnyaga", "Сами вы считаете, что вы скромняга"},
    {"Na rabote ili uchebe dumaut, chto vi botanik", "На работе или учебе думают, что вы ботаник"},
    {"Doma vas schitaut umnichkoi", "Дома вас считают умничкой"},
    {"Vash lubimii chelovek dumaet o vas, kak o genie",
     "Ваш любимый человек думает о вас как о гении"},
    {"Vasha nazional'nost' - Russkii", "Ваша национальность — русский"},
    {"Vasha Kompania - Korvaldes Zazuvizuzida", "Ваша компания — Корвалдес Зазувизузида"},
    {"Uroven' vashei udachi - 100%", "Уровень вашей удачи — 100%."},
    {"Vi samii udachlivii!                            ",
     "Вы самый удачливый!                             "},
}};

constexpr bool everyLineSpelledAlike() {
  for (const Text& line : kFlatteringReading) {
    if (!spelledAlike(line)) return false;
  }
  return true;
}
static_assert(everyLineSpelledAlike(), "the last line's blanks fill the same width in Cyrillic");

}  // namespace

bool isFlatteringDate(const BirthDate& date) {
  return date.day == 23 && date.month == 4 && (date.year == 1990 || date.year == 90);
}

void printFlatteringReading(Console& console) {
  for (const Text& line : kFlatteringReading) {
    console.write(line);
    console.endLine();
  }
}

}  // namespace teller
