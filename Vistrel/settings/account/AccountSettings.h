#pragma once

#include "Vistrel/settings/account/AccountModel.h"

#include <QWidget>

class QComboBox;
class QVBoxLayout;

namespace vistrel {

class CloudSignInView;
class VLabel;

// The Account tab: signed out, the sign-in form; signed in, the account (e-mail, display name,
// Sign out), the workspaces with the chosen one's members and invites, and the user's hosted
// links. Everything the service or the user wrote shows as plain text.
class AccountSettings final : public QWidget {
    Q_OBJECT
public:
    explicit AccountSettings(VistrelCloud& cloud, AccountModel::Hooks hooks = {}, QWidget* parent = nullptr);

    AccountModel& model() const { return *model_; }
    CloudSignInView* signInView() const { return signIn_; }

    // The standard hooks: a modal question, the clipboard, the desktop's browser.
    static AccountModel::Hooks desktopHooks(QWidget* owner);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void rebuild();
    QWidget* accountSection(QWidget* parent);
    QWidget* workspacesSection(QWidget* parent);
    QWidget* membersSection(const cloud::WorkspaceDetail& detail, QWidget* parent);
    QWidget* linksSection(QWidget* parent);

    AccountModel* model_;
    QWidget* signedOut_;
    CloudSignInView* signIn_;
    QWidget* signedIn_ = nullptr;
    QVBoxLayout* column_;
    VLabel* message_;
    VLabel* error_;
};

} // namespace vistrel
