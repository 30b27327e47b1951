#pragma once
// ContactTracker: turns Bullet's contact manifolds into trigger and collision messages (internal to
// engine/physics).
//
// After each step it reads which collider pairs touch, compares them with the previous step's, and
// sends the ends, then the beginnings, pair by pair in joining order: first to the lower pair's side,
// then to the other. Each side's message goes to the behaviours on the collider's object and, when
// the collider sits on a child of its body, on the body's object too; behaviours hear it even when
// disabled, objects only while active. A message is dropped when either collider no longer exists.
// Pairs whose collider left the world are forgotten without a message.

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/physics/Collision.h"

namespace engine {

class CollisionMatrix;
struct ColliderBinding;

class ContactTracker {
public:
  // Points closer than this count as touching (Bullet keeps points a little apart too).
  static constexpr float kContactOffset = 0.01f;

  ContactTracker();

  // Reads the touching pairs out of the dispatcher's manifolds and prepares the messages.
  void Collect(btDispatcher& dispatcher, const CollisionMatrix& matrix);
  // Sends the prepared messages.
  void Dispatch();
  // Room for this many messages of each kind in one step, so such a step allocates nothing.
  void Reserve(std::size_t messages);

private:
  struct Touch {
    std::uint64_t low, high;  // the colliders' serials, low < high
    ColliderBinding* lowBinding;
    ColliderBinding* highBinding;
    std::size_t order;                           // keeps points of a pair in manifold order
    Vec3 pointOnLow, pointOnHigh, normalOnHigh;  // the normal points from the high side to the low
    float distance;
  };
  struct Pair {
    std::uint64_t low, high;
    Ref<Collider> lowCollider, highCollider;
    bool trigger;
  };
  enum class Kind { TriggerEnter, TriggerExit, CollisionEnter, CollisionExit };
  struct Message {
    Kind kind = Kind::TriggerEnter;
    Ref<Collider> self, other;
    Collision collision;  // for collision messages
  };

  static bool StillTakesPart(const Ref<Collider>& collider, std::uint64_t serial);
  void Prepare(const Pair& pair, bool enter, const Touch* touches, std::size_t touchCount, std::vector<Message>& out,
               std::size_t& count);
  // Slots made up front: enough for a level's busiest step (a wave of a thousand cubes landing at
  // once sends two messages per pair).
  static constexpr std::size_t kFirstMessages = 2048;
  static constexpr std::size_t kManifoldPoints = 4;  // the most a Bullet manifold holds
  static constexpr std::size_t kFirstTypes = 64;     // component types met in contacts, room made up front
  static void AddRoom(std::vector<Message>& list);
  static void Grow(std::vector<Message>& list, std::size_t size);
  static Message& NextMessage(std::vector<Message>& list, std::size_t& count);
  void Send(Message& message);
  // Whether components of c's type hear contact messages (are behaviours), asked once per type.
  bool Hears(const Component& c);

  // A manifold's points of one pair of colliders, touches_[begin, end): sorting these sorts the
  // touches, as each run's points are in order and runs never interleave.
  struct Run {
    std::uint64_t low, high;
    std::size_t begin, end;
  };
  // Orders the touches by pair, each pair's in the order they were read.
  void SortTouches();

  std::vector<Touch> touches_;
  std::vector<Touch> sorted_;  // room for SortTouches
  std::vector<Run> runs_;
  std::vector<Pair> pairs_;             // this step's, sorted
  std::vector<Pair> previousPairs_;     // the step before's, sorted
  std::vector<std::size_t> pairTouch_;  // first touch of each pair in pairs_
  std::vector<Message> exits_;          // the first exitCount_ are this step's
  std::vector<Message> enters_;         // the first enterCount_ are this step's
  std::size_t exitCount_ = 0;
  std::size_t enterCount_ = 0;
  std::vector<Ref<MonoBehaviour>> receivers_;
  std::vector<std::pair<const std::type_info*, bool>> hearing_;  // by type, as first met
};

}  // namespace engine
