#include "Vistrel/settings/PermissionsSettings.h"

#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/controls/VSectionHeader.h"
#include "Vistrel/design/symbols/SymbolView.h"
#include "Vistrel/settings/SettingsRows.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace vistrel {

PermissionsSettings::PermissionsSettings(Permissions& permissions, QWidget* parent)
    : QWidget(parent), permissions_(permissions) {
    setObjectName(QStringLiteral("settings.permissions"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 16, 20, 20);
    column->setSpacing(12);
    column->addWidget(new VSectionHeader(tr("What Vistrel can use on this computer"), {}, {}, nullptr, this));
    for (const Permissions::Kind kind : Permissions::allKinds)
        addRow(Permissions::rawValue(kind), Permissions::title(kind), Permissions::purpose(kind),
               kind == Permissions::Kind::screen, kind == Permissions::Kind::accessibility);
    for (const Permissions::Check check : Permissions::allChecks)
        addRow(Permissions::rawValue(check), Permissions::title(check), Permissions::purpose(check), false,
               false);
    auto* recheck =
        SettingsRows::smallButton(tr("Check Again"), QStringLiteral("settings.permissions.recheck"), this);
    recheck->setAccessibleName(tr("Check permissions again"));
    connect(recheck, &QAbstractButton::clicked, this, [this] {
        permissions_.refresh();
        permissions_.refreshChecks();
    });
    column->addWidget(recheck, 0, Qt::AlignLeft);
    column->addStretch();
    connect(&permissions_, &Permissions::grantedChanged, this, &PermissionsSettings::refresh);
    permissions_.refreshChecks();
}

void PermissionsSettings::addRow(const QString& word, const QString& title, const QString& purpose,
                                 bool required, bool canTurnOn) {
    auto* box = new QWidget(this);
    box->setObjectName(QStringLiteral("settings.permissions.") + word);
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    Row row{.symbol = new SymbolView(QStringLiteral("circle.dotted"), 18, VColor::muted, box),
            .finding = nullptr,
            .fix = nullptr,
            .box = box,
            .required = required};
    layout->addWidget(row.symbol, 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(new VLabel(title, SettingsRows::labelFont(13, QFont::Medium), VColor::text, box));
    texts->addWidget(new VLabel(purpose, VLabel::hint(), box));
    row.finding = new VLabel(QString(), VLabel::Options{.size = 12, .overflow = VLabel::Overflow::wrap}, box);
    row.finding->setObjectName(QStringLiteral("settings.permissions.found.") + word);
    texts->addWidget(row.finding);
    row.fix = new VLabel(QString(), VLabel::hint(), box);
    row.fix->setObjectName(QStringLiteral("settings.permissions.fix.") + word);
    row.fix->setColor(VColor::text);
    texts->addWidget(row.fix);
    layout->addLayout(texts, 1);
    if (canTurnOn) {
        row.turnOn = SettingsRows::smallButton(tr("Turn On"),
                                               QStringLiteral("settings.permissions.allow.") + word, box);
        row.turnOn->setAccessibleName(tr("Turn on %1").arg(title));
        const std::optional<Permissions::Kind> kind = Permissions::fromRawValue(word);
        connect(row.turnOn, &QAbstractButton::clicked, this, [this, kind] {
            if (kind) permissions_.request(*kind);
        });
        layout->addWidget(row.turnOn, 0, Qt::AlignTop);
    }
    static_cast<QVBoxLayout*>(this->layout())->addWidget(box);
    rows_.emplace(word, row);
}

void PermissionsSettings::showRow(Row& row, bool ok, const QString& finding, const QString& fix) {
    if (ok) {
        row.symbol->setName(QStringLiteral("checkmark.circle.fill"));
        row.symbol->setColor(VColor::green);
    } else if (row.required) {
        row.symbol->setName(QStringLiteral("exclamationmark.triangle.fill"));
        row.symbol->setColor(VColor::warning);
    } else {
        row.symbol->setName(QStringLiteral("circle.dotted"));
        row.symbol->setColor(VColor::muted);
    }
    row.finding->setText(finding);
    row.fix->setText(fix);
    row.fix->setVisible(!ok);
    if (row.turnOn) row.turnOn->setVisible(!ok);
    // The row's wrapped texts changed height: measure it afresh.
    row.box->layout()->invalidate();
    row.box->updateGeometry();
    row.box->setAccessibleDescription(ok             ? tr("Allowed")
                                      : row.required ? tr("Not allowed, required")
                                                     : tr("Not allowed"));
}

void PermissionsSettings::refresh() {
    for (const Permissions::Kind kind : Permissions::allKinds) {
        const bool ok = permissions_.isGranted(kind);
        // On Wayland clicks and keys are the input devices: what stands in their way is said once.
        if (kind == Permissions::Kind::inputMonitoring && Permissions::session() == SessionKind::wayland && !ok)
            showRow(rows_.at(Permissions::rawValue(kind)), ok, Permissions::finding(permissions_.inputDeviceAccess()),
                    tr("See Input devices below."));
        else
            showRow(rows_.at(Permissions::rawValue(kind)), ok, Permissions::finding(kind, ok), Permissions::howToGrant(kind));
    }
    for (const Permissions::Check check : Permissions::allChecks) {
        const bool ok = permissions_.passes(check);
        if (check == Permissions::Check::inputGroup)
            showRow(rows_.at(Permissions::rawValue(check)), ok, Permissions::finding(permissions_.inputDeviceAccess()),
                    Permissions::howToFix(permissions_.inputDeviceAccess()));
        else
            showRow(rows_.at(Permissions::rawValue(check)), ok, Permissions::finding(check, ok), Permissions::howToFix(check));
    }
}

void PermissionsSettings::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    permissions_.refresh();
    permissions_.refreshChecks();
}

QString PermissionsSettings::statusOf(const QString& word) const {
    const auto found = rows_.find(word);
    return found == rows_.end() ? QString() : found->second.box->accessibleDescription();
}

QString PermissionsSettings::findingOf(const QString& word) const {
    const auto found = rows_.find(word);
    return found == rows_.end() ? QString() : found->second.finding->text();
}

bool PermissionsSettings::showsFix(const QString& word) const {
    const auto found = rows_.find(word);
    return found != rows_.end() && !found->second.fix->isHidden();
}

} // namespace vistrel
