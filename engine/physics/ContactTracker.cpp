/*
 * Turns the dispatcher's contact points into enter and exit messages by merging two sorted pair
 * lists, this step's and the last one's. Collect fills touches_, groups them into pairs_, with
 * pairTouch_ marking where each pair's points begin, and has Prepare write messages into the
 * reused slots of exits_ and enters_. Dispatch then sends those slots and resets their counts, so
 * it must run after a Collect and before the next one, which starts the counts again from zero.
 * Collider serials are the sort key throughout. The binding pointers in touches_ are used only
 * within Collect, while whatever outlives it holds a Ref.
 */
#include "engine/physics/ContactTracker.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/CollisionMatrix.h"
#include "engine/physics/PhysicsBindings.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

// The serial must match as well as the collider: one whose present binding carries another serial
// counts as gone, so its old pairs end without a message.
bool ContactTracker::StillTakesPart(const Ref<Collider>& collider, std::uint64_t serial) {
  const Collider* c = collider.get();
  return c && c->binding_ && c->binding_->serial == serial;
}

void ContactTracker::Collect(btDispatcher& dispatcher, const CollisionMatrix& matrix) {
  touches_.clear();
  const int manifolds = dispatcher.getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
    for (int j = 0; j < m->getNumContacts(); ++j) {
      const btManifoldPoint& p = m->getContactPoint(j);
      // Overlapping points have a negative distance and pass: -0.02 and 0.004 count as touching,
      // 0.01 does not.
      if (p.getDistance() >= kContactOffset) continue;
      ColliderBinding* a = ColliderAt(m->getBody0(), p.m_index0);
      ColliderBinding* b = ColliderAt(m->getBody1(), p.m_index1);
      if (!a || !b || a == b || !a->collider || !b->collider) continue;
      // Colliders of one body never touch each other. The null test keeps two colliders without a
      // body from being taken for parts of the same one.
      if (a->body && a->body == b->body) continue;
      // A pair whose layers become ignored while it touches drops out of this step's list here, so
      // the merge below sends it an exit.
      if (matrix.Ignores(a->layer, b->layer)) continue;
      const Vec3 onA = FromBullet(p.getPositionWorldOnA());
      const Vec3 onB = FromBullet(p.getPositionWorldOnB());
      const Vec3 normalOnB = FromBullet(p.m_normalWorldOnB);  // points from b towards a
      const float distance = p.getDistance();
      // The lower serial becomes the low side, whichever body Bullet put first. With a = 9 and b =
      // 4 the sides swap, and the normal is negated so that it still points from high to low.
      if (a->serial < b->serial)
        touches_.push_back({a->serial, b->serial, a, b, touches_.size(), onA, onB, normalOnB, distance});
      else touches_.push_back({b->serial, a->serial, b, a, touches_.size(), onB, onA, -normalOnB, distance});
    }
  }
  SortTouches();

  pairs_.clear();
  pairTouch_.clear();
  for (std::size_t i = 0; i < touches_.size(); ++i) {
    const Touch& t = touches_[i];
    // Sorting made a pair's points neighbours, so only the first of them opens a pair. Touches of
    // (1,2), (1,2), (1,5) give two pairs and the starts 0 and 2.
    if (i > 0 && touches_[i - 1].low == t.low && touches_[i - 1].high == t.high) continue;
    pairs_.push_back({t.low, t.high, t.lowBinding->collider, t.highBinding->collider,
                      t.lowBinding->trigger || t.highBinding->trigger});
    pairTouch_.push_back(i);
  }
  // A closing entry, so that the last pair also finds its end at index + 1; the starts above
  // become 0, 2, 3.
  pairTouch_.push_back(touches_.size());

  exitCount_ = 0;
  enterCount_ = 0;
  // Must order pairs exactly as SortTouches does, or the merge would report lasting contacts as
  // ended and begun again.
  auto before = [](const Pair& x, const Pair& y) { return x.low != y.low ? x.low < y.low : x.high < y.high; };
  auto ended = [&](const Pair& p) {
    if (StillTakesPart(p.lowCollider, p.low) && StillTakesPart(p.highCollider, p.high))
      Prepare(p, false, nullptr, 0, exits_, exitCount_);
  };
  auto began = [&](std::size_t index) {
    const std::size_t first = pairTouch_[index];
    Prepare(pairs_[index], true, &touches_[first], pairTouch_[index + 1] - first, enters_, enterCount_);
  };
  std::size_t i = 0;
  std::size_t j = 0;
  // Walks both lists in step. Previous (1,2), (1,5) against current (1,5), (2,3) ends (1,2),
  // leaves (1,5) alone and begins (2,3).
  while (i < previousPairs_.size() || j < pairs_.size()) {
    if (j == pairs_.size() || (i < previousPairs_.size() && before(previousPairs_[i], pairs_[j]))) {
      ended(previousPairs_[i++]);
    } else if (i == previousPairs_.size() || before(pairs_[j], previousPairs_[i])) {
      began(j++);
    } else {
      // The pair still touches but changed between trigger and collision, so it ends as the old
      // kind and begins as the new one.
      if (previousPairs_[i].trigger != pairs_[j].trigger) {
        ended(previousPairs_[i]);
        began(j);
      }
      ++i;
      ++j;
    }
  }
  previousPairs_.swap(pairs_);
}

void ContactTracker::SortTouches() {
  // By runs, not by points: a resting cube's manifold holds four points of one pair.
  runs_.clear();
  for (std::size_t i = 0; i < touches_.size(); ++i) {
    const Touch& t = touches_[i];
    if (!runs_.empty() && runs_.back().end == i && runs_.back().low == t.low && runs_.back().high == t.high)
      ++runs_.back().end;
    else runs_.push_back({t.low, t.high, i, i + 1});
  }
  // std::sort is not stable, so the begin index decides between runs of one pair and keeps their
  // points in the order read. Runs A[0,2), B[2,3), A[3,4) put the touches in the order 0, 1, 3, 2.
  std::sort(runs_.begin(), runs_.end(), [](const Run& x, const Run& y) {
    if (x.low != y.low) return x.low < y.low;
    if (x.high != y.high) return x.high < y.high;
    return x.begin < y.begin;
  });
  sorted_.clear();
  for (const Run& r : runs_) sorted_.insert(sorted_.end(), touches_.begin() + r.begin, touches_.begin() + r.end);
  touches_.swap(sorted_);
}

ContactTracker::ContactTracker() {
  AddRoom(exits_);
  AddRoom(enters_);
  hearing_.reserve(kFirstTypes);
}

bool ContactTracker::Hears(const Component& c) {
  // A cast walks the type's bases comparing names, for every component of every message; the
  // answer is the same for every component of a type.
  const std::type_info* type = &typeid(c);
  // Compares addresses, not names. Should a type have two type_info objects, it merely gets a
  // second entry with the same answer.
  for (const auto& [known, hears] : hearing_)
    if (known == type) return hears;
  const bool hears = dynamic_cast<const MonoBehaviour*>(&c) != nullptr;
  hearing_.emplace_back(type, hears);
  return hears;
}

void ContactTracker::AddRoom(std::vector<Message>& list) {
  // New slots come in batches, so a step busier than any before allocates a few times, not once a
  // message.
  Grow(list, std::max(kFirstMessages, list.size() * 2));
}

void ContactTracker::Grow(std::vector<Message>& list, std::size_t size) {
  // Each slot with room for a manifold's points.
  const std::size_t from = list.size();
  // Lists never shrink, and slots already there keep their contents.
  if (size <= from) return;
  list.resize(size);
  for (std::size_t i = from; i < list.size(); ++i) list[i].collision.contacts.reserve(kManifoldPoints);
}

void ContactTracker::Reserve(std::size_t messages) {
  Grow(enters_, messages);
  Grow(exits_, messages);
}

// The reference holds only until the next call, which may grow the list and move its slots. A slot
// still carries its last message, so the caller must overwrite each field its kind uses.
ContactTracker::Message& ContactTracker::NextMessage(std::vector<Message>& list, std::size_t& count) {
  // Messages are kept from step to step, so their contact lists keep their room.
  if (count == list.size()) AddRoom(list);
  return list[count++];
}

// Adds two messages, one for each side. An exit comes with no touches, which leaves its contact
// list empty.
void ContactTracker::Prepare(const Pair& pair, bool enter, const Touch* touches, std::size_t touchCount,
                             std::vector<Message>& out, std::size_t& count) {
  Collider* low = pair.lowCollider.get();
  Collider* high = pair.highCollider.get();
  if (pair.trigger) {
    const Kind kind = enter ? Kind::TriggerEnter : Kind::TriggerExit;
    Message& toLow = NextMessage(out, count);
    toLow.kind = kind;
    toLow.self = pair.lowCollider;
    toLow.other = pair.highCollider;
    Message& toHigh = NextMessage(out, count);
    toHigh.kind = kind;
    toHigh.self = pair.highCollider;
    toHigh.other = pair.lowCollider;
    return;
  }
  const Kind kind = enter ? Kind::CollisionEnter : Kind::CollisionExit;
  // Reads the velocity stored before the step, since the current one may already include the
  // response to this contact. A collider without a body counts as still.
  auto VelocityBeforeStep = [](const Collider& c) {
    const ColliderBinding* b = c.binding_;
    return b && b->body ? b->body->velocityBeforeStep : kVecZero;
  };
  const Vec3 lowVelocity = VelocityBeforeStep(*low);
  const Vec3 highVelocity = VelocityBeforeStep(*high);
  auto about = [kind, &out, &count](const Ref<Collider>& self, Collider* other, Vec3 relativeVelocity) -> Collision& {
    Message& m = NextMessage(out, count);
    m.kind = kind;
    m.self = self;
    m.other = other;
    Collision& c = m.collision;
    c.collider = other;
    c.gameObject = other->gameObject();
    c.transform = other->transform();
    c.rigidbody = other->attachedRigidbody();
    c.relativeVelocity = relativeVelocity;
    c.contacts.clear();
    return c;
  };
  // Other minus own: if low falls at y = -5 onto a static high, low is told +5 and high -5. Low's
  // message has to be finished before high's is requested, as that may move the slots.
  Collision& toLow = about(pair.lowCollider, high, highVelocity - lowVelocity);
  for (std::size_t k = 0; k < touchCount; ++k) {
    const Touch& t = touches[k];
    toLow.contacts.push_back({t.pointOnHigh, t.normalOnHigh, t.distance, pair.lowCollider, pair.highCollider});
  }
  Collision& toHigh = about(pair.highCollider, low, lowVelocity - highVelocity);
  for (std::size_t k = 0; k < touchCount; ++k) {
    const Touch& t = touches[k];
    // Mirrors the low side: the point lies on low's surface, and the normal is turned to point
    // from low to high.
    toHigh.contacts.push_back({t.pointOnLow, -t.normalOnHigh, t.distance, pair.highCollider, pair.lowCollider});
  }
}

void ContactTracker::Dispatch() {
  // By index: the lists stay as they are while handlers run (nothing collects during a dispatch).
  for (std::size_t i = 0; i < exitCount_; ++i) Send(exits_[i]);
  for (std::size_t i = 0; i < enterCount_; ++i) Send(enters_[i]);
  // With the counts at zero a second Dispatch sends nothing, while the slots and their room stay
  // for the next step.
  exitCount_ = 0;
  enterCount_ = 0;
}

void ContactTracker::Send(Message& message) {
  Collider* self = message.self.get();
  if (!self || !message.other) return;
  // All receivers are gathered before the first handler runs, because a handler may change the
  // very component lists being walked.
  receivers_.clear();
  auto collect = [this](GameObject* go) {
    if (!go->activeInHierarchy()) return;
    for (const auto& c : go->components())
      if (Hears(*c)) receivers_.emplace_back(static_cast<MonoBehaviour*>(c.get()));
  };
  collect(self->gameObject());
  // The object comparison keeps behaviours that share an object with the body from hearing the
  // message twice.
  if (Rigidbody* body = self->attachedRigidbody(); body && body->gameObject() != self->gameObject())
    collect(body->gameObject());

  for (const Ref<MonoBehaviour>& receiver : receivers_) {
    MonoBehaviour* b = receiver.get();
    // Looked up again for each receiver, since an earlier handler may have destroyed the other
    // collider; that ends the message for the rest. A receiver that is gone or inactive is merely
    // skipped.
    Collider* other = message.other.get();
    if (!other) return;
    if (!b || !b->gameObject()->activeInHierarchy()) continue;
    switch (message.kind) {
      case Kind::TriggerEnter: World::Guard("OnTriggerEnter", b, [&] { b->OnTriggerEnter(other); }); break;
      case Kind::TriggerExit: World::Guard("OnTriggerExit", b, [&] { b->OnTriggerExit(other); }); break;
      case Kind::CollisionEnter:
        World::Guard("OnCollisionEnter", b, [&] { b->OnCollisionEnter(message.collision); });
        break;
      case Kind::CollisionExit:
        World::Guard("OnCollisionExit", b, [&] { b->OnCollisionExit(message.collision); });
        break;
    }
  }
}

}  // namespace engine
