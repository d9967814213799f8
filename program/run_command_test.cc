#include "program/run_command.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "program/exit_status.h"
#include "program/version.h"
#include "tests/support/test_console.h"
#include "tests/support/texts.h"

namespace teller {
namespace {

struct CommandRun {
  int status = -1;
  std::string output;
  std::string complaints;
  std::vector<BirthDate> accepted;
};

CommandRun runWith(const Command& command, Edition edition = Edition::kLatin) {
  TestConsole t("15 5 1990\n", Screen{}, {' ', ' '}, edition);
  CommandRun run;
  run.status = runCommand(
      command, t.console,
      [&run](std::string_view line) { run.complaints.append(line).append("\n"); },
      [&run](const BirthDate& date) { run.accepted.push_back(date); });
  run.output = t.output();
  return run;
}

// What the user sees for each action, on which stream, and the status it ends with.
TEST(RunCommand, EachActionWritesWhereItShouldAndEndsWithItsStatus) {
  const CommandRun help = runWith({Action::kHelp, {}, {}});
  EXPECT_EQ(help.output, std::string(kUsage.in(Edition::kLatin)) + "\n");
  EXPECT_EQ(help.complaints, "");
  EXPECT_EQ(help.status, kExitOrdinary);
  // The help speaks the edition's language; the options keep their names.
  const CommandRun russian = runWith({Action::kHelp, {}, {}}, Edition::kCyrillic);
  EXPECT_TRUE(russian.output.starts_with("Запуск: fortune-teller [--cyrillic|--latin|--english]"))
      << russian.output;

  const CommandRun version = runWith({Action::kVersion, {}, {}});
  EXPECT_EQ(version.output, "fortune-teller " + std::string(kVersion) + "\n");
  EXPECT_EQ(version.status, kExitOrdinary);

  const CommandRun usage = runWith({Action::kUsageError, {}, "fortune-teller: no"});
  EXPECT_EQ(usage.output, "");
  EXPECT_EQ(usage.complaints, "fortune-teller: no\n" + texts::kTryHelp);
  EXPECT_EQ(usage.status, kExitUsage);

  const Command impossibleDate = {
      Action::kImpossibleDate, {31, 4, 1990}, {}, TELLER_TEXT("Idiot!", "Идиот!", "Idiot!")};
  const CommandRun impossible = runWith(impossibleDate);
  EXPECT_EQ(impossible.output, "");
  EXPECT_EQ(impossible.complaints, "Idiot!\n");
  EXPECT_EQ(impossible.status, kExitDataError);
  EXPECT_TRUE(impossible.accepted.empty());
  // The scolding is spelt in the console's edition.
  EXPECT_EQ(runWith(impossibleDate, Edition::kCyrillic).complaints, "Идиот!\n");
}

// Both ways to a fortune report the date they tell: the reading at once, and the game,
// which reads its date from the input.
TEST(RunCommand, ReportsTheDateWhoseFortuneIsTold) {
  const CommandRun reading = runWith({Action::kReading, {23, 4, 90}, {}});
  EXPECT_EQ(reading.status, kExitFlatteringReading);
  EXPECT_EQ(reading.output.substr(0, 17), "Sami vi scitaete,");
  ASSERT_EQ(reading.accepted.size(), 1u);
  EXPECT_EQ(reading.accepted[0].year, 90);

  const CommandRun game = runWith({Action::kPlay, {}, {}});
  EXPECT_EQ(game.status, kExitOrdinary);
  ASSERT_EQ(game.accepted.size(), 1u);
  EXPECT_EQ(game.accepted[0].day, 15);
  EXPECT_EQ(game.accepted[0].year, 1990);
  EXPECT_EQ(game.complaints, "");
}

}  // namespace
}  // namespace teller
