#pragma once

// The Assistant tab: the language model server Nilo plans with when its built-in rules don't
// understand a request. The address defaults to this computer's usual one; an address on another
// computer is kept only after the user confirms sending requests there. The server's models are
// listed when the tab first comes on screen or the address changes, never at start-up, and
// asked for on a worker so the window never waits. The standing rules stay in General.

#include <QWidget>

#include <functional>
#include <memory>

class QComboBox;
class QLineEdit;

namespace vistrel {

class LanguageModel;
class SettingsSuite;
class VLabel;

class AssistantSettings : public QWidget {
    Q_OBJECT
public:
    struct Services {
        std::shared_ptr<SettingsSuite> settings;
        // The server the assistant uses, for its list of models; none lists nothing.
        std::shared_ptr<LanguageModel> model;
        // Asks whether requests may go to this host off this computer; a dialog when none.
        std::function<bool(QWidget* parent, const QString& host)> confirmRemote;
    };

    explicit AssistantSettings(Services services, QWidget* parent = nullptr);

    QLineEdit* addressField() const { return address_; }
    QComboBox* modelPicker() const { return picker_; }
    VLabel* status() const { return status_; }
    // Stores the typed address, after confirmation when it is off this computer, and lists its
    // models; a refused or unreadable address puts the stored one back.
    void commitAddress();
    // Asks the server for its models again.
    void refreshModels();

signals:
    // The model list arrived (for tests and the status line).
    void modelsListed();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QString storedAddress() const;
    void showModels(const QStringList& names, const QString& problem);

    Services services_;
    QLineEdit* address_;
    QComboBox* picker_;
    VLabel* status_;
    bool listed_ = false;
    int generation_ = 0; // the newest listing asked for; older answers are dropped
};

} // namespace vistrel
