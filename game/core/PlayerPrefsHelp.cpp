/*
 * Forwards typed reads and writes to the settings store that is current at the moment of the call.
 * The store is looked up anew each time, so no pointer to it is kept between calls.
 */
#include "game/core/PlayerPrefsHelp.h"

#include "engine/core/GameObject.h"
#include "engine/settings/Settings.h"

void PlayerPrefsHelp::Save(std::string_view key, int data) {
  if (auto* s = engine::Settings::Current()) s->SetInt(key, data);
}

void PlayerPrefsHelp::Save(std::string_view key, std::string_view data) {
  if (auto* s = engine::Settings::Current()) s->SetString(key, data);
}

void PlayerPrefsHelp::Save(std::string_view key, float data) {
  if (auto* s = engine::Settings::Current()) s->SetFloat(key, data);
}

int PlayerPrefsHelp::GetInt(std::string_view key, int def) {
  const auto* s = engine::Settings::Current();
  return s ? s->GetInt(key, def) : def;
}

std::string PlayerPrefsHelp::GetString(std::string_view key, std::string_view def) {
  const auto* s = engine::Settings::Current();
  // The default is copied into a string of its own, so the result does not depend on the caller's
  // buffer.
  return s ? s->GetString(key, def) : std::string(def);
}

float PlayerPrefsHelp::GetFloat(std::string_view key, float def) {
  const auto* s = engine::Settings::Current();
  return s ? s->GetFloat(key, def) : def;
}

bool PlayerPrefsHelp::Exist(std::string_view key) {
  const auto* s = engine::Settings::Current();
  return s && s->HasKey(key);
}

// The typed overloads only set a value in the store; this one tells the store itself to save.
void PlayerPrefsHelp::Save() {
  if (auto* s = engine::Settings::Current()) s->Save();
}

void PlayerPrefsHelp::DeleteKey(std::string_view key) {
  if (auto* s = engine::Settings::Current()) s->DeleteKey(key);
}

void PlayerPrefsHelp::DeleteAll() {
  if (auto* s = engine::Settings::Current()) s->DeleteAll();
}

// The object's own name comes in twice, since the walk starts at its own transform: "Coin" under
// "Room" under "Top" builds "CoinCoin_Room_" and returns "CoinCoin_Room". Renaming or reparenting
// an object changes its key, and data stored under the old key is no longer found.
std::string PlayerPrefsHelp::GetComponentID(const engine::Component* component) {
  if (!component) return {};
  std::string id = component->gameObject()->name();
  for (const engine::Transform* t = component->transform(); t->parent(); t = t->parent()) id += t->name() + "_";
  // An unnamed top-level object leaves nothing to cut.
  if (!id.empty()) id.pop_back();
  return id;
}
