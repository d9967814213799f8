#include <cstdlib>

#include "process/edition_choice.h"

namespace teller {

Edition userEdition() {
  return localeEdition(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
}

}  // namespace teller
