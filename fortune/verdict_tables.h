#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "text/text.h"

namespace teller {

/// One row of what people think of the person, in the form each opinion line needs:
/// the self and work lines take the nominative, the home line the instrumental and the
/// beloved line the prepositional. The credit rows at the end differ a little per line.
struct EpithetRow {
  Text self;
  Text work;
  Text home;
  Text beloved;
};

/// A range of luck counts and the verdict on it.
struct LuckBand {
  std::int32_t low;
  std::int32_t high;
  Text verdict;
};

/// How many rows each table has, stated here alone: the definitions take their sizes
/// from these, and a row too few would be left empty, which the tables' checks refuse.
constexpr std::size_t kEpithetRows = 105;
constexpr std::size_t kNationalityRows = 48;
constexpr std::size_t kLuckBandRows = 6;

/// The draws number the rows of the epithets and the nationalities from these; a draw
/// outside a table's numbers finds no row.
constexpr std::int32_t kFirstEpithetRow = 2;
constexpr std::int32_t kLastEpithetRow =
    kFirstEpithetRow + static_cast<std::int32_t>(kEpithetRows) - 1;
constexpr std::int32_t kFirstNationalityRow = 3;
constexpr std::int32_t kLastNationalityRow =
    kFirstNationalityRow + static_cast<std::int32_t>(kNationalityRows) - 1;

extern const std::array<EpithetRow, kEpithetRows> kEpithets;
extern const std::array<Text, kNationalityRows> kNationalities;
/// Luck counts 0 to 100, from the unluckiest up.
extern const std::array<LuckBand, kLuckBandRows> kLuckBands;

}  // namespace teller
