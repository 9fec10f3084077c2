#include "Vistrel/settings/PresetRenameDialog.h"

#include "Vistrel/design/controls/VLabel.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vistrel {

PresetRenameDialog::PresetRenameDialog(const QString& name, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("presets.rename"));
    setWindowTitle(tr("Rename preset"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(12);
    column->addWidget(new VLabel(tr("Rename preset"), {.size = 14, .weight = QFont::DemiBold}, this));
    field_ = new QLineEdit(name, this);
    field_->setObjectName(QStringLiteral("presets.rename.name"));
    field_->setPlaceholderText(tr("Name"));
    field_->setAccessibleName(tr("Name"));
    field_->setFixedWidth(260);
    field_->selectAll();
    column->addWidget(field_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* cancel = new QPushButton(tr("Cancel"), this);
    cancel->setAutoDefault(false);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(cancel);
    rename_ = new QPushButton(tr("Rename"), this);
    rename_->setObjectName(QStringLiteral("presets.rename.confirm"));
    rename_->setDefault(true);
    connect(rename_, &QPushButton::clicked, this, &QDialog::accept);
    buttons->addWidget(rename_);
    column->addLayout(buttons);
    const auto refresh = [this] { rename_->setEnabled(!field_->text().trimmed().isEmpty()); };
    connect(field_, &QLineEdit::textChanged, this, refresh);
    refresh();
}

QString PresetRenameDialog::name() const { return field_->text(); }

} // namespace vistrel
