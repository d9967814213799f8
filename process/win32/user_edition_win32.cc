// The language of the user interface decides, as it does for every other program on
// Windows; LC_ALL and LANG belong to POSIX layers there and are not read.

#include <windows.h>

#include "process/edition_choice.h"

namespace teller {

Edition userEdition() {
  return PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_RUSSIAN ? Edition::kCyrillic
                                                                   : Edition::kLatin;
}

}  // namespace teller
