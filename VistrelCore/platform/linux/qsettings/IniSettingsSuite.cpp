#include "VistrelCore/platform/linux/qsettings/IniSettingsSuite.h"

#include "VistrelCore/support/FileOperations.h"
#include "VistrelCore/support/FileSystemError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vistrel {

namespace {

constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
// Far beyond any settings file; a larger one is not ours.
constexpr qint64 kMaxSettingsBytes = qint64(16) << 20;

// An exclusive lock on the settings file's folder while it is held: writers of the file in other
// processes read, change and replace it one after another. The folder, not the file, since every
// write replaces the file, and no lock file of its own is needed.
class FolderLock {
public:
    explicit FolderLock(const QString& folder)
        : descriptor_(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        if (descriptor_ >= 0) ::flock(descriptor_, LOCK_EX);
    }
    ~FolderLock() {
        if (descriptor_ >= 0) ::close(descriptor_);
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int descriptor_;
};

long long nanoseconds(const timespec& time) { return (long long)time.tv_sec * 1'000'000'000 + time.tv_nsec; }

} // namespace

IniSettingsSuite::IniSettingsSuite(const QString& filePath) : filePath_(filePath) {
    // A file that exists but cannot be read is left alone rather than overwritten.
    open_ = !filePath.isEmpty() && refresh();
}

bool IniSettingsSuite::isOpen() const { return open_; }

bool IniSettingsSuite::refresh() const {
    struct stat status {};
    if (::stat(QFile::encodeName(filePath_).constData(), &status) != 0) {
        if (errno != ENOENT) return false;
        values_.clear();
        identity_ = {};
        return true;
    }
    const Identity now{status.st_dev, status.st_ino, status.st_size, nanoseconds(status.st_mtim),
                       nanoseconds(status.st_ctim)};
    if (now == identity_) return true;
    std::optional<IniText::Values> read;
    try {
        read = IniText::parse(FileOperations::readFile(filePath_, kMaxSettingsBytes));
    } catch (const FileSystemError&) {
        return false;
    }
    if (!read) return false; // damaged: left as it is, never written over
    values_ = std::move(*read);
    identity_ = now;
    return true;
}

QVariant IniSettingsSuite::freshValue(const QString& key) const {
    if (!open_) return {};
    const std::lock_guard lock(mutex_);
    refresh(); // picks up what another process wrote since; else what was read last
    return values_.value(key);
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

bool IniSettingsSuite::setTexts(const std::vector<std::pair<QString, QString>>& values) {
    std::vector<std::pair<QString, QVariant>> variants;
    variants.reserve(values.size());
    for (const auto& [key, value] : values)
        variants.emplace_back(key, value);
    return write(variants);
}

bool IniSettingsSuite::setData(const QString& key, const QByteArray& value) { return write(key, value); }

bool IniSettingsSuite::remove(const QString& key) { return write(key, QVariant()); }

bool IniSettingsSuite::contains(const QString& key) const { return freshValue(key).isValid(); }

bool IniSettingsSuite::copy(const QString& from, const QString& to) {
    const QVariant value = freshValue(from);
    return value.isValid() && write(to, value);
}

bool IniSettingsSuite::write(const QString& key, const QVariant& value) {
    return write({{key, value}});
}

bool IniSettingsSuite::write(const std::vector<std::pair<QString, QVariant>>& values) {
    if (!open_) return false;
    const std::lock_guard lock(mutex_);
    if (!ensurePrivateFile()) return false;
    const FolderLock folder(QFileInfo(filePath_).absolutePath());
    if (!refresh()) return false;
    IniText::Values changed = values_;
    for (const auto& [key, value] : values) {
        if (value.isValid())
            changed.insert(key, value);
        else
            changed.remove(key);
    }
    if (changed == values_) return true; // stored already: nothing to write, even on a full disk
    try {
        FileOperations::writeFileAtomically(filePath_, IniText::compose(changed));
    } catch (const FileSystemError&) {
        return false; // the file before it stays whole
    }
    values_ = std::move(changed);
    const bool restricted = QFile::setPermissions(filePath_, kOwnerOnly);
    identity_ = {};
    refresh();
    return restricted;
}

// The atomic writer keeps the permissions of the file it replaces, so creating it 0600 up front
// keeps the value from ever being readable by others.
bool IniSettingsSuite::ensurePrivateFile() const {
    if (QFileInfo::exists(filePath_)) return true;
    if (!QDir().mkpath(QFileInfo(filePath_).absolutePath())) return false;
    QFile file(filePath_);
    return file.open(QIODevice::WriteOnly | QIODevice::NewOnly, kOwnerOnly) || QFileInfo::exists(filePath_);
}

} // namespace vistrel
