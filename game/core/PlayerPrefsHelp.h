#pragma once
// PlayerPrefsHelp: the typed front to the engine's stored settings, where all progress lives.
// Without a current settings store, reads give their defaults and writes do nothing.

#include <string>
#include <string_view>

#include "engine/core/Component.h"

class PlayerPrefsHelp {
public:
  static void Save(std::string_view key, int data);
  static void Save(std::string_view key, std::string_view data);
  static void Save(std::string_view key, const char* data) { Save(key, std::string_view(data)); }
  static void Save(std::string_view key, float data);
  // The stored value, or `def` when the key is absent or holds another type.
  static int GetInt(std::string_view key, int def = 1);
  static std::string GetString(std::string_view key, std::string_view def = "");
  static float GetFloat(std::string_view key, float def = 0.0f);
  static bool Exist(std::string_view key);
  // Writes the store to permanent storage now.
  static void Save();
  static void DeleteKey(std::string_view key);
  static void DeleteAll();

  // A key from the object's name and its ancestors (the top-most one excluded): the name, then each
  // transform's name with "_" up to the top, without the last character.
  static std::string GetComponentID(const engine::Component* component);
};
