#include "fortune/flattering_reading.h"

#include <array>

#include "text/text.h"

namespace teller {

namespace {

constexpr std::array<Text, 8> kFlatteringReading = {{
    TELLER_TEXT("Sami vi scitaete, chto vi skromnyaga", "Сами вы считаете, что вы скромняга",
                "You think you're the modest type"),
    TELLER_TEXT("Na rabote ili uchebe dumaut, chto vi botanik",
                "На работе или учебе думают, что вы ботаник",
                "At work or school they think you're a nerd"),
    TELLER_TEXT("Doma vas schitaut umnichkoi", "Дома вас считают умничкой",
                "At home they take you for a smarty"),
    TELLER_TEXT("Vash lubimii chelovek dumaet o vas, kak o genie",
                "Ваш любимый человек думает о вас как о гении",
                "Your sweetheart thinks of you as a genius"),
    TELLER_TEXT("Vasha nazional'nost' - Russkii", "Ваша национальность — русский",
                "Your nationality: Russian"),
    TELLER_TEXT("Vasha Kompania - Korvaldes Zazuvizuzida", "Ваша компания — Корвалдес Зазувизузида",
                "Your company: Korvaldes Zazuvizuzida"),
    TELLER_TEXT("Uroven' vashei udachi - 100%", "Уровень вашей удачи — 100%.",
                "Your luck rating: 100%."),
    TELLER_TEXT("Vi samii udachlivii!                            ",
                "Вы самый удачливый!                             ",
                "You're the luckiest of all!                     "),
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
