/*
 * Drives components, coroutine waits and scenes through the phases of a frame. A component sits as
 * a raw pointer in one list per pass and remembers its slot there, so leaving blanks the slot and
 * the next run of that pass closes the gap. Starts, destructions, loads and unloads are queued and
 * carried out in phases of their own, which lets callbacks ask for them while lists are being
 * walked. Destruction passes through `TearDown`, which disables and notifies but frees nothing;
 * its callers free the memory afterwards.
 */
#include "engine/world.h"

#include <fmt/format.h>

#include "engine/core/exceptions.h"
#include "engine/core/frame_time.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/inject/container.h"
#include "engine/scene/scene.h"
#include "engine/text/glyph_atlas.h"

namespace {

// The objects of the trees, parents first.
void Collect(SceneObject& object, std::vector<SceneObject*>& objects) {
    objects.push_back(&object);
    for (SceneObject* child : object.Children()) Collect(*child, objects);
}

}  // namespace

// The "Empty" scene gives `Active` and a parentless `Spawn` a place to put objects before the
// first registered scene is entered. The kept scene stays out of `_scenes`, so replacing scenes
// does not touch its objects.
World::World() : _kept(std::make_unique<Scene>("KeptAcrossScenes")) {
    _kept->_top._activeSelf = true;
    _kept->_top._activeInHierarchy = true;
    auto first = std::make_unique<Scene>("Empty");
    first->_top._activeSelf = true;
    first->_top._activeInHierarchy = true;
    _active = first.get();
    _scenes.push_back(std::move(first));
}

World::~World() {
    DestroyScenes();
}

World& World::Current() {
    Engine& engine = Engine::Current();
    if (!engine._world) throw InvalidOperationException("The engine has no scenes any more.");
    return *engine._world;
}

// Components

void World::List(Component& component) {
    // Bit n of `_passes` asks for list n, in the order of `Pass`: a value of 6 (binary 110) joins
    // the Frame and LateFrame lists. `_listedIn` records the lists already joined, so a second
    // call adds nothing.
    for (int pass = 0; pass < 3; pass++) {
        const unsigned bit = 1u << pass;
        if (!(component._passes & bit) || (component._listedIn & bit)) continue;
        auto& list = _lists[pass];
        component._slots[pass] = int(list.size());
        component._listedIn |= bit;
        list.push_back(&component);
    }
}

// Blanks the slot rather than erasing it: `RunPass` may be walking this list by index, and an
// erase would shift the next component into a place already visited.
void World::Unlist(Component& component) {
    for (int pass = 0; pass < 3; pass++) {
        const unsigned bit = 1u << pass;
        if (!(component._listedIn & bit)) continue;
        // The lists are cleared wholesale when the world goes.
        if (component._slots[pass] < int(_lists[pass].size())) _lists[pass][component._slots[pass]] = nullptr;
        _listsDirty[pass] = true;
        component._slots[pass] = -1;
        component._listedIn &= ~bit;
    }
}

// Closes the gaps and renumbers the slots: [A, null, C] becomes [A, C], and C's slot goes from 2
// to 1. Without the renumbering a later `Unlist` would blank another component's entry.
void World::Compact(Pass pass) {
    const int index = int(pass);
    if (!_listsDirty[index]) return;
    auto& list = _lists[index];
    std::erase(list, nullptr);
    for (int slot = 0; slot < int(list.size()); slot++) list[slot]->_slots[index] = slot;
    _listsDirty[index] = false;
}

void World::QueueStart(Component& component) {
    _pendingStarts.emplace_back(component);
}

void World::RunStarts() {
    // An `OnStart` may enable more components; they start in this same phase.
    while (!_pendingStarts.empty()) {
        // The batch is taken out first, so that a `QueueStart` made by an `OnStart` fills a fresh
        // vector and not the one being iterated.
        for (Ref<Component>& pending : std::exchange(_pendingStarts, {})) {
            Component* component = pending.Get();
            // An entry can be stale: destroyed, disabled or started since it was queued. It is
            // dropped here, so a component that is not live now has to be queued again to start.
            if (!component || !component->_live || component->_started) continue;
            component->_started = true;
            Log::Guarded([&] { component->OnStart(); });
        }
    }
}

void World::RunPass(Pass pass) {
    Compact(pass);
    auto& list = ListOf(pass);
    // Components that join during the pass wait for the next one; they have not started yet anyway.
    const std::size_t count = list.size();
    // Walked by index because a callback may list another component, and the growing vector would
    // invalidate iterators.
    for (std::size_t i = 0; i < count; i++) {
        Component* component = list[i];
        if (!component || !component->_live || !component->_started) continue;
        Log::Guarded([&] {
            switch (pass) {
                case Pass::PhysicsStep: component->OnPhysicsStep(); break;
                case Pass::Frame: component->OnFrame(); break;
                case Pass::LateFrame: component->OnLateFrame(); break;
            }
        });
    }
}

// Gathers references before the first callback, as a callback may destroy, disable or move
// objects. Each component is checked again just before its turn.
void World::NotifyLive(const std::function<void(Component&)>& callback) {
    std::vector<SceneObject*> objects;
    for (SceneObject* root : Roots()) Collect(*root, objects);
    std::vector<Ref<Component>> live;
    for (SceneObject* object : objects)
        for (const auto& component : object->Components())
            if (component->_live) live.emplace_back(component.get());
    for (const Ref<Component>& component : live)
        if (component && component->_live) Log::Guarded([&] { callback(*component); });
}

void World::InjectTree(SceneObject& root, const std::vector<Object*>& extras) {
    std::vector<SceneObject*> objects;
    Collect(root, objects);
    Container& services = Engine::Services();
    for (SceneObject* object : objects)
        for (const auto& component : object->Components())
            if (!component->_injected) {
                // Set before the call, so a component whose injection throws is not injected a
                // second time.
                component->_injected = true;
                Log::Guarded([&] { services.Inject(*component, extras); });
            }
}

SceneObject& World::Spawn(std::unique_ptr<SceneObject> built, const SpawnOptions& options) {
    SceneObject* parent = options.parent.Get();
    if (!parent) {
        if (!Engine::Exists()) throw InvalidOperationException("Only an engine has scenes to instantiate into.");
        parent = &Current().Active()._top;
    }
    const Scene* scene = parent->GetScene();
    // Under a scene still being built, injection is left to `Enter`, which injects the whole tree
    // once the builder is done.
    if (scene && scene->IsLoaded()) InjectTree(*built, options.extras);
    SceneObject& placed = parent->Adopt(std::move(built));
    if (options.position) placed.SetPosition(*options.position);
    if (options.rotation) placed.SetRotation(*options.rotation);
    // Comes last, so that components wake with their services injected and the object already in
    // its final place.
    placed.RefreshActive();
    return placed;
}

// Waits

void World::AddWait(WaitPhase phase, Wait& wait, Continuation next) {
    // The stamp is the phase's counter at the moment the wait begins; `PollWaits` compares it with
    // the counter then to keep a wait from ending in the same round.
    const std::int64_t stamp = phase == WaitPhase::Frame         ? FrameTime::Count()
                               : phase == WaitPhase::PhysicsStep ? _stepCount
                                                                 : _endOfFrameCount;
    _waits[int(phase)].push_back({&wait, std::move(next), stamp});
}

void World::PollWaits(WaitPhase phase) {
    // The end-of-frame counter rises with the poll itself. A wait added at count 4 is polled when
    // the count becomes 5, at the end of the same frame; one added during that poll is stamped 5
    // and stays until 6.
    const std::int64_t now = phase == WaitPhase::Frame         ? FrameTime::Count()
                             : phase == WaitPhase::PhysicsStep ? _stepCount
                                                               : ++_endOfFrameCount;
    auto& waits = _waits[int(phase)];
    // Moved out because a resumed coroutine may call `AddWait` for this same phase while the loop
    // runs.
    std::vector<Waiting> polled = std::exchange(waits, {});
    std::vector<Waiting> still;
    for (Waiting& waiting : polled) {
        // A stopped coroutine's frame, and the wait in it, may be gone: look at nothing but the waiter.
        if (!waiting.next.Waiter().CanResume()) continue;
        // A frame wait stamped 10 is kept without a poll during frame 10 and first polled in frame
        // 11.
        if (waiting.stamp >= now) {
            still.push_back(std::move(waiting));
            continue;
        }
        // Starts as true so that a `Poll` that throws ends the wait and lets the coroutine go on,
        // instead of being polled again every round.
        bool over = true;
        Log::Guarded([&] { over = waiting.wait->Poll(); });
        if (over)
            waiting.next();
        else
            still.push_back(std::move(waiting));
    }
    // Waits that began while these were polled come after those that were already waiting.
    still.insert(still.end(), std::make_move_iterator(waits.begin()), std::make_move_iterator(waits.end()));
    waits = std::move(still);
}

// Destruction

void World::QueueDestroy(SceneObject& object, float delaySeconds) {
    // Even without a delay the object stays until `DestroyPending`. With a delay of 2 seconds at
    // time 10 it falls due at 12.
    if (object._dying) return;
    if (delaySeconds > 0)
        _delayed.push_back({FrameTime::Now() + delaySeconds, object});
    else
        _doomed.emplace_back(object);
}

void World::QueueRemove(Component& component) {
    _removed.emplace_back(component);
}

// Works in whole rounds: mark everything dying, disable everything, then call `OnDestroy`. A
// callback thus finds the other components under these roots already disabled, with their memory
// still there.
void World::TearDown(const std::vector<SceneObject*>& roots) {
    std::vector<SceneObject*> objects;
    for (SceneObject* root : roots) Collect(*root, objects);
    std::vector<Ref<Component>> components;
    for (SceneObject* object : objects) {
        object->_dying = true;
        for (const auto& component : object->Components()) components.emplace_back(component.get());
    }
    for (const Ref<Component>& each : components) {
        if (!each) continue;
        each->_dying = true;
        each->StopAllRoutines();
        each->Refresh();
    }
    // A component that was never created gets no `OnDestroy`.
    for (const Ref<Component>& each : components)
        if (each && each->_created) Log::Guarded([&] { each->OnDestroy(); });
}

// Repeats until the queues are empty, because an `OnDestroy` may queue further destruction. The
// time is read once, so all rounds judge the delays by the same moment.
void World::DestroyPending() {
    const double now = FrameTime::Now();
    std::vector<std::unique_ptr<SceneObject>> graveyard;
    std::vector<std::unique_ptr<Component>> removed;
    for (;;) {
        for (auto& delayed : _delayed)
            if (delayed.dueTime <= now + 1e-9 && delayed.object) _doomed.push_back(delayed.object);
        // Drops the entries just moved to `_doomed` and those whose object has gone by other
        // means. The small tolerance lets a due time that rounding put a hair past now still
        // count.
        std::erase_if(_delayed,
                      [&](const Delayed& delayed) { return delayed.dueTime <= now + 1e-9 || !delayed.object; });
        if (_doomed.empty() && _removed.empty()) break;

        std::vector<SceneObject*> roots;
        for (Ref<SceneObject>& ref : std::exchange(_doomed, {}))
            if (SceneObject* object = ref.Get();
                object && !object->_dying && std::ranges::find(roots, object) == roots.end())
                roots.push_back(object);
        // An object destroyed together with one of its ancestors goes with the ancestor, once.
        std::erase_if(roots, [&](SceneObject* root) {
            // If a panel and a button inside it are both queued, only the panel stays a root;
            // tearing down both would visit the button twice.
            return std::ranges::any_of(roots,
                                       [&](SceneObject* other) { return other != root && root->IsWithin(*other); });
        });
        std::vector<Ref<Component>> components = std::exchange(_removed, {});
        // Objects first, whole; then the single components, each also disabled before it is destroyed.
        TearDown(roots);
        // A root whose parent is dying too stays attached and is freed with that parent.
        for (SceneObject* root : roots)
            if (!root->_parent || !root->_parent->_dying) graveyard.push_back(root->Detach());
        for (const Ref<Component>& each : components)
            if (each) {
                each->StopAllRoutines();
                each->Refresh();
            }
        for (const Ref<Component>& each : components)
            if (each && each->_created) Log::Guarded([&] { each->OnDestroy(); });
        for (const Ref<Component>& each : components) {
            if (!each) continue;
            auto& list = each->Owner()._components;
            auto at = std::ranges::find(list, each.Get(), &std::unique_ptr<Component>::get);
            if (at != list.end()) {
                // Ownership moves out of the object, but the component lives on until the loop
                // ends, so later callbacks can still reach it.
                removed.push_back(std::move(*at));
                list.erase(at);
                // Layout plans are kept while the structure is unchanged, so losing a component
                // has to be reported.
                SceneObject::StructureChanged();
            }
        }
    }
    // Memory goes last, when every callback of this frame's destruction has run.
    removed.clear();
    graveyard.clear();
}

// Scenes

void World::Register(std::string name, Scenes::Builder builder) {
    // Registering a known name swaps its builder and keeps its build index, so indices already
    // handed out still hold.
    for (auto& [existing, existingBuilder] : _registered)
        if (existing == name) {
            existingBuilder = std::move(builder);
            return;
        }
    _registered.emplace_back(std::move(name), std::move(builder));
}

int World::BuildIndexOf(std::string_view name) const {
    for (int index = 0; index < int(_registered.size()); index++)
        if (_registered[index].first == name) return index;
    return -1;
}

// Only queues the request. The caller watches `progress` and can hold the scene back with
// `allowActivation`; `SwapScenes` does the entering.
std::shared_ptr<SceneLoad> World::Load(int buildIndex, LoadMode mode) {
    if (buildIndex < 0 || buildIndex >= int(_registered.size()))
        throw OutOfRangeException(
            fmt::format("There is no scene {}; {} are registered.", buildIndex, _registered.size()));
    auto load = std::make_shared<SceneLoad>();
    _loads.push_back({buildIndex, mode, load, FrameTime::Count()});
    return load;
}

void World::EnterFirstScene() {
    if (_registered.empty()) return;
    Enter(0, LoadMode::Replace);
}

void World::Enter(int buildIndex, LoadMode mode) {
    // The builder may register scenes of its own.
    const auto [name, builder] = _registered[buildIndex];
    if (mode == LoadMode::Replace) {
        // The old scenes leave `_scenes` before their callbacks run. During `TearDown`, `Roots`
        // lists no objects of theirs and `Active` throws, so nothing can be spawned into a scene
        // about to go.
        std::vector<std::unique_ptr<Scene>> old = std::exchange(_scenes, {});
        std::vector<SceneObject*> roots;
        for (auto& scene : old)
            for (SceneObject* root : scene->Roots()) roots.push_back(root);
        _active = nullptr;
        TearDown(roots);
        old.clear();
        GlyphAtlas::Shared().StartOver();
    }
    auto entering = std::make_unique<Scene>(name);
    Scene& scene = *entering;
    _scenes.push_back(std::move(entering));
    // Set before the builder runs, so objects it spawns without a parent land in the new scene.
    // Other modes leave the active scene as it was.
    if (mode == LoadMode::Replace) _active = &scene;
    if (builder) Log::Guarded([&] { builder(scene); });
    // The tree is built under an inactive top, injected whole and only then activated, so
    // components wake with their services in place.
    InjectTree(scene._top, {});
    scene._top.SetActive(true);
    RunFirstLoadHooks();
}

void World::RunFirstLoadHooks() {
    // Raised before the hooks run: a hook that calls `AfterFirstLoad` has its callback run at
    // once.
    _firstLoadDone = true;
    for (auto& hook : std::exchange(_firstLoadHooks, {})) Log::Guarded(hook);
}

void World::SwapScenes() {
    // Unloads asked for during the frame.
    for (Scene* scene : std::exchange(_unloading, {})) {
        auto at = std::ranges::find(_scenes, scene, &std::unique_ptr<Scene>::get);
        // The scene may have gone since the request; the pointer is only compared until it is
        // found.
        if (at == _scenes.end()) continue;
        TearDown(scene->Roots());
        std::unique_ptr<Scene> gone = std::move(*at);
        _scenes.erase(at);
        if (_active == scene) _active = _scenes.empty() ? nullptr : _scenes.front().get();
    }
    // Loads enter in the order they were asked for; one held back holds back those after it.
    while (!_loads.empty()) {
        PendingLoad& next = _loads.front();
        // A load asked for in frame 10 enters in frame 11 at the earliest.
        if (next.requestFrame >= FrameTime::Count()) break;
        // A load held back by `allowActivation` shows 0.9; it reaches 1 once `Enter` has returned.
        next.load->progress = std::max(next.load->progress, 0.9f);
        if (!next.load->allowActivation) break;
        // Taken off the queue before `Enter`, whose callbacks may ask for more loads. Those carry
        // this frame's count and wait for the next.
        PendingLoad load = std::move(next);
        _loads.pop_front();
        Enter(load.buildIndex, load.mode);
        load.load->progress = 1;
    }
    if (!_active) {
        // Every scene was unloaded: new objects still need somewhere to go.
        auto empty = std::make_unique<Scene>("Empty");
        empty->_top.SetActive(true);
        _active = empty.get();
        _scenes.push_back(std::move(empty));
    }
}

// The new scene is live at once but does not become the active one.
Scene& World::Create(std::string name) {
    auto created = std::make_unique<Scene>(std::move(name));
    Scene& scene = *created;
    _scenes.push_back(std::move(created));
    scene._top.SetActive(true);
    return scene;
}

void World::Unload(Scene& scene) {
    if (&scene == _kept.get()) throw InvalidOperationException("The objects kept across scenes cannot be unloaded.");
    if (std::ranges::find(_unloading, &scene) == _unloading.end()) _unloading.push_back(&scene);
}

Scene& World::Active() {
    if (!_active) throw InvalidOperationException("No scene is active while scenes are being swapped.");
    return *_active;
}

void World::SetActive(Scene& scene) {
    if (&scene == _kept.get() || std::ranges::find(_scenes, &scene, &std::unique_ptr<Scene>::get) == _scenes.end())
        throw ArgumentException("Only a loaded scene can be the active one: " + scene.Name() + ".");
    _active = &scene;
}

// With equal names the scene that came first wins; the kept scene is not searched.
Ref<Scene> World::Find(std::string_view name) const {
    for (const auto& scene : _scenes)
        if (scene->Name() == name) return scene.get();
    return nullptr;
}

std::vector<SceneObject*> World::Roots() const {
    std::vector<SceneObject*> roots;
    for (const auto& scene : _scenes)
        for (SceneObject* root : scene->Roots()) roots.push_back(root);
    if (_kept)
        for (SceneObject* root : _kept->Roots()) roots.push_back(root);
    return roots;
}

void World::AfterFirstLoad(std::function<void()> hook) {
    if (_firstLoadDone)
        Log::Guarded(hook);
    else
        _firstLoadHooks.push_back(std::move(hook));
}

void World::DestroyScenes() {
    if (!_kept) return;
    std::vector<SceneObject*> roots = Roots();
    // Nothing new may start in a world that is ending.
    _active = nullptr;
    TearDown(roots);
    // What the callbacks queued has nothing left to act on.
    _doomed.clear();
    _delayed.clear();
    _removed.clear();
    _loads.clear();
    _unloading.clear();
    // Must precede freeing the scenes: `Unlist` checks the slot against the list's size, so with
    // empty lists a departing component writes nothing.
    for (int pass = 0; pass < 3; pass++) _lists[pass].clear();
    _scenes.clear();
    // Cleared again, since a callback during `TearDown` could still call `SetActive`.
    _active = nullptr;
    // An empty `_kept` marks the world as ended and makes a second call, such as the destructor's,
    // return at once.
    _kept.reset();
}
