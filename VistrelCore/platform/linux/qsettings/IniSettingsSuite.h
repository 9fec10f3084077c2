#pragma once

// A settings suite kept in one INI file. The file may hold secrets, so it is readable by its
// owner only: it is created with mode 0600 before its first write and set back to 0600 after
// every write.

#include "VistrelCore/platform/SettingsSuite.h"

#include <QSettings>

#include <mutex>

namespace vistrel {

class IniSettingsSuite final : public SettingsSuite {
public:
    explicit IniSettingsSuite(const QString& filePath);

    bool isOpen() const override;
    std::optional<QString> text(const QString& key) const override;
    bool setText(const QString& key, const QString& value) override;
    std::optional<QByteArray> data(const QString& key) const override;
    bool setData(const QString& key, const QByteArray& value) override;
    bool remove(const QString& key) override;
    bool contains(const QString& key) const override;
    bool copy(const QString& from, const QString& to) override;

private:
    QVariant freshValue(const QString& key) const;
    // Stores `value` under `key`, or removes the key for an invalid value, and writes it through.
    bool write(const QString& key, const QVariant& value);
    bool ensurePrivateFile() const;

    QString filePath_;
    bool open_ = false;
    // One QSettings object is not safe to share between threads.
    mutable std::mutex mutex_;
    mutable QSettings settings_;
};

} // namespace vistrel
