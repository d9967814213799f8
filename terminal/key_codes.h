#pragma once

namespace teller {

/// The codes a key wait returns beside a key's own character.
constexpr int kNoKeyboard = -1;  ///< there is no keyboard to read, or it has gone
/// The first code of a key without a character: 224 for the cursor and editing block and
/// F11 and F12, 0 for the other function keys, the keypad's cursor keys and Alt combinations.
constexpr int kExtendedKey = 224;
constexpr int kFunctionKey = 0;

}  // namespace teller
