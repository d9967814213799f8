#include "process/edition_choice.h"

#include <string_view>

namespace teller {

Edition localeEdition(const char* lcAll, const char* lcMessages, const char* lang) {
  std::string_view locale;
  for (const char* value : {lcAll, lcMessages, lang}) {
    if (value != nullptr && *value != '\0') {
      locale = value;
      break;
    }
  }
  // language[_territory][.codeset][@modifier]
  const std::string_view language = locale.substr(0, locale.find_first_of("_.@"));
  return language == "ru" ? Edition::kCyrillic : Edition::kLatin;
}

}  // namespace teller
