#pragma once

// A settings suite held in memory, for tests; `open` false stands for storage that failed to open.

#include "VistrelCore/platform/SettingsSuite.h"

#include <QHash>

#include <mutex>

namespace vistrel {

class InMemorySettingsSuite final : public SettingsSuite {
public:
    explicit InMemorySettingsSuite(bool open = true) : m_open(open) {}

    bool isOpen() const override { return m_open; }

    std::optional<QString> text(const QString& key) const override {
        const std::lock_guard lock(m_mutex);
        if (!m_open || !m_values.contains(key)) return std::nullopt;
        return m_values.value(key);
    }

    bool setText(const QString& key, const QString& value) override {
        const std::lock_guard lock(m_mutex);
        if (!m_open) return false;
        m_values.insert(key, value);
        return true;
    }

    std::optional<QByteArray> data(const QString& key) const override {
        const std::lock_guard lock(m_mutex);
        if (!m_open || !m_data.contains(key)) return std::nullopt;
        return m_data.value(key);
    }

    bool setData(const QString& key, const QByteArray& value) override {
        const std::lock_guard lock(m_mutex);
        if (!m_open) return false;
        m_data.insert(key, value);
        return true;
    }

    bool remove(const QString& key) override {
        const std::lock_guard lock(m_mutex);
        if (!m_open) return false;
        m_values.remove(key);
        m_data.remove(key);
        return true;
    }

    bool contains(const QString& key) const override {
        const std::lock_guard lock(m_mutex);
        return m_open && (m_values.contains(key) || m_data.contains(key));
    }

    bool copy(const QString& from, const QString& to) override {
        const std::lock_guard lock(m_mutex);
        if (!m_open) return false;
        if (m_values.contains(from)) m_values.insert(to, m_values.value(from));
        else if (m_data.contains(from)) m_data.insert(to, m_data.value(from));
        else return false;
        return true;
    }

private:
    bool m_open;
    mutable std::mutex m_mutex;
    QHash<QString, QString> m_values;
    QHash<QString, QByteArray> m_data;
};

} // namespace vistrel
