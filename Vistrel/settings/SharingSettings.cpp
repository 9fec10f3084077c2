#include "Vistrel/settings/SharingSettings.h"

#include "Vistrel/design/controls/ReturnKeyButton.h"
#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/controls/VToggle.h"
#include "Vistrel/platform/Keychain.h"
#include "Vistrel/settings/SettingsRows.h"

#include "VistrelCore/platform/SettingsSuite.h"
#include "VistrelCore/sharing/RequestSigning.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

namespace vistrel {

SharingSettings::SharingSettings(std::shared_ptr<SettingsSuite> settings, std::shared_ptr<Keychain> keychain,
                                 QWidget* parent)
    : QWidget(parent), suite_(std::move(settings)), keychain_(std::move(keychain)) {
    setObjectName(QStringLiteral("settings.storage"));
    if (!suite_) suite_ = standardSettingsSuite();
    settings_ = ShareSettings::load(*suite_);
    const QString secret = keychain_ ? keychain_->read(ShareSettings::secretAccount).value_or(QString()) : QString();

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 16, 20, 20);
    column->setSpacing(12);
    column->addWidget(new VLabel(tr("Share links upload to your own S3-compatible storage. Credentials are kept in "
                                    "your keyring."),
                                 {.size = 13, .color = VColor::muted, .overflow = VLabel::Overflow::wrap}, this));

    auto* form = new QFormLayout;
    form->setHorizontalSpacing(14);
    form->setVerticalSpacing(8);
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    const auto addField = [this, form](const QString& title, const QString& identifier, QString ShareSettings::*member,
                                       const QString& prompt) {
        auto* field = new QLineEdit(settings_.*member, this);
        field->setObjectName(identifier);
        field->setAccessibleName(title);
        field->setPlaceholderText(prompt);
        connect(field, &QLineEdit::textChanged, this, [this, member](const QString& text) { settings_.*member = text; });
        form->addRow(new VLabel(title, {.size = 13}, this), field);
    };
    addField(tr("Endpoint"), QStringLiteral("settings.storage.endpoint"), &ShareSettings::endpoint,
             QStringLiteral("https://<account>.r2.cloudflarestorage.com"));
    addField(tr("Region"), QStringLiteral("settings.storage.region"), &ShareSettings::region,
             QStringLiteral("auto / us-east-1"));
    addField(tr("Bucket"), QStringLiteral("settings.storage.bucket"), &ShareSettings::bucket, QString());
    addField(tr("Access key ID"), QStringLiteral("settings.storage.accessKey"), &ShareSettings::accessKeyID, QString());
    auto* secretField = new QLineEdit(secret, this);
    secretField->setObjectName(QStringLiteral("settings.storage.secret"));
    secretField->setAccessibleName(tr("Secret access key"));
    secretField->setEchoMode(QLineEdit::Password);
    // Neither copied out nor offered to input methods' memories.
    secretField->setInputMethodHints(Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText);
    form->addRow(new VLabel(tr("Secret access key"), {.size = 13}, this), secretField);
    pathStyle_ = new VToggle(tr("Path-style URLs"), this);
    pathStyle_->setObjectName(QStringLiteral("settings.storage.pathStyle"));
    pathStyle_->setChecked(settings_.pathStyle);
    connect(pathStyle_, &QAbstractButton::toggled, this, [this](bool on) { settings_.pathStyle = on; });
    form->addRow(new VLabel(tr("Path-style URLs"), {.size = 13}, this), pathStyle_);
    addField(tr("Public base URL (optional)"), QStringLiteral("settings.storage.publicBaseURL"),
             &ShareSettings::publicBaseURL, QStringLiteral("https://videos.example.com"));
    column->addLayout(form);
    column->addWidget(new VLabel(tr("With a public base URL, links are permanent and include a viewer page. Without "
                                    "one, links are signed and expire within 7 days."),
                                 VLabel::hint(), this));

    auto* saveRow = new QHBoxLayout;
    saveRow->setSpacing(10);
    auto* save = new VButton(tr("Save"), VButton::Kind::primary, this);
    save->setObjectName(QStringLiteral("settings.storage.save"));
    save->setAccessibleName(tr("Save storage settings"));
    connect(save, &QAbstractButton::clicked, this, &SharingSettings::save);
    saveRow->addWidget(save);
    savedLabel_ = new VLabel(tr("Saved"), {.size = 12, .color = VColor::green}, this);
    saveRow->addWidget(savedLabel_);
    saveRow->addStretch(1);
    column->addLayout(saveRow);
    errorLabel_ = new VLabel(QString(), {.size = 12, .color = VColor::coral, .overflow = VLabel::Overflow::wrap}, this);
    errorLabel_->setObjectName(QStringLiteral("settings.storage.error"));
    column->addWidget(errorLabel_);
    column->addStretch(1);
    new ReturnKeyButton(this, save);
    secret_ = secretField;
    refresh();
}

QLineEdit* SharingSettings::field(const QString& identifier) const {
    return findChild<QLineEdit*>(identifier);
}

void SharingSettings::save() {
    // An address uploads could never reach is refused now, not at the first share.
    if (!settings_.endpoint.isEmpty())
        if (const std::optional<ShareFailure::Kind> fault = RequestSigning::endpointFault(settings_.endpoint)) {
            saved_ = false;
            error_ = ShareFailure(*fault).description();
            return refresh();
        }
    settings_.save(*suite_);
    if (keychain_) {
        try {
            if (secret_->text().isEmpty())
                keychain_->remove(ShareSettings::secretAccount);
            else
                keychain_->save(secret_->text(), ShareSettings::secretAccount);
        } catch (const std::exception& failure) {
            saved_ = false;
            error_ = describe(failure);
            return refresh();
        }
    }
    saved_ = true;
    error_.reset();
    refresh();
}

void SharingSettings::refresh() {
    savedLabel_->setVisible(saved_);
    errorLabel_->setVisible(error_.has_value());
    errorLabel_->setText(error_.value_or(QString()));
}

} // namespace vistrel
