/*
 * Build runs the builder on a fresh root, and Instantiate hands that root to the World to be
 * spawned. Copies of a template point at one Data, so they also share the specimen that Inspect
 * makes and keeps. Reads of that data go through Checked, which throws for an empty template.
 */
#include "engine/scene/template.h"

#include "engine/core/exceptions.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "engine/world.h"

struct Template::Data {
    int id;
    std::string name;
    Builder builder;
    std::unique_ptr<SceneObject> specimen;
};

Template::Template(std::string name, Builder builder)
    : _data(std::make_shared<Data>(Data{NextInstanceId(), std::move(name), std::move(builder), nullptr})) {}

Template::Data& Template::Checked() const {
    if (!_data) throw NullReferenceException("An empty template was used.");
    return *_data;
}

int Template::Id() const {
    return Checked().id;
}

const std::string& Template::Name() const {
    return Checked().name;
}

const SceneObject& Template::Inspect() const {
    Data& data = Checked();
    if (!data.specimen) data.specimen = Build();
    return *data.specimen;
}

std::unique_ptr<SceneObject> Template::Build() const {
    Data& data = Checked();
    auto root = std::make_unique<SceneObject>(data.name);
    // A template without a builder yields a bare root with the name.
    if (data.builder) data.builder(*root);
    return root;
}

SceneObject& Instantiate(const Template& source, const SpawnOptions& options) {
    // Id 0 means no parent was given; testing before Build keeps the builder from running for
    // nothing.
    if (options.parent.Id() != 0 && !options.parent) (void)*options.parent;  // a parent that is gone throws, naming it
    return World::Spawn(source.Build(), options);
}

SceneObject& Instantiate(const Template& source, SceneObject& parent) {
    return Instantiate(source, SpawnOptions{.parent = parent});
}
