/*
 * Checks how MessageManager hands messages to listeners registered by type number. Listeners made
 * by the fixture journal their label, the type and an int payload if there is one, so the journal
 * shows who was called and in which order. The remaining tests cover a throwing listener, removal
 * and clearing, and a message sent from inside a listener.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "game/core/MessageManager.h"
#include "tests/support/LogCaptureTest.h"

namespace core_test {
namespace {

using ORLEQ::Message::MessageManager;
using ORLEQ::Message::Msg;

class MessageManagerTest : public engine::test::LogCaptureTest {
protected:
  MessageManager::MsgDeletege::CallbackType Listener(std::string label) {
    return [this, label](const Msg& msg) {
      // The pointer form of any_cast gives null instead of throwing when the message carries no
      // int: SendMsg(3, 7) is journaled as "a:3/7" and SendMsg(3) as "a:3".
      const int* payload = std::any_cast<int>(&msg.Data);
      journal_.push_back(label + ":" + std::to_string(msg.Type) + (payload ? "/" + std::to_string(*payload) : ""));
    };
  }

  MessageManager& bus_ = MessageManager::Instance();
  std::vector<std::string> journal_;
};

TEST_F(MessageManagerTest, DeliversToTheListenersOfTheTypeInRegistrationOrder) {
  bus_.RegisterListener(3, Listener("a"));
  bus_.RegisterListener(3, Listener("b"));
  bus_.RegisterListener(4, Listener("other"));
  // A null callback must neither be called nor disturb the delivery to the others.
  bus_.RegisterListener(3, nullptr);
  bus_.SendMsg(3, 7);
  bus_.SendMsg(3);
  bus_.SendMsg(9);  // no listeners
  EXPECT_EQ(journal_, (std::vector<std::string>{"a:3/7", "b:3/7", "a:3", "b:3"}));
  EXPECT_TRUE(log_->Entries().empty());
}

TEST_F(MessageManagerTest, AFailingListenerEndsThatDeliveryWithAnErrorAndTheBusGoesOn) {
  bus_.RegisterListener(
      3, +[](const Msg&) { throw std::runtime_error("listener failed"); });
  bus_.RegisterListener(3, Listener("second"));
  // The exception is caught inside the bus and logged, so it does not reach the sender, but the
  // second listener is skipped.
  bus_.SendMsg(3);
  EXPECT_TRUE(journal_.empty());
  ASSERT_EQ(log_->Entries().size(), 1u);
  EXPECT_EQ(log_->Entries()[0].level, engine::LogLevel::Error);
  EXPECT_EQ(log_->Entries()[0].text, "SendMessage: \n3,\n listener failed,\n ,\n std::runtime_error: listener failed");

  bus_.RegisterListener(5, Listener("later"));
  bus_.SendMsg(5);
  EXPECT_EQ(journal_, (std::vector<std::string>{"later:5"}));
}

TEST_F(MessageManagerTest, RemovalTakesOneOccurrenceAndClearForgetsAll) {
  const auto a = Listener("a");
  bus_.RegisterListener(3, a);
  bus_.RegisterListener(3, a);
  bus_.RemoveListener(3, a);
  bus_.SendMsg(3);
  EXPECT_EQ(journal_, (std::vector<std::string>{"a:3"}));

  bus_.RemoveListener(3, a);
  bus_.SendMsg(3);  // an emptied type: nothing
  // Removing from a type that was never registered logs a message, unlike sending to a type whose
  // listeners are gone.
  bus_.RemoveListener(8, a);
  EXPECT_TRUE(log_->Contains("RemoveListener: message type 8 has no listeners registered"));

  bus_.RegisterListener(3, a);
  bus_.Clear();
  bus_.SendMsg(3);
  // The single entry is from the first delivery; nothing was added after Clear().
  EXPECT_EQ(journal_.size(), 1u);
}

TEST_F(MessageManagerTest, AMessageSentFromAListenerIsDeliveredAtOnce) {
  bus_.RegisterListener(1, [this](const Msg&) {
    journal_.push_back("outer");
    bus_.SendMsg(2);
    journal_.push_back("outer done");
  });
  bus_.RegisterListener(2, Listener("inner"));
  // Delivery is nested and not queued, so "inner:2" lands between the two outer entries.
  bus_.SendMsg(1);
  EXPECT_EQ(journal_, (std::vector<std::string>{"outer", "inner:2", "outer done"}));
}

}  // namespace
}  // namespace core_test
