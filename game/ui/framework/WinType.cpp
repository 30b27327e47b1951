#include "game/ui/framework/WinType.h"

namespace ORLEQ::UIFramework {

namespace {

struct Entry {
  WinType value;
  std::string_view name;
  std::string_view remark;
};

constexpr Entry kEntries[] = {
    {WinType::None, "None", "空"},
    {WinType::Normal, "Normal", "正常UI 隐藏游戏本体"},
    {WinType::Interlude, "Interlude", "过场 与游戏并存 并且可以操控（过场动画等）"},
    {WinType::Notify, "Notify", "过场 与游戏并存 屏幕一边通知"},
};

const Entry* Find(WinType value) {
  for (const Entry& entry : kEntries)
    if (entry.value == value) return &entry;
  return nullptr;
}

}  // namespace

std::string WinTypeName(WinType value) {
  const Entry* entry = Find(value);
  return entry ? std::string(entry->name) : std::to_string(static_cast<std::int32_t>(value));
}

std::string_view WinTypeRemark(WinType value) {
  const Entry* entry = Find(value);
  return entry ? entry->remark : std::string_view{};
}

}  // namespace ORLEQ::UIFramework
