#pragma once

// A settings suite held in memory, for tests; `open` false stands for storage that failed to open.

#include "VistrelCore/platform/SettingsSuite.h"

#include <QHash>

#include <mutex>

namespace vistrel {

class InMemorySettingsSuite final : public SettingsSuite {
public:
    explicit InMemorySettingsSuite(bool open = true) : open_(open) {}

    bool isOpen() const override { return open_; }

    // Every text held, for tests that look for any change.
    QHash<QString, QString> texts() const {
        const std::lock_guard lock(mutex_);
        return values_;
    }

    std::optional<QString> text(const QString& key) const override {
        const std::lock_guard lock(mutex_);
        if (!open_ || !values_.contains(key)) return std::nullopt;
        return values_.value(key);
    }

    bool setText(const QString& key, const QString& value) override {
        const std::lock_guard lock(mutex_);
        if (!open_) return false;
        values_.insert(key, value);
        return true;
    }

    std::optional<QByteArray> data(const QString& key) const override {
        const std::lock_guard lock(mutex_);
        if (!open_ || !data_.contains(key)) return std::nullopt;
        return data_.value(key);
    }

    bool setData(const QString& key, const QByteArray& value) override {
        const std::lock_guard lock(mutex_);
        if (!open_) return false;
        data_.insert(key, value);
        return true;
    }

    bool remove(const QString& key) override {
        const std::lock_guard lock(mutex_);
        if (!open_) return false;
        values_.remove(key);
        data_.remove(key);
        return true;
    }

    bool contains(const QString& key) const override {
        const std::lock_guard lock(mutex_);
        return open_ && (values_.contains(key) || data_.contains(key));
    }

    bool copy(const QString& from, const QString& to) override {
        const std::lock_guard lock(mutex_);
        if (!open_) return false;
        if (values_.contains(from)) values_.insert(to, values_.value(from));
        else if (data_.contains(from)) data_.insert(to, data_.value(from));
        else return false;
        return true;
    }

private:
    bool open_;
    mutable std::mutex mutex_;
    QHash<QString, QString> values_;
    QHash<QString, QByteArray> data_;
};

} // namespace vistrel
