#pragma once

#include "text/text.h"

namespace teller {

/// The edition a POSIX locale asks for, given the values of LC_ALL, LC_MESSAGES and LANG
/// (null when unset): the first of them that is set and not empty names the locale, and a
/// language of "ru" ("ru", "ru_RU.UTF-8", "ru_UA.KOI8-U@...") gives Cyrillic. No locale, C,
/// POSIX or any other language gives Latin.
Edition localeEdition(const char* lcAll, const char* lcMessages, const char* lang);

/// The edition the user's system asks for: on POSIX its locale (as localeEdition() reads
/// the environment), on Windows the user interface language (Russian gives Cyrillic).
Edition userEdition();

}  // namespace teller
