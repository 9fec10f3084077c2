#include "Vistrel/hub/window/RenameSheet.h"

#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/hub/HubModel.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

namespace vistrel {

RenameSheet::RenameSheet(HubModel& hub, QWidget* parent) : QDialog(parent), hub_(hub) {
    setObjectName(QStringLiteral("hub.rename"));
    setWindowTitle(tr("Rename project"));
    setWindowModality(Qt::WindowModal);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 18, 20, 18);
    column->setSpacing(12);
    auto* title = new VLabel(tr("Rename project"), {.size = 15, .weight = QFont::DemiBold}, this);
    title->setHeading(true);
    column->addWidget(title);
    field_ = new QLineEdit(this);
    field_->setObjectName(QStringLiteral("hub.rename.field"));
    field_->setPlaceholderText(tr("Name"));
    field_->setAccessibleName(tr("Name"));
    field_->setFixedWidth(280);
    connect(field_, &QLineEdit::textChanged, this, [this](const QString& text) { hub_.library().setNewName(text); });
    column->addWidget(field_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* cancel = new VButton(tr("Cancel"), VButton::Kind::ghost, this);
    cancel->setObjectName(QStringLiteral("hub.rename.cancel"));
    connect(cancel, &QAbstractButton::clicked, this, &RenameSheet::reject);
    buttons->addWidget(cancel);
    auto* confirm = new VButton(tr("Rename"), VButton::Kind::primary, this);
    confirm->setObjectName(QStringLiteral("hub.rename.confirm"));
    connect(confirm, &QAbstractButton::clicked, this, &RenameSheet::accept);
    buttons->addWidget(confirm);
    column->addLayout(buttons);
    ThemeContext::follow(this, ThemeScope::hub);
    // Return in the field renames.
    connect(field_, &QLineEdit::returnPressed, this, &RenameSheet::accept);
    connect(&hub_.library(), &LibraryModel::renamingChanged, this, &RenameSheet::follow);
}

void RenameSheet::follow() {
    if (hub_.library().renaming()) {
        field_->setText(hub_.library().newName());
        field_->selectAll();
        field_->setFocus();
        open();
    } else if (isVisible()) {
        QDialog::done(QDialog::Rejected);
    }
}

void RenameSheet::accept() {
    if (hub_.library().renaming()) hub_.actions().commitRename();
    QDialog::accept();
}

void RenameSheet::reject() {
    if (hub_.library().renaming()) hub_.actions().cancelRename();
    QDialog::reject();
}

} // namespace vistrel
