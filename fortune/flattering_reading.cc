#include "fortune/flattering_reading.h"

#include <array>
#include <string_view>

namespace teller {

namespace {

constexpr std::array<std::string_view, 8> kFlatteringReading = {{
    "Sami vi scitaete, chto vi skromnyaga",
    "Na rabote ili uchebe dumaut, chto vi botanik",
    "Doma vas schitaut umnichkoi",
    "Vash lubimii chelovek dumaet o vas, kak o genie",
    "Vasha nazional'nost' - Russkii",
    "Vasha Kompania - Korvaldes Zazuvizuzida",
    "Uroven' vashei udachi - 100%",
    "Vi samii udachlivii!                            ",
}};

}  // namespace

bool isFlatteringDate(const BirthDate& date) {
  return date.day == 23 && date.month == 4 && (date.year == 1990 || date.year == 90);
}

void printFlatteringReading(Console& console) {
  for (std::string_view line : kFlatteringReading) {
    console.write(line);
    console.endLine();
  }
}

}  // namespace teller
