#pragma once
// KeyCode: the keyboard keys and mouse buttons a game can ask about.
//
// The numeric values are the usual engine's key codes (W = 119, Space = 32, LeftShift = 304), so a
// key stored as a number in a template or a setting reads back as the same key. Names are the
// enumerator names ("A", "Alpha1", "Space", "LeftArrow", "F5", "Mouse0"), matched exactly.

#include <optional>
#include <string_view>

namespace engine {

enum class KeyCode : int {
  None = 0,
  Backspace = 8,
  Tab = 9,
  Return = 13,
  Escape = 27,
  Space = 32,
  Alpha0 = 48,
  Alpha1,
  Alpha2,
  Alpha3,
  Alpha4,
  Alpha5,
  Alpha6,
  Alpha7,
  Alpha8,
  Alpha9,
  A = 97,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
  UpArrow = 273,
  DownArrow = 274,
  RightArrow = 275,
  LeftArrow = 276,
  F1 = 282,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  F11,
  F12,
  LeftShift = 304,
  LeftControl = 306,
  LeftAlt = 308,
  Mouse0 = 323,
  Mouse1 = 324,
  Mouse2 = 325,
};

// One more than the largest key value: the size of a table indexed by key.
inline constexpr int kKeyCodeLimit = static_cast<int>(KeyCode::Mouse2) + 1;

// The key with that exact name; empty for an unknown name and for "None", which is no key.
std::optional<KeyCode> KeyCodeFromName(std::string_view name);

// The name of a key ("None" for KeyCode::None or a value that is no key).
std::string_view KeyCodeName(KeyCode key);

// The mouse button (0..2) a Mouse0..Mouse2 key stands for; empty for every other key.
std::optional<int> MouseButtonOf(KeyCode key);

}  // namespace engine
