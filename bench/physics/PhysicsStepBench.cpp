// One fixed physics step of a board of 300 resting bodies with 40 triggers touching them: through
// the engine (transforms in, step, motion out, trigger stays to the components) against raw
// Bullet stepping the same world, and heap allocations in a steady step (operator new and
// Bullet's own allocator, both counted below).
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "AllocationCounter.h"
#include "platform/core/Core.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsModule.h"
#include "platform/setup/EngineSetup.h"

namespace {
void CountedFree(void* p) {
    std::free(p);
}
}  // namespace

using namespace platform;

namespace {

constexpr int kBodies = 300;
constexpr int kTriggers = 40;
constexpr int kColumns = 20;
constexpr float kSpacing = 1.5f;
constexpr float kStep = 0.02f;
constexpr int kSettleSteps = 300;  // long enough for the bodies to come to rest

Vector3 BodyPosition(int i) {
    return {(static_cast<float>(i % kColumns) - kColumns / 2) * kSpacing, 0.5f,
            (static_cast<float>(i / kColumns) - 7) * kSpacing};
}
// Each trigger encloses one body, spread over the board.
Vector3 TriggerPosition(int j) {
    return BodyPosition(j * (kBodies / kTriggers));
}

struct EngineBoard {
    EngineBoard() {
        auto* ground = SceneObject::Create("Ground");
        ground->SetPosition(Vector3(0.0f, -0.5f, 0.0f));
        ground->AddComponent<BoxCollider>()->SetSize(Vector3(60.0f, 1.0f, 60.0f));
        for (int i = 0; i < kBodies; ++i) {
            auto* piece = SceneObject::Create("Piece");
            piece->SetPosition(BodyPosition(i));
            piece->AddComponent<BoxCollider>();
            piece->AddComponent<Rigidbody>();
        }
        for (int j = 0; j < kTriggers; ++j) {
            auto* zone = SceneObject::Create("Zone");
            zone->SetPosition(TriggerPosition(j));
            auto* box = zone->AddComponent<BoxCollider>();
            box->SetSize(Vector3(1.2f));
            box->SetIsTrigger(true);
        }
        for (int s = 0; s < kSettleSteps; ++s)
            physics.Step(kStep);
    }

    Engine engine{platform::EngineSetup({.seed = 1, .echoLog = false})};
    PhysicsModule& physics = PhysicsModule::Get();
};

// The same world on Bullet alone, with the same shapes, groups and settings.
struct RawBoard {
    static constexpr int kBodyGroup = 1 << 6;
    static constexpr int kStaticGroup = 1 << 7;

    RawBoard()
        : dispatcher(&configuration), world(&dispatcher, &broadphase, &solver, &configuration) {
        world.setGravity(btVector3(0, -9.81f, 0));
        world.setForceUpdateAllAabbs(false);
        groundShape = std::make_unique<btBoxShape>(btVector3(30, 0.5f, 30));
        ground.setCollisionShape(groundShape.get());
        ground.setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(0, -0.5f, 0)));
        world.addCollisionObject(&ground, kStaticGroup, kBodyGroup);
        bodyShape = std::make_unique<btBoxShape>(btVector3(0.5f, 0.5f, 0.5f));
        btVector3 inertia(0, 0, 0);
        bodyShape->calculateLocalInertia(1.0f, inertia);
        for (int i = 0; i < kBodies; ++i) {
            const Vector3 p = BodyPosition(i);
            auto body = std::make_unique<btRigidBody>(
                btRigidBody::btRigidBodyConstructionInfo(1.0f, nullptr, bodyShape.get(), inertia));
            body->setWorldTransform(
                btTransform(btQuaternion::getIdentity(), btVector3(p.x, p.y, p.z)));
            body->setDamping(0.0f, 1.0f - std::exp(-0.05f));
            world.addRigidBody(body.get(), kBodyGroup, kBodyGroup | kStaticGroup);
            bodies.push_back(std::move(body));
        }
        triggerShape = std::make_unique<btBoxShape>(btVector3(0.6f, 0.6f, 0.6f));
        for (int j = 0; j < kTriggers; ++j) {
            const Vector3 p = TriggerPosition(j);
            auto trigger = std::make_unique<btCollisionObject>();
            trigger->setCollisionShape(triggerShape.get());
            trigger->setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE |
                                       btCollisionObject::CF_KINEMATIC_OBJECT);
            trigger->forceActivationState(DISABLE_DEACTIVATION);
            trigger->setWorldTransform(
                btTransform(btQuaternion::getIdentity(), btVector3(p.x, p.y, p.z)));
            world.addCollisionObject(trigger.get(), kStaticGroup, kBodyGroup);
            triggers.push_back(std::move(trigger));
        }
        for (int s = 0; s < kSettleSteps; ++s)
            world.stepSimulation(kStep, 0, kStep);
    }

    ~RawBoard() {
        for (auto& t : triggers)
            world.removeCollisionObject(t.get());
        for (auto& b : bodies)
            world.removeRigidBody(b.get());
        world.removeCollisionObject(&ground);
    }

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher;
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world;
    std::unique_ptr<btBoxShape> groundShape;
    std::unique_ptr<btBoxShape> bodyShape;
    std::unique_ptr<btBoxShape> triggerShape;
    btCollisionObject ground;
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    std::vector<std::unique_ptr<btCollisionObject>> triggers;
};

void BM_RawBulletStep(benchmark::State& state) {
    RawBoard board;
    for (auto _ : state)
        board.world.stepSimulation(kStep, 0, kStep);
}
BENCHMARK(BM_RawBulletStep);

void BM_EngineFixedStep(benchmark::State& state) {
    EngineBoard board;
    long steps = 0;
    const long before = AllocationCount();
    for (auto _ : state) {
        board.physics.Step(kStep);
        ++steps;
    }
    state.counters["allocs_per_step"] =
        static_cast<double>(AllocationCount() - before) / static_cast<double>(steps);
}
BENCHMARK(BM_EngineFixedStep);

}  // namespace

int main(int argc, char** argv) {
    btAlignedAllocSetCustom(CountedMalloc, CountedFree);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
