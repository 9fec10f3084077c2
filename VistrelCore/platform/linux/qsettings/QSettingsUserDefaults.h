#pragma once

// User defaults kept by QSettings in one INI file: by default the standard "vistrel" file in
// the user's configuration folder. Safe to call from any thread.

#include "VistrelCore/platform/UserDefaults.h"

#include <QSettings>

#include <mutex>

namespace vistrel {

class QSettingsUserDefaults final : public UserDefaults {
public:
    QSettingsUserDefaults();
    explicit QSettingsUserDefaults(const QString& filePath);

    std::optional<QByteArray> data(const QString& key) const override;
    void setData(const QString& key, const QByteArray& value) override;

private:
    // One QSettings object is not safe to share between threads.
    mutable std::mutex m_mutex;
    mutable QSettings m_settings;
};

} // namespace vistrel
