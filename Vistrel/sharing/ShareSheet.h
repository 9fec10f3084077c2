#pragma once

#include "Vistrel/sharing/ShareRun.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QVBoxLayout;

namespace vistrel {

class CloudSignInView;
class EditorModel;
class ExportProgressBar;
class ShareLinkOptionsForm;
class VButton;
class VChipGroup;
class VLabel;

// "Share a link": the Studio's share sheet. It offers two destinations: a Vistrel link (signed
// out, the sign-in; signed in, the hosted link's options, the account and the consent) or the
// user's own storage (the target, or how to set it up; the link's lifetime or the public page it
// gets; the consent). Below come the run's progress or failure, the finished link with Copy and
// Open, and Cancel upload, Close and the primary button (Create link or Upload, or Retry with a
// render waiting). Outside texts (the bucket, the public address, workspace names, the
// services' messages) are shown as plain text.
class ShareSheet final : public QDialog {
    Q_OBJECT
public:
    struct Hooks {
        // Opens the settings window on its Storage tab; none hides "Open Settings".
        std::function<void()> openStorageSettings;
        // Opens a link in the browser; the desktop's when none.
        std::function<void(const QUrl&)> openLink;
    };

    ShareSheet(EditorModel& model, ShareRun::Environment environment, Hooks hooks, QWidget* parent = nullptr);
    ~ShareSheet() override;

    ShareRun& run() const { return *run_; }
    VButton* primaryButton() const { return primary_; }
    VButton* cancelButton() const { return cancel_; }
    // The consent toggle of the destination shown.
    QCheckBox* consentToggle() const;
    VChipGroup* destinationPicker() const { return destination_; }
    CloudSignInView* signInView() const { return signIn_; }
    ShareLinkOptionsForm* linkOptionsForm() const { return linkOptions_; }
    VLabel* accountLine() const { return account_; }
    QComboBox* expiryPicker() const { return expiry_; }
    QLineEdit* linkField() const { return linkField_; }
    VButton* openSettingsButton() const { return openSettings_; }

    // The "Link expires after" choices: 1 hour, 1 day, 7 days.
    static const std::vector<std::pair<QString, double>>& expiryOptions();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void done(int result) override;

private:
    void refresh();
    QWidget* makeCloudSection();

    EditorModel& model_;
    Hooks hooks_;
    ShareRun* run_;
    VChipGroup* destination_;
    VLabel* versionNote_;
    QWidget* cloudSignedOut_;
    CloudSignInView* signIn_ = nullptr;
    QWidget* cloudSignedIn_;
    ShareLinkOptionsForm* linkOptions_;
    VLabel* account_;
    QCheckBox* cloudConsent_;
    QWidget* storage_;
    QWidget* setUp_;
    QWidget* configured_;
    VLabel* target_;
    QWidget* publicRow_;
    VLabel* publicLabel_;
    QWidget* expiryRow_;
    QComboBox* expiry_;
    QCheckBox* consent_;
    VButton* openSettings_;
    QWidget* progressBox_;
    VLabel* progressTitle_;
    ExportProgressBar* progressBar_;
    QWidget* doneBox_;
    QLineEdit* linkField_;
    QWidget* failedBox_;
    VLabel* failedLabel_;
    VButton* cancel_;
    VButton* primary_;
};

} // namespace vistrel
