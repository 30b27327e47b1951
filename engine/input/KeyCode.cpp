/*
 * Translates between key names, KeyCode values and mouse button numbers. One constant table serves
 * both directions: one lookup scans it by name and the other by value, so a key is known to both
 * or to neither. The mouse conversion needs no table and works on the numeric values alone.
 */
#include "engine/input/KeyCode.h"

#include <array>
#include <utility>

namespace engine {
namespace {

using Entry = std::pair<std::string_view, KeyCode>;
using enum KeyCode;

// A new KeyCode enumerator needs an entry here, or it can be neither loaded by name nor printed.
// None has no entry, so looking up the text "None" gives nullopt, while KeyCodeName reaches its
// fallback for it.
constexpr std::array kNames = {
    Entry{"Backspace", Backspace},
    Entry{"Tab", Tab},
    Entry{"Return", Return},
    Entry{"Escape", Escape},
    Entry{"Space", Space},
    Entry{"Alpha0", Alpha0},
    Entry{"Alpha1", Alpha1},
    Entry{"Alpha2", Alpha2},
    Entry{"Alpha3", Alpha3},
    Entry{"Alpha4", Alpha4},
    Entry{"Alpha5", Alpha5},
    Entry{"Alpha6", Alpha6},
    Entry{"Alpha7", Alpha7},
    Entry{"Alpha8", Alpha8},
    Entry{"Alpha9", Alpha9},
    Entry{"A", A},
    Entry{"B", B},
    Entry{"C", C},
    Entry{"D", D},
    Entry{"E", E},
    Entry{"F", F},
    Entry{"G", G},
    Entry{"H", H},
    Entry{"I", I},
    Entry{"J", J},
    Entry{"K", K},
    Entry{"L", L},
    Entry{"M", M},
    Entry{"N", N},
    Entry{"O", O},
    Entry{"P", P},
    Entry{"Q", Q},
    Entry{"R", R},
    Entry{"S", S},
    Entry{"T", T},
    Entry{"U", U},
    Entry{"V", V},
    Entry{"W", W},
    Entry{"X", X},
    Entry{"Y", Y},
    Entry{"Z", Z},
    Entry{"UpArrow", UpArrow},
    Entry{"DownArrow", DownArrow},
    Entry{"RightArrow", RightArrow},
    Entry{"LeftArrow", LeftArrow},
    Entry{"F1", F1},
    Entry{"F2", F2},
    Entry{"F3", F3},
    Entry{"F4", F4},
    Entry{"F5", F5},
    Entry{"F6", F6},
    Entry{"F7", F7},
    Entry{"F8", F8},
    Entry{"F9", F9},
    Entry{"F10", F10},
    Entry{"F11", F11},
    Entry{"F12", F12},
    Entry{"LeftShift", LeftShift},
    Entry{"LeftControl", LeftControl},
    Entry{"LeftAlt", LeftAlt},
    Entry{"Mouse0", Mouse0},
    Entry{"Mouse1", Mouse1},
    Entry{"Mouse2", Mouse2},
};

}  // namespace

std::optional<KeyCode> KeyCodeFromName(std::string_view name) {
  for (const auto& [entryName, key] : kNames) {
    if (entryName == name) return key;
  }
  return std::nullopt;
}

std::string_view KeyCodeName(KeyCode key) {
  for (const auto& [entryName, entryKey] : kNames) {
    if (entryKey == key) return entryName;
  }
  return "None";
}

std::optional<int> MouseButtonOf(KeyCode key) {
  // Relies on Mouse0, Mouse1 and Mouse2 having consecutive values: Mouse1 gives 324 - 323 = 1.
  if (key < Mouse0 || key > Mouse2) return std::nullopt;
  return static_cast<int>(key) - static_cast<int>(Mouse0);
}

}  // namespace engine
