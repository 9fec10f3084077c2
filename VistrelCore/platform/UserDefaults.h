#pragma once

// The user's own key-value store of preferences, private to this application. Values are
// opaque bytes under text keys.

#include <QByteArray>
#include <QString>

#include <optional>

namespace vistrel {

class UserDefaults {
public:
    virtual ~UserDefaults() = default;

    // The bytes stored under `key`; absent when nothing is stored there or the value is not data.
    virtual std::optional<QByteArray> data(const QString& key) const = 0;

    // Stores `value` under `key`, replacing what was there.
    virtual void setData(const QString& key, const QByteArray& value) = 0;
};

} // namespace vistrel
