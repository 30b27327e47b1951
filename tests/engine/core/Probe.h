#pragma once
// Probe: a behaviour that writes each lifecycle message it receives to a journal as "label.Message",
// and can run an action inside a chosen message, so tests can change the world in the middle of a
// pass.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine::test {

using Journal = std::vector<std::string>;

class Probe : public MonoBehaviour {
public:
  Probe(Journal& journal, std::string label) : journal_(journal), label_(std::move(label)) {}

  // Runs `action` every time `message` ("Awake", "Update", ...) arrives, after journaling it.
  Probe* On(const std::string& message, std::function<void()> action) {
    actions_[message] = std::move(action);
    return this;
  }

protected:
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

private:
  void Note(const std::string& message) {
    journal_.push_back(label_ + "." + message);
    if (const auto it = actions_.find(message); it != actions_.end()) it->second();
  }

  Journal& journal_;
  std::string label_;
  std::map<std::string, std::function<void()>> actions_;
};

}  // namespace engine::test
