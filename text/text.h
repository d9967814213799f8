#pragma once

#include <string_view>

#include "text/utf8.h"

namespace teller {

/// Which spelling the program writes its texts in: Russian in Latin letters (plain ASCII)
/// or in Cyrillic ones.
enum class Edition { kLatin, kCyrillic };

/// One text of the program in both spellings, so that no text exists in one edition only.
/// The Cyrillic is held as UTF-8; the output's edge turns it into the bytes the screen
/// reads. The spellings are plain string literals, trailing blanks included, rather than
/// string views: a row of a table then holds one pointer per spelling instead of a pointer
/// and a length, and those tables are a good part of what the page downloads.
struct Text {
  const char* latin = "";
  const char* cyrillic = "";

  /// The spelling of `edition`.
  constexpr std::string_view in(Edition edition) const {
    return edition == Edition::kCyrillic ? cyrillic : latin;
  }
  /// Whether the text is there at all (an unused line of a table is empty).
  constexpr bool empty() const { return *latin == '\0'; }
};

/// Whether both spellings are there and a padded Latin cell (one ending in blanks that
/// fill a width) takes the same width on the screen in Cyrillic, padded with blanks where
/// the Cyrillic word is shorter.
constexpr bool spelledAlike(std::string_view latin, std::string_view cyrillic) {
  if (latin.empty() || cyrillic.empty()) return false;
  return latin.back() != ' ' || utf8::screenWidth(cyrillic) == latin.size();
}
constexpr bool spelledAlike(const Text& text) {
  return spelledAlike(text.in(Edition::kLatin), text.in(Edition::kCyrillic));
}

}  // namespace teller
