#include "Vistrel/settings/LanguageSettings.h"

#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/controls/VSectionHeader.h"
#include "Vistrel/services/AppLanguage.h"
#include "Vistrel/settings/SettingsRows.h"
#include "VistrelCore/platform/SettingsSuite.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace vistrel {

LanguageSettings::LanguageSettings(Services services, QWidget* parent)
    : QWidget(parent), services_(std::move(services)),
      applied_(AppLanguage::currentOverride(*services_.settings)) {
    setObjectName(QStringLiteral("settings.general.languageSection"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(new VSectionHeader(tr("Language"), {}, {}, nullptr, this));
    auto* row = new QHBoxLayout;
    row->addWidget(new VLabel(tr("App language"), SettingsRows::labelFont(13), VColor::text, this), 1);
    picker_ = new QComboBox(this);
    picker_->setObjectName(QStringLiteral("settings.general.language"));
    picker_->setAccessibleName(tr("App language"));
    picker_->addItem(tr("Same as this computer"), QString());
    for (const AppLanguage::Language& language : AppLanguage::languages())
        picker_->addItem(language.name, language.code);
    picker_->setCurrentIndex(std::max(0, picker_->findData(applied_)));
    connect(picker_, &QComboBox::currentIndexChanged, this,
            [this] { selectionChanged(picker_->currentData().toString()); });
    row->addWidget(picker_);
    column->addLayout(row);
    column->addWidget(
        new VLabel(tr("Vistrel follows this computer's language unless you pick one here. Changing "
                      "it needs a quick relaunch."),
                   VLabel::hint(), this));
}

QMessageBox* LanguageSettings::relaunchPrompt() const {
    return prompt_ && prompt_->isVisible() ? prompt_ : nullptr;
}

void LanguageSettings::selectionChanged(const QString& code) {
    AppLanguage::writeOverride(*services_.settings, code);
    if (code != applied_)
        askRelaunch();
    else if (prompt_)
        prompt_->close();
}

void LanguageSettings::askRelaunch() {
    const bool idle = !services_.recorderIdle || services_.recorderIdle();
    if (!prompt_) {
        prompt_ = new QMessageBox(QMessageBox::Question, tr("Relaunch Vistrel to change the language?"), {},
                                  QMessageBox::NoButton, this);
        prompt_->setObjectName(QStringLiteral("settings.general.languagePrompt"));
        relaunchNow_ = prompt_->addButton(tr("Relaunch Now"), QMessageBox::AcceptRole);
        relaunchNow_->setObjectName(QStringLiteral("settings.general.relaunchNow"));
        QPushButton* later = prompt_->addButton(tr("Later"), QMessageBox::RejectRole);
        later->setObjectName(QStringLiteral("settings.general.relaunchLater"));
        prompt_->setDefaultButton(relaunchNow_);
        connect(relaunchNow_, &QPushButton::clicked, this, [this] {
            if (services_.relaunch) services_.relaunch();
        });
    }
    // Decided from the recorder as the prompt opens; it does not follow the take afterwards.
    relaunchNow_->setEnabled(idle);
    prompt_->setText(
        idle ? tr("Your edits are already saved. Vistrel reopens in the new language.")
             : tr("Finish the recording first. The new language is used the next time Vistrel opens."));
    prompt_->open();
}

} // namespace vistrel
