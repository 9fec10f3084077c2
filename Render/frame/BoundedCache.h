#pragma once

#include <QtGlobal>

#include <functional>
#include <limits>
#include <list>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <utility>

namespace vistrel {

// A least-recently-used cache with a limit on the number of entries and on their total cost.
// Every member is thread-safe (one lock per cache). Values are returned as copies, so keep
// them cheap to copy (QImage and other implicitly shared types are).
template <class Key, class Value, class Hash = std::hash<Key>> class BoundedCache {
public:
    static constexpr qint64 kUnlimited = std::numeric_limits<qint64>::max();

    struct Limits {
        qint64 maxCost = kUnlimited;
        qint64 maxCount = kUnlimited;
    };

    explicit BoundedCache(Limits limits) : limits_(limits) {}
    BoundedCache(const BoundedCache&) = delete;
    BoundedCache& operator=(const BoundedCache&) = delete;

    // The value under `key`, which becomes the most recently used entry.
    std::optional<Value> find(const Key& key) {
        std::lock_guard lock(mutex_);
        const auto found = index_.find(key);
        if (found == index_.end()) return std::nullopt;
        order_.splice(order_.begin(), order_, found->second);
        return found->second->value;
    }

    // Stores `value` under `key` (replacing an earlier value), then evicts the least recently
    // used entries until both limits hold. A value whose cost alone exceeds the cost limit, or
    // whose cost is negative, is not stored; returns whether it was.
    bool insert(const Key& key, Value value, qint64 cost) {
        std::lock_guard lock(mutex_);
        if (cost < 0 || cost > limits_.maxCost || limits_.maxCount <= 0) return false;
        if (const auto found = index_.find(key); found != index_.end()) removeLocked(found->second);
        order_.push_front(Entry{key, std::move(value), cost});
        index_.emplace(key, order_.begin());
        totalCost_ += cost;
        while (totalCost_ > limits_.maxCost || qint64(order_.size()) > limits_.maxCount)
            removeLocked(std::prev(order_.end()));
        return true;
    }

    qint64 totalCost() const {
        std::lock_guard lock(mutex_);
        return totalCost_;
    }

    qint64 count() const {
        std::lock_guard lock(mutex_);
        return qint64(order_.size());
    }

    Limits limits() const { return limits_; }

    void clear() {
        std::lock_guard lock(mutex_);
        index_.clear();
        order_.clear();
        totalCost_ = 0;
    }

private:
    struct Entry {
        Key key;
        Value value;
        qint64 cost;
    };
    using Iterator = typename std::list<Entry>::iterator;

    void removeLocked(Iterator entry) {
        totalCost_ -= entry->cost;
        index_.erase(entry->key);
        order_.erase(entry);
    }

    const Limits limits_;
    mutable std::mutex mutex_;
    std::list<Entry> order_; // most recently used first
    std::unordered_map<Key, Iterator, Hash> index_;
    qint64 totalCost_ = 0;
};

} // namespace vistrel
