#include "game/ui/framework/WinAttribute.h"

#include <map>

namespace {

// Registry entries live as long as the process, so their addresses are stable keys.
std::map<const engine::ClassInfo*, WinAttribute>& Declarations() {
  static std::map<const engine::ClassInfo*, WinAttribute> declarations;
  return declarations;
}

}  // namespace

const WinAttribute* WinAttribute::Of(const engine::ClassInfo& type) {
  const auto it = Declarations().find(&type);
  return it == Declarations().end() ? nullptr : &it->second;
}

void WinAttribute::Attach(const engine::ClassInfo& type, WinAttribute attribute) {
  Declarations().insert_or_assign(&type, std::move(attribute));
}
