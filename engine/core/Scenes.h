#pragma once
// Scenes: the build list ("<content>/Scenes/BuildList.json": {"scenes": ["Loading", "Game"]}) and
// loading a scene by build index or name. A scene file ("<content>/Scenes/<name>.json") is
// {"objects": [nodes]} with nodes as in TemplateBuilder; references by path start at a root's name.
// Loading replaces every root object that is not kept through scene loads, at the end of the frame
// in which it was asked for.

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Delegate.h"

namespace engine {

class Scenes {
public:
  // Reads the build list; false (with an error line) when it is missing or malformed.
  static bool LoadBuildList();
  static int sceneCountInBuildSettings();
  static const std::vector<std::string>& buildList();
  static int BuildIndexOf(std::string_view name);

  // Asks for a scene at the end of this frame; an unknown index or name is an error line.
  static void LoadScene(int buildIndex);
  static void LoadScene(std::string_view name);
  // Loads at once (start-up and tests); false when the scene could not be read.
  static bool LoadSceneNow(int buildIndex);

  static int activeSceneIndex();
  static const std::string& activeSceneName();
  // Called with the build index after each scene load.
  static Delegate<void(int)>& sceneLoaded();

  // The runtime's end-of-frame step.
  static void ProcessPendingLoad();
};

}  // namespace engine
