#pragma once

#include <array>
#include <string_view>

#include "text/text.h"

namespace teller {

/// An edition as the user chooses it: the option's name (`--latin`), the name on its
/// button on the page, and the language of its texts (a BCP 47 tag).
struct EditionName {
  Edition edition;
  std::string_view option;
  std::string_view button;
  std::string_view language;
};

/// Every edition, in the order they are offered. The command line and the page both take
/// them from here, so a new edition is named once.
inline constexpr std::array<EditionName, 3> kEditions = {{
    {Edition::kLatin, "latin", "Latinica", "ru"},
    {Edition::kCyrillic, "cyrillic", "Кириллица", "ru"},
    {Edition::kEnglish, "english", "English", "en"},
}};

/// The row of kEditions that names `edition`.
constexpr const EditionName& editionName(Edition edition) {
  for (const EditionName& name : kEditions) {
    if (name.edition == edition) return name;
  }
  return kEditions[0];
}

}  // namespace teller
