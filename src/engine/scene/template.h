#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

class SceneObject;

/// A recipe for a scene object: a name and the function that builds it. Cheap to copy; copies share an id.
class Template {
public:
    using Builder = std::function<void(SceneObject& root)>;

    /// No template; it tests false.
    Template() = default;
    Template(std::string name, Builder builder);

    explicit operator bool() const { return _data != nullptr; }
    bool operator==(const Template&) const = default;

    int Id() const;
    const std::string& Name() const;

    /// A specimen outside any scene, built once, whose components get no callbacks and no services.
    const SceneObject& Inspect() const;
    /// A new object outside any scene.
    std::unique_ptr<SceneObject> Build() const;

private:
    struct Data;

    Data& Checked() const;

    std::shared_ptr<Data> _data;
};

/// Where a new object goes. What is not given stays as the template built it, relative to the parent.
struct SpawnOptions {
    /// None makes it a root of the active scene.
    Ref<SceneObject> parent;
    /// In world space.
    std::optional<Vec3> position;
    std::optional<Quat> rotation;
    /// Offered to the injection by their types.
    std::vector<Object*> extras;
};

/// Builds the template, places it, injects it and wakes what is active. Inside a builder it only nests the template.
SceneObject& Instantiate(const Template& source, const SpawnOptions& options = {});
SceneObject& Instantiate(const Template& source, SceneObject& parent);
