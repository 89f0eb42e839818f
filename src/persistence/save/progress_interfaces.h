#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/async/task.h"
#include "engine/core/exceptions.h"
#include "engine/core/object.h"
#include "engine/reflect/type.h"
#include "persistence/save/progress_key.h"

namespace Velmora::SaveProgress {

/// The save service as every other service sees it. A service keeps its state as one record (a registered, described
/// class) under a key; the save service owns the record for the whole run and hands out the same object every time.
/// Change its fields, then `SetDirty` its key: it is written after the frame. An implementation brings the typed forms
/// back into view with `using IProgressManager::TryGetValue;` and `using IProgressManager::GetOrCreateValue;`.
class IProgressManager {
public:
    virtual ~IProgressManager() = default;

    /// Commits after each frame and the flush on quit happen only while enabled.
    virtual bool Enabled() const = 0;
    /// No "Saves" record existed when the service started.
    virtual bool FirstLaunch() const = 0;
    /// Whether the saved image has the key: a record made this frame counts only after the next staging pass.
    virtual bool HasKey(const ProgressKey& key) = 0;
    /// The live record, read from the saved image on first use as `type`; false with null when the key has neither.
    virtual bool TryGetValue(const ProgressKey& key, const Type& type, std::shared_ptr<Object>& result) = 0;
    virtual bool HasQuarantinedData(std::string_view topLevelKey) const = 0;
    virtual bool IsLoadedDegraded(std::string_view topLevelKey) const = 0;
    /// The live record; when the key has none, `factory()` makes it, it is stored and marked dirty.
    virtual std::shared_ptr<Object> GetOrCreateValue(const ProgressKey& key, const Type& type,
                                                     const std::function<std::shared_ptr<Object>()>& factory) = 0;
    virtual void SetValue(const ProgressKey& key, std::shared_ptr<Object> value) = 0;
    /// Ignored for a key without a live record.
    virtual void SetDirty(const ProgressKey& key) = 0;
    /// Drops the record and its image; a top-level key's file and sidecars go at the next commit.
    virtual void Remove(const ProgressKey& key) = 0;
    /// Deletes every saved key and sidecar everywhere.
    virtual Task<> RemoveAll() = 0;
    /// Stages and commits now, also while disabled.
    virtual void StageAndCommitChanges() = 0;
    virtual void Enable() = 0;
    virtual void Disable() = 0;
    /// Every storage writes what it has pending.
    virtual Task<> ForcePushAll() = 0;

    /// `InvalidCastException` when the live record under the key is of another class.
    template <class T>
    bool TryGetValue(const ProgressKey& key, std::shared_ptr<T>& result) {
        std::shared_ptr<Object> found;
        if (!TryGetValue(key, TypeOf<T>(), found)) {
            result = nullptr;
            return false;
        }
        result = Cast<T>(key, std::move(found));
        return true;
    }
    template <class T>
    std::shared_ptr<T> GetOrCreateValue(const ProgressKey& key, const std::function<std::shared_ptr<T>()>& factory) {
        return Cast<T>(key, GetOrCreateValue(key, TypeOf<T>(), [&] { return std::shared_ptr<Object>(factory()); }));
    }
    template <class T>
    std::shared_ptr<T> GetOrCreateValue(const ProgressKey& key) {
        return Cast<T>(
            key, GetOrCreateValue(key, TypeOf<T>(), [] { return std::shared_ptr<Object>(std::make_shared<T>()); }));
    }

private:
    template <class T>
    static std::shared_ptr<T> Cast(const ProgressKey& key, std::shared_ptr<Object> found) {
        if (!found) return nullptr;
        auto typed = std::dynamic_pointer_cast<T>(std::move(found));
        if (!typed) throw InvalidCastException("the record under '" + key.Value() + "' is not a " + TypeOf<T>().Name());
        return typed;
    }
};

}  // namespace Velmora::SaveProgress
