#include "game/core/MessageManager.h"

#include <exception>
#include <string>
#include <typeinfo>

#include <fmt/format.h>

#include "game/core/CompilerTypeName.h"
#include "game/core/Extend.h"

namespace ORLEQ::Message {
namespace {

// C++ keeps no stack trace with a failure, so that part of the report stays empty.
void ReportListenerFailure(int type, const std::string& message, const std::string& fullText) {
  Extend::Error(fmt::format("SendMessage: \n{0},\n {1},\n {2},\n {3}", type, message, "", fullText));
}

}  // namespace

void MessageManager::RegisterListener(int type, MsgDeletege::CallbackType handle) {
  if (!handle) return;
  MsgMap[type] += std::move(handle);
}

void MessageManager::RemoveListener(int type, const MsgDeletege::CallbackType& handle) {
  if (!handle) return;
  const auto it = MsgMap.find(type);
  if (it == MsgMap.end()) {
    Extend::Error(fmt::format("RemoveListener: message type {0} has no listeners registered", type));
    return;
  }
  it->second -= handle;
}

void MessageManager::Clear() { MsgMap.clear(); }

void MessageManager::SendMsg(int type, std::any data) {
  const auto it = MsgMap.find(type);
  if (it == MsgMap.end()) return;
  const Msg msg(type, std::move(data));
  if (it->second.Empty()) return;
  // A copy: a listener may register or clear while the delivery runs.
  const MsgDeletege listeners = it->second;
  try {
    listeners(msg);
  } catch (const std::exception& e) {
    ReportListenerFailure(type, e.what(), CompilerTypeName(typeid(e)) + ": " + e.what());
  } catch (...) { ReportListenerFailure(type, "unknown failure", "unknown failure"); }
}

}  // namespace ORLEQ::Message
