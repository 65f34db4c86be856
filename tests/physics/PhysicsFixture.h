/*
 * Gives physics tests a headless engine, short builders for boxes, triggers and bodies, and a log
 * of trigger hooks. A test builds its scene with the helpers, attaches a probe through Listen,
 * runs frames on the engine, then compares the lines from Take with what it expects. The builders
 * take no engine argument: when a test constructs a second Engine, the objects made after that
 * belong to the new one, and it is the one to run.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Core.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/setup/EngineSetup.h"

// Writes every trigger hook it receives as "<object> <hook> <other object>" into a shared log.
class TriggerProbe : public platform::Component {
  public:
    explicit TriggerProbe(std::vector<std::string>* log) : log_(log) {}

    void OnTriggerEnter(platform::Collider& other) override { Note("enter", other); }
    void OnTriggerStay(platform::Collider& other) override { Note("stay", other); }
    void OnTriggerExit(platform::Collider& other) override { Note("exit", other); }

  private:
    void Note(const char* hook, platform::Collider& other) {
        log_->push_back(Owner().Name() + " " + hook + " " + other.Owner().Name());
    }
    std::vector<std::string>* log_;
};

// A headless engine with helpers that build physics objects in its scene.
class PhysicsTest : public ::testing::Test {
  protected:
    // The position is in world space even under a parent: a box at (2, 5, 0) below a parent at (0,
    // 5, 0) gets the local position (2, 0, 0).
    platform::SceneObject* Box(const std::string& name, const platform::Vector3& position,
                               const platform::Vector3& size = platform::Vector3(1.0f),
                               platform::SceneObject* parent = nullptr) {
        auto* object = platform::SceneObject::Create(name, parent);
        object->SetPosition(position);
        object->AddComponent<platform::BoxCollider>()->SetSize(size);
        return object;
    }

    platform::SceneObject* Trigger(const std::string& name, const platform::Vector3& position,
                                   const platform::Vector3& size = platform::Vector3(1.0f),
                                   platform::SceneObject* parent = nullptr) {
        auto* object = Box(name, position, size, parent);
        object->GetComponent<platform::BoxCollider>()->SetIsTrigger(true);
        return object;
    }

    platform::Rigidbody* Body(platform::SceneObject* object, bool kinematic) {
        auto* body = object->AddComponent<platform::Rigidbody>();
        body->SetIsKinematic(kinematic);
        return body;
    }

    // With probes on both objects of a pair, one event gives two lines, one from each side.
    void Listen(platform::SceneObject* object) { object->AddComponent<TriggerProbe>(&log); }

    // The log since the last call.
    std::vector<std::string> Take() {
        std::vector<std::string> out;
        // The swap empties the shared log, so the next call returns just the lines written in
        // between.
        out.swap(log);
        return out;
    }

    std::vector<std::string> log;  // outlives the engine, whose teardown may still report
    platform::Engine engine{platform::EngineSetup({.seed = 1, .echoLog = false})};
};
