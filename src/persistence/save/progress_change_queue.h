#pragma once

#include <cstddef>
#include <list>
#include <unordered_map>
#include <vector>

#include "persistence/save/progress_key.h"

namespace Velmora::SaveProgress {

/// Keys in the order they were first marked, each at most once: marking a key that is already queued is free and
/// keeps its place.
class ProgressChangeQueue {
public:
    ProgressChangeQueue() = default;
    // The index points into the list: a copy would point into the original.
    ProgressChangeQueue(const ProgressChangeQueue&) = delete;
    ProgressChangeQueue& operator=(const ProgressChangeQueue&) = delete;
    ProgressChangeQueue(ProgressChangeQueue&&) = default;
    ProgressChangeQueue& operator=(ProgressChangeQueue&&) = default;

    void Enqueue(const ProgressKey& key) {
        if (_index.contains(key)) return;
        _queue.push_back(key);
        _index.emplace(key, std::prev(_queue.end()));
    }
    void Enqueue(const std::vector<ProgressKey>& keys) {
        for (const auto& key : keys) Enqueue(key);
    }
    void Remove(const ProgressKey& key) {
        auto found = _index.find(key);
        if (found == _index.end()) return;
        _queue.erase(found->second);
        _index.erase(found);
    }
    /// Callers dequeue only while the queue is not empty.
    ProgressKey Dequeue() {
        ProgressKey first = std::move(_queue.front());
        _index.erase(first);
        _queue.pop_front();
        return first;
    }
    bool Contains(const ProgressKey& key) const { return _index.contains(key); }
    std::size_t GetCount() const { return _queue.size(); }
    bool IsEmpty() const { return _queue.empty(); }
    /// A copy, in first-enqueue order.
    std::vector<ProgressKey> Keys() const { return {_queue.begin(), _queue.end()}; }
    const std::list<ProgressKey>& Enumerate() const { return _queue; }
    void Clear() {
        _queue.clear();
        _index.clear();
    }

private:
    std::list<ProgressKey> _queue;
    std::unordered_map<ProgressKey, std::list<ProgressKey>::iterator> _index;
};

}  // namespace Velmora::SaveProgress
