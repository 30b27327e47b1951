#pragma once
// Msg: one message of the message bus, a type number with an optional payload.

#include <any>
#include <utility>

namespace ORLEQ::Message {

class Msg {
public:
  Msg(int type, std::any data) : Type(type), Data(std::move(data)) {}

  int Type;
  // Empty for none.
  std::any Data;
};

}  // namespace ORLEQ::Message
