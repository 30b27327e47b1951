#pragma once
// GuideInfo: one tutorial step as read from the guide file.

#include <cstdint>
#include <string>

#include <pugixml.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/guide/GuideCompleteType.h"
#include "game/guide/GuideDialogDirection.h"

class GuideInfo {
public:
  // The step's number as written; not used for ordering or lookup.
  std::int32_t ID = 0;
  GuideCompleteType completeType = GuideCompleteType::None;
  // The target's IGuide decides when the step starts and ends.
  bool controlByIGuide = false;
  // Window steps: darken the screen around the target.
  bool isShowBg = false;
  // Empty or blank: no dialog.
  std::string dialog;
  GuideDialogDirection dialogDirection = GuideDialogDirection::None;
  // Resolved when the file is read; empty when nothing matched.
  engine::Ref<engine::GameObject> arrowTarget;
  // The path as written, for error lines.
  std::string arrowTargetPath;
  // World steps: distance at which the car counts as arrived.
  float reachDistance = 0.0f;

  // A step from the attributes of a step element; a missing attribute reads as "".
  static GuideInfo FromXml(const pugi::xml_node& node);
};
