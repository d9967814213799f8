#pragma once

#include <cstddef>
#include <string_view>

namespace teller {

/// Which spelling the program writes its texts in: Russian in Latin letters (plain ASCII)
/// or in Cyrillic ones.
enum class Edition { kLatin, kCyrillic };

/// One text of the program in both spellings, so that no text exists in one edition only.
/// The Cyrillic is held as UTF-8; the output's edge turns it into the bytes the screen
/// reads.
struct Text {
  std::string_view latin;
  std::string_view cyrillic;

  /// The spelling of `edition`.
  constexpr std::string_view in(Edition edition) const {
    return edition == Edition::kCyrillic ? cyrillic : latin;
  }
};

/// How many characters UTF-8 text shows on a screen: its code points (every byte that
/// does not continue a sequence), one column each for the letters this program writes.
constexpr std::size_t screenWidth(std::string_view utf8) {
  std::size_t width = 0;
  for (const char c : utf8) {
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++width;
  }
  return width;
}

/// Whether both spellings are there and a padded Latin cell (one ending in blanks that
/// fill a width) takes the same width on the screen in Cyrillic, padded with blanks where
/// the Cyrillic word is shorter.
constexpr bool spelledAlike(const Text& text) {
  if (text.latin.empty() || text.cyrillic.empty()) return false;
  return text.latin.back() != ' ' || screenWidth(text.cyrillic) == text.latin.size();
}

}  // namespace teller
