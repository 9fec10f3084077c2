#pragma once

// A named suite of user settings that several processes share (the application and its
// command-line tool). Text values under keys; every read sees what another process wrote.
// Implementations are safe to call from any thread.

#include <QString>

#include <memory>
#include <optional>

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
};

// The suite "com.vistrel.shared", opened on first use and kept for the life of the process.
std::shared_ptr<SettingsSuite> sharedSettingsSuite();

// Replaces the process's shared suite (chosen at start-up, or a temporary one in tests).
void installSharedSettingsSuite(std::shared_ptr<SettingsSuite> suite);

} // namespace vistrel
