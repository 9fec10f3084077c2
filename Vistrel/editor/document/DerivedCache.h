#pragma once

#include <QHashFunctions>
#include <QString>

#include <any>
#include <cstdint>
#include <functional>
#include <unordered_map>

namespace vistrel {

// Values computed from the project once per revision and key. The cache holds the values of
// one revision: the first miss after the revision moved on drops them all together. A key names
// one kind of value; a read of another type computes it anew and replaces the entry.
class DerivedCache {
public:
    // Measures one computation: the clock in seconds and where a slow one is reported.
    struct Timing {
        std::function<double()> now;
        std::function<void(const QString& key, double milliseconds, std::int64_t revision)> slow;
    };

    // Computations strictly longer than this are reported.
    static constexpr double slowMilliseconds = 2.0;

    explicit DerivedCache(Timing timing) : timing_(std::move(timing)) {}

    template <typename T, typename Compute>
    T value(const QString& key, std::int64_t revision, Compute&& compute) {
        const auto found = entries_.find(key);
        if (found != entries_.end() && found->second.revision == revision) {
            if (const T* stored = std::any_cast<T>(&found->second.value)) return *stored;
        }
        if (revision != cacheRevision_) {
            entries_.clear(); // keeps the buckets for the next revision's values
            cacheRevision_ = revision;
        }
        const double started = timing_.now();
        T result = compute();
        const double milliseconds = (timing_.now() - started) * 1000.0;
        if (milliseconds > slowMilliseconds) timing_.slow(key, milliseconds, revision);
        entries_.insert_or_assign(key, Entry{revision, std::any(result)});
        return result;
    }

    bool contains(const QString& key, std::int64_t revision) const {
        const auto found = entries_.find(key);
        return found != entries_.end() && found->second.revision == revision;
    }
    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        std::int64_t revision = 0;
        std::any value;
    };
    Timing timing_;
    std::unordered_map<QString, Entry> entries_;
    std::int64_t cacheRevision_ = 0;
};

} // namespace vistrel
