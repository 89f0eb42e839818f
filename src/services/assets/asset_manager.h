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
#include "services/assets/asset_reference.h"

/// Loads assets by address or reference into named groups, so that an owner gives back all of its assets at once.
/// Within a group an asset is loaded once and every request gets the same object; two groups load it twice, and
/// releasing one leaves the other's copy alive.
///
/// An asset is a JSON document read into a registered class: through the class's own `FromAsset(const Asset&)` when it
/// has one, else by the serializer. Errors reach the caller.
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
        return std::dynamic_pointer_cast<T>(GetObject(id));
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
    using Reader = std::shared_ptr<Object> (*)(const Asset&);

    virtual Task<std::shared_ptr<Object>> LoadObject(std::string group, std::string id, std::string key,
                                                     Reader reader) = 0;
    virtual std::shared_ptr<Object> GetObject(std::string_view id) = 0;
    /// Throws `ArgumentException` when no current group was set.
    virtual std::string CurrentGroup() const = 0;

private:
    template <class T>
    static std::shared_ptr<Object> Read(const Asset& asset) {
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
    std::shared_ptr<Object> GetObject(std::string_view id) override;
    std::string CurrentGroup() const override;

private:
    /// One load of one asset in one group, and the object read from it once it has arrived.
    struct Loaded {
        AssetHandle handle;
        Reader reader = nullptr;
        std::shared_ptr<Object> object;

        std::shared_ptr<::Object> Get();
    };
    using Group = std::map<std::string, std::shared_ptr<Loaded>, std::less<>>;

    Group& GetGroup(const std::string& group);
    static Task<std::shared_ptr<Object>> Await(std::shared_ptr<Loaded> loaded);

    std::map<std::string, Group, std::less<>> _groups;
    std::map<std::string, std::vector<std::shared_ptr<Loaded>>, std::less<>> _handles;
    std::optional<std::string> _currentGroup;
};
