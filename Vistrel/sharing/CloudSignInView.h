#pragma once

#include <QWidget>

#include <optional>

class QLineEdit;
class QStackedWidget;

namespace vistrel {

class VButton;
class VLabel;
class VLinkButton;
class VSpinner;
class VistrelCloud;

// Signing in to Vistrel's cloud in two steps: an e-mail address, to which the service mails a
// one-time code, then that code. A successful sign-in shows only in the client's account, which
// the hosts watch to replace this view. Texts from the service show as plain text.
class CloudSignInView final : public QWidget {
    Q_OBJECT
public:
    explicit CloudSignInView(VistrelCloud& cloud, QWidget* parent = nullptr);

    bool codeSent() const { return codeSent_; }
    bool working() const { return working_; }
    const std::optional<QString>& error() const { return error_; }
    QLineEdit* emailField() const { return email_; }
    QLineEdit* codeField() const { return code_; }
    VButton* sendButton() const { return send_; }
    VButton* signInButton() const { return signIn_; }
    VLinkButton* otherEmailButton() const { return otherEmail_; }

    void sendCode();
    void signIn();
    void useAnotherEmail();

private:
    void refresh();

    VistrelCloud& cloud_;
    bool codeSent_ = false;
    int working_ = 0; // requests under way
    std::optional<QString> error_;
    QStackedWidget* steps_;
    QLineEdit* email_;
    VButton* send_;
    VLabel* sentTo_;
    QLineEdit* code_;
    VButton* signIn_;
    VLinkButton* otherEmail_;
    VSpinner* spinner_;
    VLabel* errorLabel_;
};

} // namespace vistrel
