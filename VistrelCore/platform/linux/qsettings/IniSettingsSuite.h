#pragma once

// A settings suite kept in one INI file, in the form Qt's settings read (IniText). The file may
// hold secrets, so it is readable by its owner only: it is created with mode 0600 before its
// first write and set back to 0600 after every write. Every write replaces the whole file
// through the atomic writer, so a write that fails (a full disk) leaves the file before it whole
// and answers false; writers in other processes take turns by a lock on the file's folder.

#include "VistrelCore/platform/SettingsSuite.h"
#include "VistrelCore/platform/linux/qsettings/IniText.h"

#include <sys/types.h>

#include <mutex>

namespace vistrel {

class IniSettingsSuite final : public SettingsSuite {
public:
    explicit IniSettingsSuite(const QString& filePath);

    bool isOpen() const override;
    std::optional<QString> text(const QString& key) const override;
    bool setText(const QString& key, const QString& value) override;
    bool setTexts(const std::vector<std::pair<QString, QString>>& values) override;
    std::optional<QByteArray> data(const QString& key) const override;
    bool setData(const QString& key, const QByteArray& value) override;
    bool remove(const QString& key) override;
    bool contains(const QString& key) const override;
    bool copy(const QString& from, const QString& to) override;

private:
    // Which version of the file `values_` holds: a replaced file is another inode.
    struct Identity {
        dev_t device = 0;
        ino_t inode = 0;
        off_t size = -1;
        long long modifiedNs = -1;
        long long changedNs = -1;
        bool operator==(const Identity&) const = default;
    };
    // Reads the file again when it changed since; false when it is there but cannot be read.
    bool refresh() const;
    QVariant freshValue(const QString& key) const;
    // Stores `value` under `key`, or removes the key for an invalid value, and writes it through.
    bool write(const QString& key, const QVariant& value);
    // Stores each value under its key (an invalid one removes it) and writes them through at once.
    bool write(const std::vector<std::pair<QString, QVariant>>& values);
    bool ensurePrivateFile() const;

    QString filePath_;
    bool open_ = false;
    mutable std::mutex mutex_;
    mutable IniText::Values values_;
    mutable Identity identity_;
};

} // namespace vistrel
