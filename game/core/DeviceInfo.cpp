/*
 * Sorts the screen by height over width into open bands, with Normal for ratios outside them.
 */
#include "game/core/DeviceInfo.h"

#include "engine/core/Application.h"

DeviceInfo::DeviceType DeviceInfo::CurrentDevice() {
  const float r = static_cast<float>(engine::Screen::height()) / static_cast<float>(engine::Screen::width());
  if (r > 1.3f && r < 1.4f) return DeviceType::iPad;
  if (r > 1.7f && r < 1.8f) return DeviceType::Normal;
  if (r > 1.8f && r < 2.1f) return DeviceType::AndroidNarrow;
  if (r > 2.1f && r < 2.2f) return DeviceType::iPhoneX;
  if (r > 2.2f) return DeviceType::SuperNarrow;
  // 1.25 is exact in binary, so 1350 by 1080 matches; 1.5 falls through to Normal.
  if (r == 1.25f) return DeviceType::Ads;
  return DeviceType::Normal;
}

bool DeviceInfo::IsEditor() { return engine::Application::isEditor(); }
