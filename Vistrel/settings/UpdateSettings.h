#pragma once

// The "Updates" section of the general settings: the two automatic-update switches, a
// "Check Now" row with the time of the last check, and the running version.

#include <QDateTime>
#include <QWidget>

#include <optional>

namespace vistrel {

class Updater;
class VButton;
class VLabel;
class VToggle;

class UpdateSettings : public QWidget {
    Q_OBJECT
public:
    // The version a build carries: its release name and build number, either possibly unknown.
    struct Version {
        std::optional<QString> shortVersion;
        std::optional<QString> build;
    };

    UpdateSettings(Updater& updater, Version version, QWidget* parent = nullptr);

    // "1.2 (345)"; an unknown part shows as "?".
    static QString versionText(const Version& version);
    // The version of this build.
    static Version runningVersion();

    // Re-reads the updater's state (check possible, last check) into the controls.
    void refresh();

private:
    Updater& updater_;
    VToggle* checks_;
    VToggle* downloads_;
    VButton* checkNow_;
    VLabel* lastChecked_;
};

} // namespace vistrel
