#pragma once

// User defaults held in memory, for tests.

#include "VistrelCore/platform/UserDefaults.h"

#include <QHash>
#include <QVariant>

namespace vistrel {

class InMemoryUserDefaults final : public UserDefaults {
public:
    std::optional<QByteArray> data(const QString& key) const override {
        const QVariant value = m_values.value(key);
        if (value.typeId() != QMetaType::QByteArray) return std::nullopt;
        return value.toByteArray();
    }

    void setData(const QString& key, const QByteArray& value) override { m_values.insert(key, value); }

    // Stores a value of another kind, as a different version of the application might have.
    void setValue(const QString& key, const QVariant& value) { m_values.insert(key, value); }

private:
    QHash<QString, QVariant> m_values;
};

} // namespace vistrel
