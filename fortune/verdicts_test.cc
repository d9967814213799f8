#include "fortune/verdicts.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/test_console.h"

namespace teller {
namespace {

std::string verdicts(const FortuneValues& values) {
  TestConsole t("");
  printVerdicts(t.console, values);
  return t.output();
}

TEST(PrintVerdicts, ReadingOfFifteenthMay1990) {
  EXPECT_EQ(verdicts({48, 67, 44, 20, 36, 45}),
            "Sami vi scitaete, chto vi umneishii chelovek v mire\n"
            "Na rabote ili uchebe dumaut, chto vi loh      \n"
            "Doma vas schitaut obormotom  \n"
            "Vash lubimii chelovek dumaet o vas, kak o razmandaye\n"
            "Vasha nazional'nost' - Inoplanetyanin....\n"
            "Uroven' vashei udachi - 45%. \n"
            "U vas est' belie i chernie polosi v gizni!\n");
}

TEST(PrintVerdicts, EachLineTakesItsOwnRowInItsOwnForm) {
  EXPECT_EQ(verdicts({2, 103, 90, 9, 3, 0}),
            "Sami vi scitaete, chto vi lignik-durachok\n"
            "Na rabote ili uchebe dumaut, chto vi streptizer\n"
            "Doma vas schitaut hilyakom   \n"
            "Vash lubimii chelovek dumaet o vas, kak o umnichke  \n"
            "Vasha nazional'nost' - Marsianin  \n"
            "Uroven' vashei udachi - 0%. \n"
            "Vi polnii neudachnik!\n");
}

TEST(PrintVerdicts, CreditRowsHaveTheirOwnTextOnEachLine) {
  EXPECT_EQ(verdicts({104, 105, 106, 104, 50, 100}),
            "Sami vi scitaete, chto vi ... Korvaldes Divevudiziv\n"
            "Na rabote ili uchebe dumaut, chto vi .. Versia programmi 2.3 \n"
            "Doma vas schitaut .. Esli ti vidish etu stroku,tebe povezlo!\n"
            "Vash lubimii chelovek dumaet o vas, kak o ... Korvaldese Divevudiziv\n"
            "Vasha nazional'nost' - Russkii  \n"
            "Uroven' vashei udachi - 100%. \n"
            "Vi samii udachlivii! Takogo ne bivaet\n");
  EXPECT_EQ(verdicts({106, 104, 105, 105, 24, 99}),
            "Sami vi scitaete, chto vi ... Esli ti vidish etu stroku,tebe povezlo!\n"
            "Na rabote ili uchebe dumaut, chto vi .. Korvaldes Divevudiziv\n"
            "Doma vas schitaut .. Versia programmi 2.3 \n"
            "Vash lubimii chelovek dumaet o vas, kak o ... Versia programmi 2.3 \n"
            "Vasha nazional'nost' - Russkii, chert poberi!\n"
            "Uroven' vashei udachi - 99%. \n"
            "Vi ochen' udachlivii chelovek!\n");
}

TEST(PrintVerdicts, ValueWithoutRowLeavesItsLineOutWhole) {
  EXPECT_EQ(verdicts({1, 0, 3, 107, 3, 47}),
            "Doma vas schitaut alkogolikom\n"
            "Vasha nazional'nost' - Marsianin  \n"
            "Uroven' vashei udachi - 47%. \n"
            "U vas est' belie i chernie polosi v gizni!\n");
}

TEST(PrintVerdicts, LuckBandsMeetAtTheirBoundaries) {
  struct Case {
    int luck;
    const char* verdict;
  };
  for (const Case c :
       {Case{19, "Vi polnii neudachnik!"}, Case{20, "Vi srednii neudachnik!"},
        Case{39, "Vi srednii neudachnik!"}, Case{40, "U vas est' belie i chernie polosi v gizni!"},
        Case{59, "U vas est' belie i chernie polosi v gizni!"},
        Case{60, "Vi dovol'no udachlivii chelovek!"}, Case{79, "Vi dovol'no udachlivii chelovek!"},
        Case{80, "Vi ochen' udachlivii chelovek!"}}) {
    const std::string out = verdicts({9, 9, 9, 9, 9, c.luck});
    const std::string tail =
        "Uroven' vashei udachi - " + std::to_string(c.luck) + "%. \n" + c.verdict + "\n";
    EXPECT_EQ(out.substr(out.size() - tail.size()), tail) << c.luck;
  }
}

}  // namespace
}  // namespace teller
