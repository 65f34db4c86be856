/*
 * Gives the lifecycle tests a component that writes down the hooks it receives, and a filter that
 * picks one component's lines out of the shared journal.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/core/Core.h"

// Records every hook it receives as "<label>.<Hook>" into a shared journal.
class Probe : public platform::Component {
  public:
    Probe(std::vector<std::string>* journal, std::string label)
        : journal_(journal), label_(std::move(label)) {}

    void Awake() override { Note("Awake"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnEnable() override { Note("OnEnable"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }

  private:
    void Note(const char* hook) { journal_->push_back(label_ + "." + hook); }
    // Not owned. The journal has to outlive the probe, whose OnDestroy still writes to it during
    // engine teardown.
    std::vector<std::string>* journal_;
    std::string label_;
};

// Hooks of one frame, one label, in order.
inline std::vector<std::string> Only(const std::vector<std::string>& journal,
                                     const std::string& label) {
    std::vector<std::string> out;
    for (auto& line : journal) {
        // Searching backwards from position 0 can match only at the start of the line. The dot
        // keeps label "a" from also matching "ab.Start".
        if (line.rfind(label + ".", 0) == 0) out.push_back(line);
    }
    return out;
}
