#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/addressables.h"
#include "engine/assets/asset.h"
#include "engine/async/task.h"
#include "engine/core/exceptions.h"
#include "engine/core/object.h"
#include "engine/json/json_serializer.h"
#include "engine/reflect/type.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "services/assets/asset_reference.h"

/// A template registered in code, as loaded by `IAssetManager`: ask for it as a `TemplateAsset` to spawn from it.
class TemplateAsset final : public Object {
public:
    explicit TemplateAsset(Template source) : Source(std::move(source)) {}

    const Template Source;
};

/// Loads assets by address or reference into named groups, so that an owner gives back all of its assets at once.
/// Within a group an asset is loaded once and every request gets the same object; two groups load it twice, and
/// releasing one leaves the other's copy alive.
///
/// An asset is a JSON document read into a registered class: through the class's own `FromAsset(const Asset&)` when it
/// has one, else by the serializer. Asked for as a component class, an asset is a template registered in code
/// (`Addressables::RegisterTemplate`), and the answer is that component on the template's specimen, or null when the
/// specimen has none; the load is the template's, so every component of it shares one load in a group. The specimen
/// belongs to the template: read it, do not change it. Errors reach the caller.
class IAssetManager {
public:
    virtual ~IAssetManager() = default;

    template <class T>
    Task<std::shared_ptr<T>> LoadAsset(const std::string& group, const std::string& address) {
        return As<T>(LoadObject(group, address, address, &Read<T>));
    }
    template <class T>
    Task<std::shared_ptr<T>> LoadAsset(const std::string& group, const AssetReference& reference) {
        return As<T>(LoadObject(group, reference.RuntimeKey, reference.RuntimeKey, &Read<T>));
    }
    template <class T>
    Task<std::shared_ptr<T>> LoadAssetToCurrentGroup(const std::string& address) {
        return LoadAsset<T>(CurrentGroup(), address);
    }
    template <class T>
    Task<std::shared_ptr<T>> LoadAssetToCurrentGroup(const AssetReference& reference) {
        return LoadAsset<T>(CurrentGroup(), reference);
    }

    /// The asset of that id from any group, without waiting: `KeyNotFoundException` when no group holds it,
    /// `InvalidOperationException` while every load of it is under way, null when its load failed.
    template <class T>
    std::shared_ptr<T> GetAsset(std::string_view id) {
        return std::dynamic_pointer_cast<T>(GetObject(id, &Read<T>));
    }
    template <class T>
    std::shared_ptr<T> GetAsset(const AssetReference& reference) {
        return GetAsset<T>(reference.RuntimeKey);
    }

    /// Gives back every load of the group and forgets it; an unknown group does nothing.
    virtual void ReleaseGroup(std::string_view group) = 0;
    virtual void ReleaseCurrentGroup() = 0;
    virtual void SetCurrentGroup(std::string group) = 0;

protected:
    using Reader = std::shared_ptr<Object> (*)(const AssetHandle&);

    virtual Task<std::shared_ptr<Object>> LoadObject(std::string group, std::string id, std::string key,
                                                     Reader reader) = 0;
    virtual std::shared_ptr<Object> GetObject(std::string_view id, Reader reader) = 0;
    /// Throws `ArgumentException` when no current group was set.
    virtual std::string CurrentGroup() const = 0;

private:
    template <class T>
    static std::shared_ptr<Object> Read(const AssetHandle& handle) {
        if constexpr (std::same_as<T, TemplateAsset>) {
            Template source = handle.TemplateResult();
            if (!source) throw InvalidCastException("the asset '" + handle.Location().address + "' is no template");
            return std::make_shared<TemplateAsset>(std::move(source));
        } else if constexpr (std::derived_from<T, Component>) {
            Template source = handle.TemplateResult();
            if (!source)
                throw InvalidCastException("the asset '" + handle.Location().address + "' is no template of a " +
                                           TypeOf<T>().Name());
            // The template owns its specimen: the answer keeps the template alive and points into it.
            auto keeper = std::make_shared<Template>(std::move(source));
            T* component = keeper->Inspect().template Get<T>().Get();
            if (!component) return nullptr;
            return std::shared_ptr<Object>(std::shared_ptr<Template>(keeper), static_cast<Object*>(component));
        } else {
            std::shared_ptr<const Asset> found = handle.Result();
            if (!found) throw InvalidCastException("the asset '" + handle.Location().address + "' is a template");
            return ReadDocument<T>(*found);
        }
    }

    template <class T>
    static std::shared_ptr<Object> ReadDocument(const Asset& asset) {
        if constexpr (requires { T::FromAsset(asset); }) {
            return T::FromAsset(asset);
        } else {
            std::shared_ptr<Object> object = TypeOf<T>().Create();
            JsonSerializer(JsonOptions{.fileName = asset.Path()}).FromJson(asset.Root(), *object);
            return object;
        }
    }

    template <class T>
    static Task<std::shared_ptr<T>> As(Task<std::shared_ptr<Object>> load) {
        std::shared_ptr<Object> object = co_await load;
        auto typed = std::dynamic_pointer_cast<T>(object);
        if (object && !typed) throw InvalidCastException("the asset is not a " + TypeOf<T>().Name());
        co_return typed;
    }
};

class AssetManager final : public Object, public IAssetManager {
public:
    void ReleaseGroup(std::string_view group) override;
    void ReleaseCurrentGroup() override { ReleaseGroup(CurrentGroup()); }
    void SetCurrentGroup(std::string group) override { _currentGroup = std::move(group); }

    bool HasGroup(std::string_view group) const { return _groups.contains(group); }
    /// How many groups hold the id.
    int HandleCount(std::string_view id) const;

protected:
    Task<std::shared_ptr<Object>> LoadObject(std::string group, std::string id, std::string key,
                                             Reader reader) override;
    std::shared_ptr<Object> GetObject(std::string_view id, Reader reader) override;
    std::string CurrentGroup() const override;

private:
    /// One load of one asset in one group, and what each reader made of it once it arrived: every request of one
    /// class gets the same object.
    struct Loaded {
        AssetHandle handle;
        std::map<Reader, std::shared_ptr<Object>> objects;

        std::shared_ptr<::Object> Get(Reader reader);
    };
    using Group = std::map<std::string, std::shared_ptr<Loaded>, std::less<>>;

    Group& GetGroup(const std::string& group);
    static Task<std::shared_ptr<Object>> Await(std::shared_ptr<Loaded> loaded, Reader reader);

    std::map<std::string, Group, std::less<>> _groups;
    std::map<std::string, std::vector<std::shared_ptr<Loaded>>, std::less<>> _handles;
    std::optional<std::string> _currentGroup;
};
