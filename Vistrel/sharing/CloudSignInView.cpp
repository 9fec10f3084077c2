#include "Vistrel/sharing/CloudSignInView.h"

#include "Vistrel/cloud/VistrelCloud.h"
#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/controls/VLinkButton.h"
#include "Vistrel/design/controls/VSpinner.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace vistrel {

using namespace cloud;

CloudSignInView::CloudSignInView(VistrelCloud& cloud, QWidget* parent) : QWidget(parent), cloud_(cloud) {
    setObjectName(QStringLiteral("cloud.signIn"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    steps_ = new QStackedWidget(this);

    auto* emailStep = new QWidget(steps_);
    auto* emailRow = new QHBoxLayout(emailStep);
    emailRow->setContentsMargins(0, 0, 0, 0);
    email_ = new QLineEdit(emailStep);
    email_->setObjectName(QStringLiteral("cloud.signIn.email"));
    email_->setAccessibleName(tr("Email"));
    email_->setPlaceholderText(QStringLiteral("you@example.com"));
    email_->setInputMethodHints(Qt::ImhEmailCharactersOnly);
    emailRow->addWidget(email_, 1);
    send_ = new VButton(tr("Email me a code"), VButton::Kind::ghost, emailStep);
    send_->setObjectName(QStringLiteral("cloud.signIn.send"));
    emailRow->addWidget(send_);
    steps_->addWidget(emailStep);

    auto* codeStep = new QWidget(steps_);
    auto* codeColumn = new QVBoxLayout(codeStep);
    codeColumn->setContentsMargins(0, 0, 0, 0);
    codeColumn->setSpacing(6);
    sentTo_ = new VLabel(QString(), {.size = 13, .overflow = VLabel::Overflow::wrap}, codeStep);
    codeColumn->addWidget(sentTo_);
    auto* codeRow = new QHBoxLayout;
    code_ = new QLineEdit(codeStep);
    code_->setObjectName(QStringLiteral("cloud.signIn.code"));
    code_->setAccessibleName(tr("Code"));
    code_->setPlaceholderText(QStringLiteral("123456"));
    code_->setFixedWidth(120);
    code_->setInputMethodHints(Qt::ImhDigitsOnly | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText);
    codeRow->addWidget(code_);
    signIn_ = new VButton(tr("Sign in"), VButton::Kind::primary, codeStep);
    signIn_->setObjectName(QStringLiteral("cloud.signIn.signIn"));
    codeRow->addWidget(signIn_);
    otherEmail_ = new VLinkButton(tr("Use another email"), codeStep);
    otherEmail_->setObjectName(QStringLiteral("cloud.signIn.otherEmail"));
    codeRow->addWidget(otherEmail_);
    codeRow->addStretch(1);
    codeColumn->addLayout(codeRow);
    steps_->addWidget(codeStep);
    column->addWidget(steps_);

    spinner_ = new VSpinner(14, this);
    spinner_->setAccessibleName(tr("Working…"));
    column->addWidget(spinner_);
    errorLabel_ = new VLabel(QString(), {.size = 12, .color = VColor::coral, .overflow = VLabel::Overflow::wrap}, this);
    errorLabel_->setObjectName(QStringLiteral("cloud.signIn.error"));
    column->addWidget(errorLabel_);

    // Return runs the step's action whatever its button says; the buttons check the input.
    connect(email_, &QLineEdit::returnPressed, this, &CloudSignInView::sendCode);
    connect(send_, &QAbstractButton::clicked, this, &CloudSignInView::sendCode);
    connect(code_, &QLineEdit::returnPressed, this, &CloudSignInView::signIn);
    connect(signIn_, &QAbstractButton::clicked, this, &CloudSignInView::signIn);
    connect(otherEmail_, &QAbstractButton::clicked, this, &CloudSignInView::useAnotherEmail);
    connect(email_, &QLineEdit::textChanged, this, &CloudSignInView::refresh);
    connect(code_, &QLineEdit::textChanged, this, &CloudSignInView::refresh);
    refresh();
}

void CloudSignInView::sendCode() {
    ++working_;
    error_.reset();
    refresh();
    QPointer<CloudSignInView> self(this);
    cloud_.sendCode(email_->text(), [self](const CloudDone& outcome) {
        if (!self) return;
        --self->working_;
        // A code mailed a moment ago is still good: go on to it.
        if (outcome.ok() || outcome.error->code == QLatin1String("slow_down")) self->codeSent_ = true;
        else if (!outcome.error->cancelled) self->error_ = outcome.error->message;
        self->refresh();
    });
}

void CloudSignInView::signIn() {
    ++working_;
    error_.reset();
    refresh();
    QString code = code_->text();
    while (!code.isEmpty() && (code.front() == QLatin1Char(' ') || code.front() == QLatin1Char('\t')))
        code.remove(0, 1);
    while (!code.isEmpty() && (code.back() == QLatin1Char(' ') || code.back() == QLatin1Char('\t')))
        code.chop(1);
    QPointer<CloudSignInView> self(this);
    cloud_.verify(email_->text(), code, [self](const CloudDone& outcome) {
        if (!self) return;
        --self->working_;
        if (!outcome.ok() && !outcome.error->cancelled) self->error_ = outcome.error->message;
        self->refresh();
    });
}

void CloudSignInView::useAnotherEmail() {
    codeSent_ = false;
    code_->clear();
    refresh();
}

void CloudSignInView::refresh() {
    steps_->setCurrentIndex(codeSent_ ? 1 : 0);
    sentTo_->setText(tr("Enter the 6-digit code sent to %1.").arg(email_->text()));
    send_->setEnabled(email_->text().contains(QLatin1Char('@')) && working_ == 0);
    signIn_->setEnabled(code_->text().size() == 6 && working_ == 0);
    spinner_->setVisible(working_ > 0);
    errorLabel_->setVisible(error_.has_value());
    errorLabel_->setText(error_.value_or(QString()));
    steps_->setFixedHeight(steps_->currentWidget()->sizeHint().height());
}

} // namespace vistrel
