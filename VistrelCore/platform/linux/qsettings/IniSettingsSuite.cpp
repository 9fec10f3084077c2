#include "VistrelCore/platform/linux/qsettings/IniSettingsSuite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace vistrel {

namespace {

constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

} // namespace

IniSettingsSuite::IniSettingsSuite(const QString& filePath)
    : m_filePath(filePath), m_settings(filePath, QSettings::IniFormat) {
    // A file that exists but cannot be read or parsed is left alone rather than overwritten.
    m_open = !filePath.isEmpty() && m_settings.status() == QSettings::NoError;
}

bool IniSettingsSuite::isOpen() const { return m_open; }

QVariant IniSettingsSuite::freshValue(const QString& key) const {
    if (!m_open) return {};
    const std::lock_guard lock(m_mutex);
    m_settings.sync(); // picks up what another process wrote since
    return m_settings.value(key);
}

std::optional<QString> IniSettingsSuite::text(const QString& key) const {
    const QVariant value = freshValue(key);
    if (value.typeId() != QMetaType::QString) return std::nullopt;
    return value.toString();
}

std::optional<QByteArray> IniSettingsSuite::data(const QString& key) const {
    const QVariant value = freshValue(key);
    if (value.typeId() != QMetaType::QByteArray) return std::nullopt;
    return value.toByteArray();
}

bool IniSettingsSuite::setText(const QString& key, const QString& value) { return write(key, value); }

bool IniSettingsSuite::setData(const QString& key, const QByteArray& value) { return write(key, value); }

bool IniSettingsSuite::remove(const QString& key) { return write(key, QVariant()); }

bool IniSettingsSuite::contains(const QString& key) const { return freshValue(key).isValid(); }

bool IniSettingsSuite::copy(const QString& from, const QString& to) {
    const QVariant value = freshValue(from);
    return value.isValid() && write(to, value);
}

bool IniSettingsSuite::write(const QString& key, const QVariant& value) {
    if (!m_open) return false;
    const std::lock_guard lock(m_mutex);
    if (!ensurePrivateFile()) return false;
    if (value.isValid()) m_settings.setValue(key, value);
    else m_settings.remove(key);
    m_settings.sync();
    const bool written = m_settings.status() == QSettings::NoError;
    const bool restricted = QFile::setPermissions(m_filePath, kOwnerOnly);
    return written && restricted;
}

// The file is saved through a temporary file that takes over the permissions of the existing
// one, so creating it 0600 up front keeps the value from ever being readable by others.
bool IniSettingsSuite::ensurePrivateFile() const {
    if (QFileInfo::exists(m_filePath)) return true;
    if (!QDir().mkpath(QFileInfo(m_filePath).absolutePath())) return false;
    QFile file(m_filePath);
    return file.open(QIODevice::WriteOnly | QIODevice::NewOnly, kOwnerOnly) || QFileInfo::exists(m_filePath);
}

} // namespace vistrel
