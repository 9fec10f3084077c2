#pragma once

// The "Language" section of the general settings: "Same as this computer" or one of the languages
// Vistrel ships in. The choice is stored the moment it is picked; the running application keeps
// its language until it starts again, so picking a language other than the one in force asks
// whether to relaunch now (only while no take is under way) or later.

#include <QWidget>

#include <functional>
#include <memory>

class QComboBox;
class QMessageBox;
class QPushButton;

namespace vistrel {

class SettingsSuite;

class LanguageSettings : public QWidget {
    Q_OBJECT
public:
    struct Services {
        std::shared_ptr<SettingsSuite> settings;
        // Whether no take is under way; none counts as idle.
        std::function<bool()> recorderIdle;
        // Starts a new instance and quits this one.
        std::function<void()> relaunch;
    };

    explicit LanguageSettings(Services services, QWidget* parent = nullptr);

    QComboBox* picker() const { return picker_; }
    // The relaunch prompt while it is shown, else none.
    QMessageBox* relaunchPrompt() const;
    QPushButton* relaunchNowButton() const { return relaunchNow_; }

private:
    void selectionChanged(const QString& code);
    void askRelaunch();

    Services services_;
    // The language in force: the stored choice when the section was made.
    QString applied_;
    QComboBox* picker_;
    QMessageBox* prompt_ = nullptr;
    QPushButton* relaunchNow_ = nullptr;
};

} // namespace vistrel
