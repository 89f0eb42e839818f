#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

/// A component that writes each callback it gets into a shared journal, as "Name.Callback".
class Recorder : public Component {
public:
    explicit Recorder(std::vector<std::string>& journal, std::string name = {})
        : _journal(journal), _name(std::move(name)) {}

    void OnCreate() override { Note("OnCreate"); }
    void OnEnable() override { Note("OnEnable"); }
    void OnStart() override { Note("OnStart"); }
    void OnPhysicsStep() override { Note("OnPhysicsStep"); }
    void OnFrame() override { Note("OnFrame"); }
    void OnLateFrame() override { Note("OnLateFrame"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnPause(bool paused) override { Note(paused ? "OnPause" : "OnResume"); }
    void OnQuit() override { Note("OnQuit"); }

private:
    void Note(const char* callback) { _journal.push_back((_name.empty() ? Owner().Name() : _name) + "." + callback); }

    std::vector<std::string>& _journal;
    std::string _name;
};

/// Holds a journal for a test fixture; as the fixture's first base it outlives the fixture's engine, whose teardown
/// still writes into it.
struct WithJournal {
    std::vector<std::string> journal;
};
