#include "game/ui/framework/WinEnum.h"

namespace ORLEQ::UIFramework {

namespace {

struct Entry {
  WinEnum value;
  std::string_view name;
  std::string_view remark;
};

constexpr Entry kEntries[] = {
    {WinEnum::None, "None", "空"},
    {WinEnum::Main, "Main", "主界面"},
    {WinEnum::Pause, "Pause", "暂停界面"},
    {WinEnum::Setting, "Setting", "设置界面"},
    {WinEnum::Bezier, "Bezier", "贝塞尔界面"},
    {WinEnum::Upgrade, "Upgrade", "升级"},
    {WinEnum::Guide, "Guide", "指引"},
    {WinEnum::Special, "Special", "作弊"},
    {WinEnum::Fail, "Fail", "失败"},
    {WinEnum::Complete, "Complete", "成功"},
    {WinEnum::PixelUpgrade, "PixelUpgrade", "像素升级"},
};

const Entry* Find(WinEnum value) {
  for (const Entry& entry : kEntries)
    if (entry.value == value) return &entry;
  return nullptr;
}

}  // namespace

std::string WinEnumName(WinEnum value) {
  const Entry* entry = Find(value);
  return entry ? std::string(entry->name) : std::to_string(static_cast<std::int32_t>(value));
}

std::string_view WinEnumRemark(WinEnum value) {
  const Entry* entry = Find(value);
  return entry ? entry->remark : std::string_view{};
}

}  // namespace ORLEQ::UIFramework
