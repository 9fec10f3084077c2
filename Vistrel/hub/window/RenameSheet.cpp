#include "Vistrel/hub/window/RenameSheet.h"

#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/VColor.h"
#include "Vistrel/hub/HubModel.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

namespace vistrel {

RenameSheet* RenameSheet::forProjects(HubModel& hub, QWidget* parent) {
    return new RenameSheet(
        {.title = tr("Rename project"),
         .objectName = QStringLiteral("hub.rename"),
         .renaming = [&hub] { return bool(hub.library().renaming()); },
         .newName = [&hub] { return hub.library().newName(); },
         .setNewName = [&hub](const QString& text) { hub.library().setNewName(text); },
         .commit = [&hub] { return hub.actions().commitRename(); },
         .cancel = [&hub] { hub.actions().cancelRename(); },
         .followRenaming =
             [&hub](RenameSheet& sheet, std::function<void()> follow) {
                 connect(&hub.library(), &LibraryModel::renamingChanged, &sheet, std::move(follow));
             }},
        parent);
}

RenameSheet* RenameSheet::forShots(HubModel& hub, QWidget* parent) {
    return new RenameSheet(
        {.title = tr("Rename shot"),
         .objectName = QStringLiteral("shots.rename"),
         .renaming = [&hub] { return hub.shots().renaming().has_value(); },
         .newName = [&hub] { return hub.shots().newName(); },
         .setNewName = [&hub](const QString& text) { hub.shots().setNewName(text); },
         .commit = [&hub] { return hub.shotActions().commitRename(); },
         .cancel = [&hub] { hub.shots().setRenaming(std::nullopt); },
         .followRenaming =
             [&hub](RenameSheet& sheet, std::function<void()> follow) {
                 connect(&hub.shots(), &ShotLibrary::renamingChanged, &sheet, std::move(follow));
             }},
        parent);
}

RenameSheet::RenameSheet(Subject subject, QWidget* parent) : QDialog(parent), subject_(std::move(subject)) {
    setObjectName(subject_.objectName);
    setWindowTitle(subject_.title);
    setWindowModality(Qt::WindowModal);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 18, 20, 18);
    column->setSpacing(12);
    auto* title = new VLabel(subject_.title, {.size = 15, .weight = QFont::DemiBold}, this);
    title->setHeading(true);
    column->addWidget(title);
    field_ = new QLineEdit(this);
    field_->setObjectName(subject_.objectName + QStringLiteral(".field"));
    field_->setPlaceholderText(tr("Name"));
    field_->setAccessibleName(tr("Name"));
    field_->setFixedWidth(280);
    connect(field_, &QLineEdit::textChanged, this, [this](const QString& text) { subject_.setNewName(text); });
    column->addWidget(field_);
    failure_ = new VLabel(QString(),
                          VLabel::Options{.size = 12, .color = VColor::coral, .overflow = VLabel::Overflow::wrap},
                          this);
    failure_->setObjectName(subject_.objectName + QStringLiteral(".failure"));
    failure_->setFixedWidth(280);
    failure_->hide();
    column->addWidget(failure_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* cancel = new VButton(tr("Cancel"), VButton::Kind::ghost, this);
    cancel->setObjectName(subject_.objectName + QStringLiteral(".cancel"));
    connect(cancel, &QAbstractButton::clicked, this, &RenameSheet::reject);
    buttons->addWidget(cancel);
    auto* confirm = new VButton(tr("Rename"), VButton::Kind::primary, this);
    confirm->setObjectName(subject_.objectName + QStringLiteral(".confirm"));
    connect(confirm, &QAbstractButton::clicked, this, &RenameSheet::accept);
    buttons->addWidget(confirm);
    column->addLayout(buttons);
    ThemeContext::follow(this, ThemeScope::hub);
    // Return in the field renames.
    connect(field_, &QLineEdit::returnPressed, this, &RenameSheet::accept);
    subject_.followRenaming(*this, [this] { follow(); });
    // Made while a rename has begun: it opens at once.
    if (subject_.renaming()) follow();
}

void RenameSheet::follow() {
    if (subject_.renaming()) {
        failure_->hide();
        field_->setText(subject_.newName());
        field_->selectAll();
        field_->setFocus();
        open();
    } else if (isVisible()) {
        QDialog::done(QDialog::Rejected);
    }
}

QString RenameSheet::failureText() const { return failure_->isHidden() ? QString() : failure_->text(); }

void RenameSheet::accept() {
    if (subject_.renaming())
        if (const std::optional<QString> failure = subject_.commit()) {
            failure_->setText(*failure);
            failure_->show();
            field_->setFocus();
            return;
        }
    QDialog::accept();
}

void RenameSheet::reject() {
    if (subject_.renaming()) subject_.cancel();
    QDialog::reject();
}

} // namespace vistrel
