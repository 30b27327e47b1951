/*
 * Sends the character from way point to way point. The dispatcher calls GameUpdate() while the
 * component is enabled; once the character has arrived and waited long enough, Next() picks an
 * index and passes that position on.
 */
#include "game/characters/Patrol.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "game/characters/AIBase.h"
#include "game/core/UpdateExtend.h"

void Patrol::Awake() {
  ai = GetComponent<AIBase>();
  positions.clear();
  if (partrolTransParent)
    for (engine::Transform* child : partrolTransParent->children()) positions.push_back(child->position());
  patrolingInspector = patroling;
}

void Patrol::OnEnable() { UpdateExtend::Regist(this, UpdateMode::Update); }

void Patrol::OnDisable() { UpdateExtend::Remove(this, UpdateMode::Update); }

void Patrol::SetPatroling(bool value) {
  if (value == patroling) return;
  patroling = value;
  SetEnabled(value);
}

void Patrol::SetPatrolingInspector(bool value) {
  patrolingInspector = value;
  SetPatroling(value);
}

void Patrol::GameUpdate() {
  // The wait grows only on ticks where the character has arrived.
  if (!ai || positions.empty() || !ai->Reach()) return;
  wait += engine::Time::deltaTime();
  if (wait > waitTime) {
    wait = 0.0f;
    Next();
  }
}

void Patrol::Next() {
  const int count = static_cast<int>(positions.size());
  // A single point must take this branch, because the redraw loop below could never find a
  // different index.
  if (inOrder || count < 2) {
    // With three points the index runs from -1 to 0, 1, 2 and back to 0.
    curIndex = curIndex + 1 >= count ? 0 : curIndex + 1;
  } else {
    int index;
    do index = engine::Random::Shared().Range(0, count);
    while (index == curIndex);
    curIndex = index;
  }
  ai->SetDestination(positions[static_cast<std::size_t>(curIndex)]);
}

void Patrol::Describe(engine::FieldVisitor& v) {
  MonoBehaviour::Describe(v);
  engine::Field(v, "partrolTransParent", partrolTransParent);
  engine::Field(v, "waitTime", waitTime);
  engine::Field(v, "inOrder", inOrder);
  engine::Field(v, "patrolingInspector", patrolingInspector);
}
