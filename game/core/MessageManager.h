#pragma once
// MessageManager: the message bus. Delivers each message at once to the listeners registered for
// its type, in registration order. A listener that fails is reported with an error line and ends
// that delivery only; the sender never sees the failure.

#include <any>
#include <map>

#include "engine/base/Delegate.h"
#include "game/core/Msg.h"
#include "game/core/Singleton.h"

namespace ORLEQ::Message {

class MessageManager : public ORLEQ::Manager::Singleton<MessageManager> {
public:
  using MsgDeletege = engine::Delegate<void(const Msg&)>;

  // Appends `handle` to the listeners of `type`; nothing for an empty handle.
  void RegisterListener(int type, MsgDeletege::CallbackType handle);
  // Removes one occurrence of `handle` from the listeners of `type`.
  void RemoveListener(int type, const MsgDeletege::CallbackType& handle);
  // Forgets every listener of every type.
  void Clear();
  void SendMsg(int type, std::any data = {});

private:
  friend class ORLEQ::Manager::Singleton<MessageManager>;
  MessageManager() = default;

  std::map<int, MsgDeletege> MsgMap;
};

}  // namespace ORLEQ::Message
