#pragma once
// DeviceInfo: the shape class of the screen, which decides the interface adaptations.

class DeviceInfo {
public:
  enum class DeviceType { iPad = 0, Normal = 1, AndroidNarrow = 2, iPhoneX = 3, SuperNarrow = 4, Ads = 5 };

  // The class of the current screen by its height / width ratio.
  static DeviceType CurrentDevice();
  // True when running inside the editor.
  static bool IsEditor();
};
