#include "Vistrel/settings/UpdateSettings.h"

#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/controls/VSectionHeader.h"
#include "Vistrel/design/controls/VToggle.h"
#include "Vistrel/services/Updater.h"
#include "Vistrel/settings/SettingsRows.h"
#include "Vistrel/support/RelativeDateText.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace vistrel {

namespace {

using SettingsRows::labelFont;

} // namespace

UpdateSettings::Version UpdateSettings::runningVersion() {
    Version version;
    const QString name = QCoreApplication::applicationVersion();
    if (!name.isEmpty()) version.shortVersion = name;
#ifdef VISTREL_BUILD_NUMBER
    version.build = QStringLiteral(VISTREL_BUILD_NUMBER);
#endif
    return version;
}

QString UpdateSettings::versionText(const Version& version) {
    const QString unknown = QStringLiteral("?");
    return QStringLiteral("%1 (%2)").arg(version.shortVersion.value_or(unknown), version.build.value_or(unknown));
}

UpdateSettings::UpdateSettings(Updater& updater, Version version, QWidget* parent)
    : QWidget(parent), updater_(updater) {
    setObjectName(QStringLiteral("settings.general.updates"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 16, 20, 20);
    column->setSpacing(12);
    column->addWidget(new VSectionHeader(tr("Updates"), {}, {}, nullptr, this));

    checks_ = new VToggle(tr("Check for updates automatically"));
    checks_->setObjectName(QStringLiteral("settings.general.autoCheckUpdates"));
    checks_->setChecked(updater.automaticallyChecks());
    column->addWidget(SettingsRows::switchRow(checks_, checks_->text(), {}, this));

    downloads_ = new VToggle(tr("Download and install updates automatically"));
    downloads_->setObjectName(QStringLiteral("settings.general.autoInstallUpdates"));
    downloads_->setChecked(updater.automaticallyDownloads());
    column->addWidget(SettingsRows::switchRow(downloads_, downloads_->text(), {}, this));

    // Turning automatic checks off only disables the download switch; its value stays.
    connect(checks_, &QAbstractButton::toggled, this, [this](bool on) {
        updater_.setAutomaticallyChecks(on);
        downloads_->setEnabled(on);
    });
    connect(downloads_, &QAbstractButton::toggled, this, [this](bool on) { updater_.setAutomaticallyDownloads(on); });

    auto* checkRow = new QWidget(this);
    auto* checkLayout = new QHBoxLayout(checkRow);
    checkLayout->setContentsMargins(0, 0, 0, 0);
    checkLayout->setSpacing(10);
    checkNow_ = new VButton(tr("Check Now"), VButton::Kind::ghost, checkRow);
    checkNow_->setCompact(true);
    checkNow_->setObjectName(QStringLiteral("settings.general.checkUpdates"));
    checkNow_->setAccessibleName(tr("Check for updates now"));
    connect(checkNow_, &QAbstractButton::clicked, this, [this] {
        updater_.checkNow();
        refresh();
    });
    checkLayout->addWidget(checkNow_, 0, Qt::AlignVCenter);
    lastChecked_ = new VLabel({}, labelFont(11), VColor::muted, checkRow);
    checkLayout->addWidget(lastChecked_, 0, Qt::AlignVCenter);
    checkLayout->addStretch();
    column->addWidget(checkRow);

    // The package manager brings new versions: the switches and the check would do nothing here.
    const bool packageManaged = updater.comesFromPackageManager();
    for (QWidget* control : {checks_->parentWidget(), downloads_->parentWidget(), checkRow})
        if (control != this) control->setVisible(!packageManaged);
    if (packageManaged) {
        VLabel::Options look;
        look.color = VColor::muted;
        look.overflow = VLabel::Overflow::wrap;
        auto* managed =
            new VLabel(tr("Vistrel is installed and updated by your system's package manager."), look, this);
        managed->setObjectName(QStringLiteral("settings.general.packageManaged"));
        column->addWidget(managed);
    }

    auto* versionRow = new QWidget(this);
    auto* versionLayout = new QHBoxLayout(versionRow);
    versionLayout->setContentsMargins(0, 0, 0, 0);
    versionLayout->addWidget(new VLabel(tr("Version"), labelFont(13, QFont::Medium), VColor::text, versionRow));
    versionLayout->addStretch();
    auto* versionValue = new VLabel(versionText(version), labelFont(13), VColor::muted, versionRow);
    versionValue->setObjectName(QStringLiteral("settings.general.version"));
    versionLayout->addWidget(versionValue);
    column->addWidget(versionRow);
    column->addStretch();

    connect(&updater, &Updater::canCheckForUpdatesChanged, this, &UpdateSettings::refresh);
    refresh();
}

void UpdateSettings::refresh() {
    downloads_->setEnabled(checks_->isChecked());
    checkNow_->setEnabled(updater_.canCheckForUpdates());
    const std::optional<QDateTime> last = updater_.lastUpdateCheckDate();
    lastChecked_->setVisible(last.has_value());
    if (last) lastChecked_->setText(tr("Last checked %1").arg(RelativeDateText::of(*last, QDateTime::currentDateTime())));
}

} // namespace vistrel
