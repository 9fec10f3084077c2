#include "Vistrel/hub/window/ShotRenameSheet.h"

#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/hub/HubModel.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

namespace vistrel {

ShotRenameSheet::ShotRenameSheet(HubModel& hub, QWidget* parent) : QDialog(parent), hub_(hub) {
    setObjectName(QStringLiteral("shots.rename"));
    setWindowTitle(tr("Rename shot"));
    setWindowModality(Qt::WindowModal);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 18, 20, 18);
    column->setSpacing(12);
    auto* title = new VLabel(tr("Rename shot"), {.size = 15, .weight = QFont::DemiBold}, this);
    title->setHeading(true);
    column->addWidget(title);
    field_ = new QLineEdit(this);
    field_->setObjectName(QStringLiteral("shots.rename.field"));
    field_->setPlaceholderText(tr("Name"));
    field_->setAccessibleName(tr("Name"));
    field_->setFixedWidth(280);
    connect(field_, &QLineEdit::textChanged, this, [this](const QString& text) { hub_.shots().setNewName(text); });
    connect(field_, &QLineEdit::returnPressed, this, &ShotRenameSheet::accept);
    column->addWidget(field_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* cancel = new VButton(tr("Cancel"), VButton::Kind::ghost, this);
    cancel->setObjectName(QStringLiteral("shots.rename.cancel"));
    connect(cancel, &QAbstractButton::clicked, this, &ShotRenameSheet::reject);
    buttons->addWidget(cancel);
    auto* confirm = new VButton(tr("Rename"), VButton::Kind::primary, this);
    confirm->setObjectName(QStringLiteral("shots.rename.confirm"));
    connect(confirm, &QAbstractButton::clicked, this, &ShotRenameSheet::accept);
    buttons->addWidget(confirm);
    column->addLayout(buttons);
    ThemeContext::follow(this, ThemeScope::hub);
    connect(&hub_.shots(), &ShotLibrary::renamingChanged, this, &ShotRenameSheet::follow);
}

void ShotRenameSheet::follow() {
    if (hub_.shots().renaming()) {
        field_->setText(hub_.shots().newName());
        field_->selectAll();
        field_->setFocus();
        open();
    } else if (isVisible()) {
        QDialog::done(QDialog::Rejected);
    }
}

void ShotRenameSheet::accept() {
    if (hub_.shots().renaming()) hub_.shotActions().commitRename();
    QDialog::accept();
}

void ShotRenameSheet::reject() {
    if (hub_.shots().renaming()) hub_.shots().setRenaming(std::nullopt);
    QDialog::reject();
}

} // namespace vistrel
