#pragma once

// The Shots tab: where shots are saved and the format of copies, what follows a shot (clipboard,
// capsule, sound), how shots are taken (timer, pointer, frozen screen, desktop icons) and the
// five shot shortcuts. Each control stores its setting at once; there is nothing to apply.

#include "Vistrel/shots/ShotSettings.h"

#include <QWidget>

#include <functional>
#include <memory>

namespace vistrel {

class HotKeys;
class HotKeySettings;
class SettingsSuite;
class VChipGroup;
class VLabel;
class VToggle;

class ShotsSettings : public QWidget {
    Q_OBJECT
public:
    struct Services {
        // Where the settings are stored; the process's own when none.
        std::shared_ptr<SettingsSuite> settings;
        // The shot shortcuts; the section is left out without them.
        HotKeys* hotKeys = nullptr;
        // Shows a folder in the file manager.
        std::function<void(const QString&)> revealFolder;
    };

    explicit ShotsSettings(Services services, QWidget* parent = nullptr);

    // The settings as the controls show them.
    const ShotSettings& shown() const { return shown_; }
    QString shownFolder() const;
    HotKeySettings* shortcuts() const { return shortcuts_; }

private:
    VToggle* toggle(const QString& title, const QString& identifier, bool ShotSettings::*field);
    void change(const std::function<void(ShotSettings&)>& edit);

    Services services_;
    ShotSettings shown_;
    VLabel* folder_ = nullptr;
    HotKeySettings* shortcuts_ = nullptr;
};

} // namespace vistrel
