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

    explicit BoundedCache(Limits limits) : m_limits(limits) {}
    BoundedCache(const BoundedCache&) = delete;
    BoundedCache& operator=(const BoundedCache&) = delete;

    // The value under `key`, which becomes the most recently used entry.
    std::optional<Value> find(const Key& key) {
        std::lock_guard lock(m_mutex);
        const auto found = m_index.find(key);
        if (found == m_index.end()) return std::nullopt;
        m_order.splice(m_order.begin(), m_order, found->second);
        return found->second->value;
    }

    // Stores `value` under `key` (replacing an earlier value), then evicts the least recently
    // used entries until both limits hold. A value whose cost alone exceeds the cost limit, or
    // whose cost is negative, is not stored; returns whether it was.
    bool insert(const Key& key, Value value, qint64 cost) {
        std::lock_guard lock(m_mutex);
        if (cost < 0 || cost > m_limits.maxCost || m_limits.maxCount <= 0) return false;
        if (const auto found = m_index.find(key); found != m_index.end()) removeLocked(found->second);
        m_order.push_front(Entry{key, std::move(value), cost});
        m_index.emplace(key, m_order.begin());
        m_totalCost += cost;
        while (m_totalCost > m_limits.maxCost || qint64(m_order.size()) > m_limits.maxCount)
            removeLocked(std::prev(m_order.end()));
        return true;
    }

    qint64 totalCost() const {
        std::lock_guard lock(m_mutex);
        return m_totalCost;
    }

    qint64 count() const {
        std::lock_guard lock(m_mutex);
        return qint64(m_order.size());
    }

    Limits limits() const { return m_limits; }

    void clear() {
        std::lock_guard lock(m_mutex);
        m_index.clear();
        m_order.clear();
        m_totalCost = 0;
    }

private:
    struct Entry {
        Key key;
        Value value;
        qint64 cost;
    };
    using Iterator = typename std::list<Entry>::iterator;

    void removeLocked(Iterator entry) {
        m_totalCost -= entry->cost;
        m_index.erase(entry->key);
        m_order.erase(entry);
    }

    const Limits m_limits;
    mutable std::mutex m_mutex;
    std::list<Entry> m_order; // most recently used first
    std::unordered_map<Key, Iterator, Hash> m_index;
    qint64 m_totalCost = 0;
};

} // namespace vistrel
