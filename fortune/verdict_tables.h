#pragma once

#include <array>
#include <cstdint>
#include <tuple>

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

constexpr std::int32_t kFirstEpithetRow = 2;
constexpr std::int32_t kFirstNationalityRow = 3;

/// Rows 2 to 106, the first at kFirstEpithetRow.
extern const std::array<EpithetRow, 105> kEpithets;
/// Rows 3 to 50, the first at kFirstNationalityRow.
extern const std::array<Text, 48> kNationalities;
/// The last nationality row, as the table's length makes it: the draws aim at the rows
/// the table has.
constexpr std::int32_t kLastNationalityRow =
    kFirstNationalityRow + static_cast<std::int32_t>(std::tuple_size_v<decltype(kNationalities)>) -
    1;
/// Luck counts 0 to 100, from the unluckiest up.
extern const std::array<LuckBand, 6> kLuckBands;

}  // namespace teller
