#pragma once

// The first tab of the settings window: the projects folder, the language, the recorder's style,
// updates, the recording hot keys, the assistant's standing rules, and the `vistrel` command with
// its MCP settings for AI agents.

#include "Vistrel/settings/LanguageSettings.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

namespace vistrel {

class HotKeys;
class HotKeySettings;
class SettingsSuite;
class Updater;
class VChipGroup;
class VLabel;
class VToggle;

class GeneralSettings : public QWidget {
    Q_OBJECT
public:
    struct Services {
        std::shared_ptr<SettingsSuite> settings;
        // The Updates section; left out without one.
        Updater* updater = nullptr;
        // The shortcut section; left out without one.
        HotKeys* hotKeys = nullptr;
        LanguageSettings::Services language;
        // Asks for a folder, starting at the one given; none when cancelled. A folder dialog
        // unless replaced.
        std::function<std::optional<QString>(const QString&)> chooseFolder;
        // Tells the project lists that the projects folder changed.
        std::function<void()> libraryChanged;
        // The command-line tool and where its link goes.
        QString toolPath;
        QString linkPath;
    };

    static inline const QString recorderStyleKey = QStringLiteral("recorder.style");
    static inline const QString bootSoundKey = QStringLiteral("hud.bootSound");
    static inline const QString remoteNoticeKey = QStringLiteral("remote.showCaptureNotice");

    explicit GeneralSettings(Services services, QWidget* parent = nullptr);

    QString shownProjectsFolder() const;
    QString cliMessage() const;
    HotKeySettings* hotKeySettings() const { return hotKeys_; }
    LanguageSettings* languageSettings() const { return language_; }

private:
    void changeProjectsFolder();
    void installCommand();
    void copyMCPConfig();
    void refreshRecorderNote();
    // Stores a setting; says so when the settings file could not take it.
    void store(const QString& key, const QString& value);

    Services services_;
    VLabel* root_;
    VChipGroup* recorderStyle_;
    VToggle* bootSound_;
    VLabel* recorderNote_;
    VLabel* cliMessage_;
    VLabel* saveFailure_;
    VToggle* remoteNotice_;
    HotKeySettings* hotKeys_ = nullptr;
    LanguageSettings* language_;
};

} // namespace vistrel
