#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/async/task.h"

namespace Velmora::SaveProgress {

/// A place where save texts live, by key: top-level save keys and their sidecar keys (the key followed by ".bak" or
/// ".future"). Texts are whole JSON documents.
class IProgressStorage {
public:
    virtual ~IProgressStorage() = default;

    virtual bool IsActive() const = 0;
    /// A snapshot of every key and text, in the storage's own order.
    virtual std::vector<std::pair<std::string, std::string>> Enumerate() const = 0;
    virtual bool TryGetValue(const std::string& key, std::string& text) const = 0;
    virtual void SetValue(const std::string& key, std::string text) = 0;
    virtual void Remove(const std::string& key) = 0;
    /// Writes whatever is pending.
    virtual Task<> Push() = 0;
};

/// A storage that is not the device's own save folder, such as the cloud.
class IExternalProgressStorage : public IProgressStorage {};

/// The device's save folder. A sidecar of key K with suffix S is the entry K + S of the same storage.
class ILocalProgressStorage : public IProgressStorage {
public:
    static constexpr const char* BackupSuffix = ".bak";
    static constexpr const char* FutureSuffix = ".future";

    /// Copies the key's text to its sidecar; nothing when the key has no text.
    virtual void CopyActiveToSidecar(const std::string& key, const std::string& suffix) = 0;
    virtual std::optional<std::string> TryReadSidecar(const std::string& key, const std::string& suffix) const = 0;
    virtual void DeleteSidecar(const std::string& key, const std::string& suffix) = 0;
    virtual bool HasSidecar(const std::string& key, const std::string& suffix) const = 0;
};

}  // namespace Velmora::SaveProgress
