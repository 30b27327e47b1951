// Navigation: a mesh built from ground colliders at load, agents walking it, destinations off the
// mesh or out of reach, off-mesh links, and ground that gives no mesh.

#include "engine/nav/NavMeshAgent.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/OffMeshLink.h"
#include "engine/physics/BoxCollider.h"
#include "tests/support/RuntimeTest.h"

namespace engine::test {
namespace {

// Shared by Ground() and the mask in Surface(); ground on another layer is ignored by the surface.
constexpr int kGround = 9;

// The helpers set up ground, a surface, agents and links. Tests then call Step() once before they
// ask for the mesh or set a destination, because the surface gets its mask, and in one test its
// authored mesh, after the component has been added.
class NavMeshAgentTest : public RuntimeTest {
protected:
  // A box whose top face is at `top`, spanning x0..x1 and z0..z1.
  GameObject* Ground(float x0, float x1, float z0, float z1, float top = 0.0f, int layer = kGround) {
    GameObject* go = GameObject::Create("Ground");
    go->SetLayer(layer);
    // The box is 1 high, so its centre lies 0.5 below the top face. Ground(20, 30, -5, 5) gives
    // centre (25, -0.5, 0) and size (10, 1, 10).
    go->transform()->SetPosition({(x0 + x1) * 0.5f, top - 0.5f, (z0 + z1) * 0.5f});
    go->AddComponent<BoxCollider>()->SetSize({x1 - x0, 1.0f, z1 - z0});
    return go;
  }
  NavMeshSurface* Surface() {
    auto* surface = GameObject::Create("Surface")->AddComponent<NavMeshSurface>();
    surface->SetLayerMask(1 << kGround);
    return surface;
  }
  NavMeshAgent* Agent(Vec3 at, float speed = 4.0f) {
    GameObject* go = GameObject::Create("Agent");
    go->transform()->SetPosition(at);
    auto* agent = go->AddComponent<NavMeshAgent>();
    agent->SetSpeed(speed);
    return agent;
  }
  OffMeshLink* Link(Vec3 a, Vec3 b, OffMeshLinkType type) {
    GameObject* go = GameObject::Create("Link");
    auto* start = GameObject::Create("Start")->transform();
    auto* end = GameObject::Create("End")->transform();
    start->SetParent(go->transform());
    end->SetParent(go->transform());
    start->SetPosition(a);
    end->SetPosition(b);
    auto* link = go->AddComponent<OffMeshLink>();
    link->SetStartTransform(start);
    link->SetEndTransform(end);
    link->SetLinkType(type);
    return link;
  }
  // Steps until `done` or `frames` pass; the frames it took, or -1.
  template <class F> int StepUntil(F done, int frames) {
    // The condition is tested before each step, so 0 means it already held at the start. Callers
    // that expect more than 0 therefore also check that the agent had not arrived beforehand.
    for (int i = 0; i < frames; ++i) {
      if (done()) return i;
      Step();
    }
    return done() ? frames : -1;
  }
  // Height is left out because an agent's y may differ a little from the ground's; tests that care
  // check it separately with a wider tolerance.
  static float Flat(Vec3 a, Vec3 b) { return glm::length(Vec2(a.x - b.x, a.z - b.z)); }
};

TEST_F(NavMeshAgentTest, AnAgentWalksToItsDestinationAndStopsOnIt) {
  Ground(-10, 10, -10, 10);
  Surface();
  NavMeshAgent* agent = Agent({-6, 0, -6});
  Step();
  ASSERT_TRUE(NavMesh::Find()->HasMesh());
  EXPECT_TRUE(agent->isOnNavMesh());

  ASSERT_TRUE(agent->SetDestination({5, 0, 4}));
  EXPECT_TRUE(agent->pathPending()) << "the path is found at the agent's next move";
  Step();
  EXPECT_FALSE(agent->pathPending());
  // The straight line from (-6, -6) to (5, 4) is about 14.9 long, so after one frame of walking
  // well over 10 must remain.
  EXPECT_GT(agent->remainingDistance(), 10.0f);
  EXPECT_GT(glm::length(agent->velocity()), 0.0f);
  EXPECT_LE(glm::length(agent->velocity()), 4.0f + 1e-4f);

  EXPECT_GT(StepUntil([&] { return agent->remainingDistance() == 0.0f; }, 600), 0);
  EXPECT_LT(Flat(agent->transform()->position(), {5, 0, 4}), 0.02f);
  EXPECT_NEAR(agent->transform()->position().y, 0.0f, 0.1f);
  // Arrival has to bring the agent to rest, not let it pass through the point at speed.
  EXPECT_EQ(agent->velocity(), kVecZero);
  EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathComplete);
  EXPECT_EQ(ErrorCount(), 0);
}

TEST_F(NavMeshAgentTest, AStoppingDistanceStopsShortOfTheDestination) {
  Ground(-10, 10, -10, 10);
  Surface();
  NavMeshAgent* agent = Agent({-6, 0, 0});
  agent->SetStoppingDistance(1.0f);
  Step();
  agent->SetDestination({6, 0, 0});
  // The agent has 11 of the 12 units to cover, at least 2.75 seconds at speed 4, and the frames
  // must leave room for that.
  Step(300);
  EXPECT_NEAR(agent->remainingDistance(), 1.0f, 0.1f);
  EXPECT_EQ(agent->velocity(), kVecZero);
}

TEST_F(NavMeshAgentTest, DestinationsOffTheMeshOrOutOfReach) {
  Ground(-10, 10, -10, 10);
  Ground(20, 30, -5, 5);  // an island nothing joins
  Surface();
  NavMeshAgent* agent = Agent({0, 0, 0});
  Step();

  // Far from any ground: refused, and the agent keeps what it was doing.
  EXPECT_FALSE(agent->SetDestination({0, 0, 100}));
  EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathInvalid);
  EXPECT_FALSE(agent->pathPending());

  // Just beyond the edge: the nearest point of the mesh.
  ASSERT_TRUE(agent->SetDestination({0, 0, 12}));
  Step(400);
  EXPECT_EQ(agent->remainingDistance(), 0.0f);
  // The ground ends at z = 10 but the walkable mesh ends slightly inside it, so the agent comes to
  // rest between 9 and 10.
  EXPECT_GT(agent->transform()->position().z, 9.0f);
  EXPECT_LT(agent->transform()->position().z, 10.0f);

  // On the island: as near as the reachable ground goes, then it stands.
  ASSERT_TRUE(agent->SetDestination({25, 0, 0}));
  Step();
  // The status can be read only after the step above, as the path is found at the agent's next
  // move. The ground between x = 10 and x = 20 is missing, so the path ends at the near edge.
  EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathPartial);
  Step(400);
  const Vec3 stood = agent->transform()->position();
  EXPECT_GT(stood.x, 9.0f);
  EXPECT_LT(stood.x, 10.0f);
  // Ten more frames followed by an exact comparison catch an agent that keeps creeping or
  // jittering at the edge.
  Step(10);
  EXPECT_EQ(agent->transform()->position(), stood);
  EXPECT_EQ(ErrorCount(), 0);
}

TEST_F(NavMeshAgentTest, NoWalkableGroundIsOneErrorAndAgentsStandStill) {
  Ground(-10, 10, -10, 10, 0.0f, 3);  // not on the surface's layers
  NavMeshSurface* surface = Surface();
  NavMeshAgent* agent = Agent({1, 0, 1});
  Step(5);
  // Five frames have passed, so one error means the failed build is not reported again each frame.
  // It is counted before BuildNavMesh() is called by hand below.
  EXPECT_EQ(ErrorCount(), 1);
  EXPECT_TRUE(Logged("NavMesh: \"Surface\" builds no navigation mesh: no walkable ground")) << log_->Text();
  EXPECT_FALSE(surface->BuildNavMesh());
  EXPECT_FALSE(agent->SetDestination({5, 0, 5}));
  Step(30);
  // Without a mesh the agent must stay exactly where it was placed.
  EXPECT_EQ(agent->transform()->position(), Vec3(1, 0, 1));
  EXPECT_FALSE(agent->isOnNavMesh());
}

TEST_F(NavMeshAgentTest, ALinkAcrossAGapIsTraversedByTheCallerWhenAsked) {
  Ground(-10, 0, -3, 3);
  Ground(2, 12, -3, 3);
  // The ground stops at x = 0 and starts again at x = 2; the link's ends lie 0.3 inside each edge.
  // The positions the agent reports may differ from them by less than 0.3.
  OffMeshLink* link = Link({-0.3f, 0, 0}, {2.3f, 0, 0}, OffMeshLinkType::LinkTypeJumpAcross);
  Surface();
  NavMeshAgent* agent = Agent({-6, 0, 0});
  // With automatic crossing off, the agent halts on the link until the caller has moved it and
  // called CompleteOffMeshLink().
  agent->SetAutoTraverseOffMeshLink(false);
  Step();
  ASSERT_TRUE(agent->SetDestination({8, 0, 0}));
  Step();
  // The link counts as part of the route, so the path is complete although the ground is not
  // continuous.
  EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathComplete);
  ASSERT_GE(StepUntil([&] { return agent->isOnOffMeshLink(); }, 300), 0);
  const OffMeshLinkData& data = agent->currentOffMeshLinkData();
  EXPECT_TRUE(data.valid);
  EXPECT_EQ(data.linkType, OffMeshLinkType::LinkTypeJumpAcross);
  EXPECT_EQ(data.offMeshLink.get(), link);
  EXPECT_LT(Flat(data.startPos, {-0.3f, 0, 0}), 0.3f);
  EXPECT_LT(Flat(data.endPos, {2.3f, 0, 0}), 0.3f);

  Step(20);  // waits on the link for the caller
  EXPECT_TRUE(agent->isOnOffMeshLink());
  // The move comes first and the completion second: the agent has to stand on the far side when it
  // resumes its walk to (8, 0, 0).
  agent->transform()->SetPosition(data.endPos);
  agent->CompleteOffMeshLink();
  EXPECT_FALSE(agent->isOnOffMeshLink());
  // A distance of zero does not count as arrival while a path is still waiting to be found.
  ASSERT_GT(StepUntil([&] { return agent->remainingDistance() == 0.0f && !agent->pathPending(); }, 600), 0);
  EXPECT_LT(Flat(agent->transform()->position(), {8, 0, 0}), 0.02f);
}

TEST_F(NavMeshAgentTest, AgentsCrossLinksByThemselvesAndDeactivatedLinksLeaveThePath) {
  Ground(-10, 0, -3, 3);
  Ground(2, 12, -3, 3);
  OffMeshLink* link = Link({-0.3f, 0, 0}, {2.3f, 0, 0}, OffMeshLinkType::LinkTypeManual);
  Surface();
  NavMeshAgent* walker = Agent({-6, 0, 0});
  Step();
  walker->SetDestination({8, 0, 0});
  // Here the agent keeps its default crossing behaviour, so reaching x = 8 without help proves
  // that it took the link itself.
  ASSERT_GT(StepUntil([&] { return Flat(walker->transform()->position(), {8, 0, 0}) < 0.02f; }, 900), 0);

  // The link is switched off after the mesh was built and the test does not rebuild it. The second
  // agent's path must still leave the link out, and so ends on the near side as a partial one.
  link->SetActivated(false);
  NavMeshAgent* other = Agent({-6, 0, 1});
  Step();
  other->SetDestination({8, 0, 0});
  Step();
  EXPECT_EQ(other->pathStatus(), NavMeshPathStatus::PathPartial);
}

TEST_F(NavMeshAgentTest, AnAuthoredMeshServesInsteadOfColliders) {
  Mesh mesh;
  // Both triangles face up: the first one's edges give (0, 0, 10) x (10, 0, 10) = (0, 100, 0). No
  // ground collider exists in this test, so the mesh can come only from these vertices.
  mesh.vertices = {{-5, 0, -5}, {-5, 0, 5}, {5, 0, 5}, {5, 0, -5}};
  mesh.triangles = {0, 1, 2, 0, 2, 3};
  NavMeshSurface* surface = Surface();
  surface->SetMesh(&mesh);
  // The vertices are local to the surface. Raising it by 2 puts the walkable square at y = 2,
  // where the agent starts and its destination lies.
  surface->transform()->SetPosition({0, 2, 0});
  NavMeshAgent* agent = Agent({0, 2, 0});
  Step();
  ASSERT_TRUE(NavMesh::Find()->HasMesh());
  agent->SetDestination({3, 2, 3});
  Step(200);
  EXPECT_LT(Flat(agent->transform()->position(), {3, 2, 3}), 0.02f);
  EXPECT_NEAR(agent->transform()->position().y, 2.0f, 0.1f);
}

}  // namespace
}  // namespace engine::test
