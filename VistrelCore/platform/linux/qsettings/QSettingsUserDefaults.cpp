#include "VistrelCore/platform/linux/qsettings/QSettingsUserDefaults.h"

#include <QVariant>

namespace vistrel {

QSettingsUserDefaults::QSettingsUserDefaults()
    : m_settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("vistrel")) {}

QSettingsUserDefaults::QSettingsUserDefaults(const QString& filePath)
    : m_settings(filePath, QSettings::IniFormat) {}

std::optional<QByteArray> QSettingsUserDefaults::data(const QString& key) const {
    const std::lock_guard lock(m_mutex);
    // Pick up what another process may have written since.
    m_settings.sync();
    const QVariant value = m_settings.value(key);
    if (value.typeId() != QMetaType::QByteArray) return std::nullopt;
    return value.toByteArray();
}

void QSettingsUserDefaults::setData(const QString& key, const QByteArray& value) {
    const std::lock_guard lock(m_mutex);
    m_settings.setValue(key, value);
    m_settings.sync();
}

} // namespace vistrel
