#pragma once

// The settings window, 900 by 560, in the user's theme: General, Appearance, Shots, Presets,
// Brand, Organise, Permissions, Privacy, Account, Storage, and Assistant for the model server
// that writes. A tab whose services are not given is left out (Presets needs the preset library,
// Permissions the permission model, Account the cloud client's page, Storage the keyring).

#include "Vistrel/settings/LanguageSettings.h"
#include "Vistrel/settings/OrganizeSettings.h"

#include <QWidget>

#include <functional>
#include <memory>

class QTabWidget;

namespace vistrel {

class BrandLibrary;
class Diagnostics;
class GeneralSettings;
class HotKeys;
class LanguageModel;
class Keychain;
class Permissions;
class PresetLibrary;
class SettingsSuite;
class ThemeStore;
class Updater;
class VistrelCloud;

class SettingsWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 900;
    static constexpr int kHeight = 560;

    struct Parts {
        // The standard settings; the process's own when none.
        std::shared_ptr<SettingsSuite> settings;
        // General's Updates section; left out without one.
        Updater* updater = nullptr;
        // General's shortcut section; left out without one.
        HotKeys* hotKeys = nullptr;
        // The Presets tab; left out without one.
        PresetLibrary* presets = nullptr;
        // The Brand tab; left out without one.
        BrandLibrary* brands = nullptr;
        // The Permissions tab; left out without one.
        Permissions* permissions = nullptr;
        // The Privacy tab's opt-in; the process's own when none.
        Diagnostics* diagnostics = nullptr;
        // Whether no take is under way and how to relaunch, for the language prompt.
        std::function<bool()> recorderIdle;
        std::function<void()> relaunch;
        // Tells the project lists that the projects folder changed.
        std::function<void()> libraryChanged;
        // Shows a folder in the file manager.
        std::function<void(const QString&)> revealFolder;
        // What the Organise tab shows of the background organiser and asks of it.
        OrganizeSettings::Services organize;
        // The Assistant tab's model server, for its list of models.
        std::shared_ptr<LanguageModel> languageModel;
        // The Storage tab's secret key; the tab is left out without one.
        std::shared_ptr<Keychain> keychain;
        // The Account tab's cloud client; the tab is left out without one.
        VistrelCloud* cloud = nullptr;
    };

    SettingsWindow(ThemeStore& store, Parts parts, QWidget* parent = nullptr);

    QTabWidget* tabs() const { return tabs_; }
    GeneralSettings* general() const { return general_; }
    // Shows the tab whose page has this object name ("settings.permissions"); false when absent.
    bool showTab(const QString& pageName);

private:
    QTabWidget* tabs_;
    GeneralSettings* general_;
};

} // namespace vistrel
