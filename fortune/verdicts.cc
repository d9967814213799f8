#include "fortune/verdicts.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "fortune/verdict_tables.h"

namespace teller {

namespace {

struct OpinionLine {
  Text opening;
  std::int32_t FortuneValues::*value;
  Text EpithetRow::*form;
};

constexpr std::array<OpinionLine, 4> kOpinionLines = {{
    {TELLER_TEXT("Sami vi scitaete, chto vi ", "Сами вы считаете, что вы ", "You think you're "),
     &FortuneValues::self, &EpithetRow::self},
    {TELLER_TEXT("Na rabote ili uchebe dumaut, chto vi ", "На работе или учебе думают, что вы ",
                 "At work or school they think you're "),
     &FortuneValues::work, &EpithetRow::work},
    {TELLER_TEXT("Doma vas schitaut ", "Дома вас считают ", "At home they take you for "),
     &FortuneValues::home, &EpithetRow::home},
    // The Cyrillic opening stops before the preposition, "о" or "об" by the word that
    // follows, and each beloved cell begins with it.
    {TELLER_TEXT("Vash lubimii chelovek dumaet o vas, kak o ",
                 "Ваш любимый человек думает о вас как ", "Your sweetheart thinks of you as "),
     &FortuneValues::beloved, &EpithetRow::beloved},
}};

constexpr Text kNationalityOpening =
    TELLER_TEXT("Vasha nazional'nost' - ", "Ваша национальность — ", "Your nationality: ");
constexpr Text kLuckOpening =
    TELLER_TEXT("Uroven' vashei udachi - ", "Уровень вашей удачи — ", "Your luck rating: ");
constexpr std::string_view kLuckClosing = "%. ";

// The row of a table whose first row has number `first`, or nothing outside the table.
template <typename Row, std::size_t N>
std::optional<Row> findRow(const std::array<Row, N>& table, std::int32_t first, std::int32_t row) {
  if (row < first || row - first >= static_cast<std::int32_t>(N)) return std::nullopt;
  return table[static_cast<std::size_t>(row - first)];
}

// One line: its opening and its row's text. A draw that finds no row in its table
// (a year typed as 0 or 1 can draw below every row) leaves its line out whole.
void writeLine(Console& console, const Text& opening, std::optional<Text> text) {
  if (!text) return;
  console.write(opening);
  console.write(*text);
  console.endLine();
}

}  // namespace

void printVerdicts(Console& console, const FortuneValues& values) {
  for (const OpinionLine& line : kOpinionLines) {
    const std::optional<EpithetRow> row = findRow(kEpithets, kFirstEpithetRow, values.*line.value);
    writeLine(console, line.opening, row ? std::optional((*row).*line.form) : std::nullopt);
  }
  writeLine(console, kNationalityOpening,
            findRow(kNationalities, kFirstNationalityRow, values.nationality));

  console.write(kLuckOpening);
  console.writeNumber(values.luck);
  console.write(kLuckClosing);
  console.endLine();
  for (const LuckBand& band : kLuckBands) {
    if (values.luck >= band.low && values.luck <= band.high) console.write(band.verdict);
  }
  console.endLine();
}

}  // namespace teller
