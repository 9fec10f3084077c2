#pragma once

// A real secret service for the keyring tests: gnome-keyring on a private session bus that this
// starts (and stops), with a login keyring of its own unlocked for it, under a temporary home.
// The process's bus, data and runtime folders point at it while this lives.

#include <QProcess>
#include <QTemporaryDir>

#include <optional>

namespace vistrel::testing {

class KeyringRig {
public:
    KeyringRig();
    ~KeyringRig();

    // Why the service is not there (a program missing, or it never came up); none when it answers.
    const std::optional<QString>& unavailable() const { return unavailable_; }
    // Whether the programs the service needs are on this computer.
    bool installed() const { return installed_; }
    // The temporary home the keyring keeps its files under.
    QString home() const { return home_.path(); }

private:
    QTemporaryDir home_;
    QProcess bus_;
    QProcess keyring_;
    QByteArray saved_[3];
    std::optional<QString> unavailable_;
    bool installed_ = false;
};

} // namespace vistrel::testing
