#include "process/edition_choice.h"

#include <gtest/gtest.h>

namespace teller {
namespace {

TEST(LocaleEdition, FirstSetAndNonEmptyOfLcAllLcMessagesLangDecides) {
  struct Case {
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    Edition edition;
  };
  constexpr Edition kL = Edition::kLatin;
  constexpr Edition kC = Edition::kCyrillic;
  const Case cases[] = {
      {nullptr, nullptr, nullptr, kL},  // no locale at all
      {nullptr, nullptr, "C", kL},
      {nullptr, nullptr, "POSIX", kL},
      {nullptr, nullptr, "C.UTF-8", kL},
      {nullptr, nullptr, "en_US.UTF-8", kL},
      {nullptr, nullptr, "ru", kC},
      {nullptr, nullptr, "ru_RU.UTF-8", kC},
      {nullptr, nullptr, "ru_UA.KOI8-U", kC},
      {nullptr, nullptr, "ru_RU@euro", kC},
      {nullptr, nullptr, "ru@cyrillic", kC},
      {nullptr, nullptr, "ru.CP1251", kC},
      {nullptr, nullptr, "rus", kL},  // another language's code, not Russian
      {nullptr, nullptr, "uk_UA.UTF-8", kL},
      {nullptr, nullptr, "RU_RU.UTF-8", kL},  // language codes are small letters
      {nullptr, "ru_RU.UTF-8", "en_US.UTF-8", kC},
      {nullptr, "en_US.UTF-8", "ru_RU.UTF-8", kL},
      {"C", "ru_RU.UTF-8", "ru_RU.UTF-8", kL},
      {"ru_RU.KOI8-R", "en_US.UTF-8", "C", kC},
      {"", "", "ru_RU.UTF-8", kC},  // empty counts as unset
      {"", "en_GB.UTF-8", "ru_RU.UTF-8", kL},
      {"", "", "", kL},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(localeEdition(c.lcAll, c.lcMessages, c.lang), c.edition)
        << (c.lcAll ? c.lcAll : "(unset)") << " / " << (c.lcMessages ? c.lcMessages : "(unset)")
        << " / " << (c.lang ? c.lang : "(unset)");
  }
}

}  // namespace
}  // namespace teller
