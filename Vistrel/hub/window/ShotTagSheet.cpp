#include "Vistrel/hub/window/ShotTagSheet.h"

#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/hub/HubModel.h"

#include <QHBoxLayout>

#include <algorithm>
#include <QLineEdit>
#include <QVBoxLayout>

namespace vistrel {

namespace {

// Only spaces and tabs count as blank here: an input of commas alone may be added (and adds nothing).
bool isBlank(const QString& text) {
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c == u' ' || c == u'\t'; });
}

} // namespace

ShotTagSheet::ShotTagSheet(HubModel& hub, QWidget* parent) : QDialog(parent), hub_(hub) {
    setObjectName(QStringLiteral("shots.tag"));
    setWindowTitle(tr("New tag"));
    setWindowModality(Qt::WindowModal);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 18, 20, 18);
    column->setSpacing(10);
    auto* title = new VLabel(tr("New tag"), {.size = 15, .weight = QFont::DemiBold}, this);
    title->setHeading(true);
    column->addWidget(title);
    field_ = new QLineEdit(this);
    field_->setObjectName(QStringLiteral("shots.tag.field"));
    field_->setPlaceholderText(tr("e.g. Onboarding, Release 2.1"));
    field_->setAccessibleName(tr("Tag"));
    field_->setFixedWidth(280);
    column->addWidget(field_);
    column->addWidget(new VLabel(tr("Separate several tags with commas."), {.size = 11, .color = VColor::muted}, this));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* cancel = new VButton(tr("Cancel"), VButton::Kind::ghost, this);
    cancel->setObjectName(QStringLiteral("shots.tag.cancel"));
    connect(cancel, &QAbstractButton::clicked, this, &ShotTagSheet::reject);
    buttons->addWidget(cancel);
    confirm_ = new VButton(tr("Add tag"), VButton::Kind::primary, this);
    confirm_->setObjectName(QStringLiteral("shots.tag.confirm"));
    confirm_->setEnabled(false);
    connect(confirm_, &QAbstractButton::clicked, this, &ShotTagSheet::accept);
    buttons->addWidget(confirm_);
    column->addLayout(buttons);
    connect(field_, &QLineEdit::textChanged, this, [this](const QString& text) {
        hub_.shots().setNewTag(text);
        confirm_->setEnabled(!isBlank(text));
    });
    connect(field_, &QLineEdit::returnPressed, this, [this] {
        if (confirm_->isEnabled()) accept();
    });
    ThemeContext::follow(this, ThemeScope::hub);
    connect(&hub_.shots(), &ShotLibrary::taggingChanged, this, &ShotTagSheet::follow);
}

void ShotTagSheet::follow() {
    if (hub_.shots().tagging()) {
        field_->setText(hub_.shots().newTag());
        confirm_->setEnabled(!isBlank(field_->text()));
        field_->setFocus();
        open();
    } else if (isVisible()) {
        QDialog::done(QDialog::Rejected);
    }
}

void ShotTagSheet::accept() {
    if (hub_.shots().tagging()) hub_.shotActions().commitTags();
    QDialog::accept();
}

void ShotTagSheet::reject() {
    if (hub_.shots().tagging()) hub_.shots().setTagging(std::nullopt);
    QDialog::reject();
}

} // namespace vistrel
