#include "VistrelCore/platform/linux/qsettings/IniSettingsSuite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/statvfs.h>

namespace vistrel {

namespace {

constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// Whether the folder of `path` has room for a new copy of the file holding `key` and `value`
// besides: the most the whole file can take once escaped, in whole blocks.
bool hasRoomFor(const QString& path, const QString& key, const QVariant& value) {
    struct statvfs disk {};
    if (::statvfs(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), &disk) != 0) return true;
    const qint64 added = value.typeId() == QMetaType::QByteArray ? value.toByteArray().size()
                                                                  : value.toString().toUtf8().size();
    // An escaped character takes at most four bytes ("\x1b"), a key's as many ("%1B").
    const qint64 most = QFileInfo(path).size() + 4 * (key.toUtf8().size() + added) + 64;
    const qint64 block = qint64(disk.f_frsize > 0 ? disk.f_frsize : 4096);
    return qint64(disk.f_bavail) * block >= (most + block - 1) / block * block;
}

} // namespace

IniSettingsSuite::IniSettingsSuite(const QString& filePath)
    : filePath_(filePath), settings_(filePath, QSettings::IniFormat) {
    // A file that exists but cannot be read or parsed is left alone rather than overwritten.
    open_ = !filePath.isEmpty() && settings_.status() == QSettings::NoError;
}

bool IniSettingsSuite::isOpen() const { return open_; }

QVariant IniSettingsSuite::freshValue(const QString& key) const {
    if (!open_) return {};
    const std::lock_guard lock(mutex_);
    settings_.sync(); // picks up what another process wrote since
    return settings_.value(key);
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
    if (!open_) return false;
    const std::lock_guard lock(mutex_);
    if (!ensurePrivateFile()) return false;
    // Qt's writer misses the failure of its last buffered write and then puts the partial file
    // in place of the whole one: a write that may not fit is refused before it starts.
    if (!hasRoomFor(filePath_, key, value)) return false;
    if (value.isValid()) settings_.setValue(key, value);
    else settings_.remove(key);
    settings_.sync();
    const bool written = settings_.status() == QSettings::NoError;
    const bool restricted = QFile::setPermissions(filePath_, kOwnerOnly);
    return written && restricted;
}

// The file is saved through a temporary file that takes over the permissions of the existing
// one, so creating it 0600 up front keeps the value from ever being readable by others.
bool IniSettingsSuite::ensurePrivateFile() const {
    if (QFileInfo::exists(filePath_)) return true;
    if (!QDir().mkpath(QFileInfo(filePath_).absolutePath())) return false;
    QFile file(filePath_);
    return file.open(QIODevice::WriteOnly | QIODevice::NewOnly, kOwnerOnly) || QFileInfo::exists(filePath_);
}

} // namespace vistrel
