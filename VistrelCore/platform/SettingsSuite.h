#pragma once

// A named suite of user settings: texts or bytes under keys. Every read sees what another
// process (the application and its command-line tool) wrote since. Implementations are safe to
// call from any thread.

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace vistrel {

class SettingsSuite {
public:
    virtual ~SettingsSuite() = default;

    // False when the suite's storage could not be opened; nothing is read or written then.
    virtual bool isOpen() const = 0;

    // The text stored under `key`; absent when there is none or the value is not a text.
    virtual std::optional<QString> text(const QString& key) const = 0;

    // Stores `value` under `key` and writes it through; false when that failed.
    virtual bool setText(const QString& key, const QString& value) = 0;

    // Stores each text under its key; a suite kept in a file writes them through at once, all or
    // none. False when a write failed.
    virtual bool setTexts(const std::vector<std::pair<QString, QString>>& values);

    // The bytes stored under `key`; absent when there are none or the value is not data.
    virtual std::optional<QByteArray> data(const QString& key) const = 0;

    // Stores `value` under `key` and writes it through; false when that failed.
    virtual bool setData(const QString& key, const QByteArray& value) = 0;

    // Whether anything is stored under `key`, of whatever type.
    virtual bool contains(const QString& key) const = 0;

    // Stores what `from` holds under `to`, as it is (text, bytes or another type); false when
    // `from` holds nothing or writing failed.
    virtual bool copy(const QString& from, const QString& to) = 0;

    // Whether `key` holds a true value: the text "1", "YES" or "true" in any letter case.
    bool flag(const QString& key) const;

    // Removes whatever is stored under `key`, so later reads find nothing; false when that failed.
    virtual bool remove(const QString& key) = 0;
};

// The suite "com.vistrel.shared", opened on first use and kept for the life of the process.
std::shared_ptr<SettingsSuite> sharedSettingsSuite();

// Replaces the process's shared suite (chosen at start-up, or a temporary one in tests).
void installSharedSettingsSuite(std::shared_ptr<SettingsSuite> suite);

// The application's own preferences, "vistrel", opened on first use.
std::shared_ptr<SettingsSuite> standardSettingsSuite();
void installStandardSettingsSuite(std::shared_ptr<SettingsSuite> suite);

} // namespace vistrel
