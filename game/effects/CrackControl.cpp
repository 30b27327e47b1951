/*
 * Runs a crack line as coroutines over pooled segments. Open lays closed segments and then raises
 * their blend shapes in order, and Close shrinks the openness until everything goes back to the
 * pool. Both tasks are static and hold the control through a Ref, which they test again after a
 * yield because the control may be gone by then. Side cracks are controls of the same class,
 * opened with the flag that stops them from branching.
 */
#include "game/effects/CrackControl.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "game/core/CoroutineManager.h"
#include "game/core/Extend.h"
#include "game/effects/Crack.h"
#include "game/resources/ObjectPool.h"

using ORLEQ::Coroutine::Routine;
using ORLEQ::Manager::ObjectPool;

void CrackControl::Open(bool isSlideCrack) { StartTask(CrackOpen(engine::Ref<CrackControl>(this), isSlideCrack)); }

void CrackControl::Close() { StartTask(CrackClose(engine::Ref<CrackControl>(this))); }

void CrackControl::StartTask(Routine task) {
  tasks.push_back(ORLEQ::Coroutine::CoroutineManager::Instance().Start(std::move(task), this));
}

// The tasks run in the CoroutineManager, not in this object, so they have to be stopped explicitly
// here. Segments already laid stay until ReturnAll.
void CrackControl::OnDisable() {
  for (const auto& task : tasks) ORLEQ::Coroutine::CoroutineManager::Instance().Stop(task);
  tasks.clear();
}

void CrackControl::Recycle() { ReturnAll(); }

// References that no longer resolve are skipped, and both lists are emptied so that a second call
// returns nothing twice.
void CrackControl::ReturnAll() {
  for (const auto& crack : cracks)
    if (Crack* c = crack.get()) ObjectPool::Instance().Destory(c);
  cracks.clear();
  for (const auto& control : crackControls)
    if (CrackControl* c = control.get()) ObjectPool::Instance().Destory(c);
  crackControls.clear();
}

void CrackControl::LaySegments() {
  const Crack* prefab = crackPrefab.get();
  if (!prefab) {
    Extend::Error(fmt::format("CrackControl {0}: no crackPrefab", gameObject()->name()));
    return;
  }
  if (prefab->length <= 0) {
    // A segment without length would be laid forever on the same spot.
    Extend::Error(fmt::format("CrackControl {0}: segment {1} has length {2}", gameObject()->name(),
                              prefab->gameObject()->name(), prefab->length));
    return;
  }
  // A range of 2.5 gives 2 and 3.5 gives 4. Segments are laid until the sum reaches n, so the line
  // may overshoot: n = 3 with length 2 lays two segments, 4 units in all.
  const int n = static_cast<int>(std::nearbyint(range));  // halves to the even neighbour
  engine::Vec3 p = transform()->position();
  const engine::Vec3 f = transform()->forward();
  for (int sum = 0; sum < n; sum += prefab->length) {
    Crack* crack = ObjectPool::Instance().Instantiate(prefab, transform());
    if (!crack) return;
    crack->transform()->SetPositionAndRotation(p, engine::LookRotation(f));
    // A pooled segment can still carry the openness of its last use, so each shape is set back to
    // closed.
    for (int j = 0; j < crack->blendShapeCount; ++j) crack->SetBlendShape(j, 0.0f);
    cracks.emplace_back(crack);
    p += f * static_cast<float>(prefab->length);
  }
}

// Branches about half the time, at the corner belonging to shape j. The side crack turns up to 45
// degrees either way from the corner's forward and opens to a quarter to half of this line's
// value: 20 to 40 for an openValue of 80.
void CrackControl::TrySideCrack(std::size_t i, int j) {
  engine::Random& random = engine::Random::Shared();
  if (random.Value() >= 0.5f) return;
  const Crack* segment = cracks[i].get();
  const engine::Transform* corner = segment && j < static_cast<int>(segment->corners.size())
                                        ? segment->corners[static_cast<std::size_t>(j)].get()
                                        : nullptr;
  if (!corner) {
    Extend::Error(fmt::format("CrackControl {0}: segment {1} has no corner {2}", gameObject()->name(),
                              segment ? segment->gameObject()->name() : "?", j));
    return;
  }
  CrackControl* side = ObjectPool::Instance().Instantiate<CrackControl>(crackPath, transform());
  if (!side) return;
  const engine::Quat turn = engine::AngleAxis(random.Range(-45.0f, 45.0f), engine::kVecUp);
  side->transform()->SetPositionAndRotation(corner->position(), engine::LookRotation(turn * corner->forward()));
  side->openValue = random.Range(0.25f * openValue, 0.5f * openValue);
  side->range = static_cast<float>(random.Range(2, 4));
  side->Open(true);
  crackControls.emplace_back(side);
}

Routine CrackControl::CrackOpen(engine::Ref<CrackControl> self, bool isSlideCrack) {
  if (!self) co_return;
  self->LaySegments();
  if (self->cracks.empty()) {
    co_yield nullptr;
    co_return;
  }
  for (std::size_t i = 0; self && i < self->cracks.size(); ++i) {
    Crack* segment = self->cracks[i].get();
    if (!segment) continue;
    const int last = segment->blendShapeCount - 1;
    const bool lastSegment = i + 1 == self->cracks.size();
    // Starts at 1 because shape 0 is moved by the previous segment's last shape; on the first
    // segment it stays closed, which leaves the line's start pointed.
    for (int j = 1; j <= last; ++j) {
      // The far end of the line stays closed as well, so the tear finishes in a point.
      if (lastSegment && j == last) {
        co_yield nullptr;
        co_return;
      }
      if (!isSlideCrack) self->TrySideCrack(i, j);
      // The seam: the next segment's first shape opens with this one's last.
      auto set = [&](float value) {
        if (Crack* s = self->cracks[i].get()) s->SetBlendShape(j, value);
        if (j == last && i + 1 < self->cracks.size())
          if (Crack* next = self->cracks[i + 1].get()) next->SetBlendShape(0, value);
      };
      // One shape takes about 1 / speed seconds, so at speed 2 it opens in half a second. The last
      // step can pass 1 without being drawn, hence the final set to the exact openValue after the
      // loop.
      for (float lerp = 0.0f; lerp < 1.0f;) {
        set(self->openValue * lerp);
        lerp += engine::Time::deltaTime() * self->speed;
        co_yield nullptr;
        if (!self) co_return;
      }
      set(self->openValue);
    }
  }
  co_yield nullptr;
}

Routine CrackControl::CrackClose(engine::Ref<CrackControl> self) {
  if (!self) co_return;
  // Side cracks close in their own tasks, alongside this one.
  for (const auto& side : self->crackControls)
    if (CrackControl* c = side.get()) c->Close();
  for (float lerp = 0.0f; lerp < 1.0f;) {
    // The factor applies to the openness already reduced in earlier frames, so the closing speeds
    // up: with steps of 0.25, 80 goes to 80, 60, 30 and 7.5. The small remainder disappears when
    // the segments are returned.
    for (const auto& crack : self->cracks)
      if (Crack* c = crack.get())
        for (int j = 0; j < c->blendShapeCount; ++j) c->SetBlendShape(j, c->GetBlendShape(j) * (1.0f - lerp));
    lerp += engine::Time::deltaTime();
    co_yield nullptr;
    if (!self) co_return;
  }
  co_yield nullptr;
  if (self) self->ReturnAll();
}

void CrackControl::Describe(engine::FieldVisitor& v) {
  engine::Field(v, "crackPrefab", crackPrefab);
  engine::Field(v, "openValue", openValue);
  engine::Field(v, "speed", speed);
  engine::Field(v, "range", range);
}
