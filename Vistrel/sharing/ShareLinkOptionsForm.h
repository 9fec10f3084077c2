#pragma once

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace vistrel {

class ShareRun;

// The options of a hosted link in the share sheet: title, workspace, who can watch, password,
// expiry, comments, downloads and captions. Edits go straight to the run's options; a run
// already going keeps the ones it started with. Workspace names are shown as plain text.
class ShareLinkOptionsForm final : public QWidget {
    Q_OBJECT
public:
    explicit ShareLinkOptionsForm(ShareRun& run, QWidget* parent = nullptr);

    // Takes the run's options and the account's workspaces.
    void refresh();

    QLineEdit* titleField() const { return title_; }
    QComboBox* workspacePicker() const { return workspace_; }
    QComboBox* audiencePicker() const { return audience_; }
    QCheckBox* passwordToggle() const { return usePassword_; }
    QLineEdit* passwordField() const { return password_; }
    QComboBox* expiryPicker() const { return expiry_; }
    QCheckBox* commentsToggle() const { return comments_; }
    QCheckBox* downloadsToggle() const { return downloads_; }
    QCheckBox* captionsToggle() const { return captions_; }

    // "Link expires" choices in days; 0 never expires.
    static const std::vector<std::pair<QString, int>>& expiryOptions();

private:
    template <typename Change>
    void edit(Change change);

    ShareRun& run_;
    QLineEdit* title_;
    QComboBox* workspace_;
    QComboBox* audience_;
    QCheckBox* usePassword_;
    QWidget* passwordRow_;
    QLineEdit* password_;
    QComboBox* expiry_;
    QCheckBox* comments_;
    QCheckBox* downloads_;
    QCheckBox* captions_;
};

} // namespace vistrel
