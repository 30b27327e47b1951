#pragma once
// GuideInfoName: the attribute names of a step element in the guide file.

#include <string_view>

class GuideInfoName {
public:
  static constexpr std::string_view ID = "ID";
  static constexpr std::string_view GuideCompleteType = "GuideCompleteType";
  static constexpr std::string_view IsShowBg = "ShowMaskOrBg";
  static constexpr std::string_view Dialog = "Dialog";
  static constexpr std::string_view DialogDirection = "GuideDialogDirection";
  static constexpr std::string_view ArrowTargetPath = "ArrowTargetPath";
  static constexpr std::string_view ReachDistance = "ReachDistance";
  static constexpr std::string_view ControlByIGuide = "ControlByIGuide";
};
