#include "Vistrel/settings/GeneralSettings.h"

#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VChipGroup.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/controls/VSectionHeader.h"
#include "Vistrel/design/controls/VToggle.h"
#include "Vistrel/design/theme/ThemedFileDialog.h"
#include "Vistrel/services/CommandLineLink.h"
#include "Vistrel/services/HotKeys.h"
#include "Vistrel/services/TellingSettingsSuite.h"
#include "Vistrel/settings/HotKeySettings.h"
#include "Vistrel/settings/NiloAlwaysSettings.h"
#include "Vistrel/settings/SettingsRows.h"
#include "Vistrel/settings/UpdateSettings.h"
#include "VistrelCore/platform/SettingsSuite.h"
#include "VistrelCore/project/ProjectStore.h"

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMimeData>
#include <QVBoxLayout>

namespace vistrel {

namespace {

using SettingsRows::labelFont;
using SettingsRows::smallButton;
using SettingsRows::switchRow;

std::optional<QString> folderDialog(const QString& start) {
    const QString chosen = ThemedFileDialog::existingFolder(nullptr, GeneralSettings::tr("Projects folder"),
                                                                  start);
    if (chosen.isEmpty()) return std::nullopt;
    return chosen;
}

} // namespace

GeneralSettings::GeneralSettings(Services services, QWidget* parent)
    : QWidget(parent), services_(std::move(services)) {
    setObjectName(QStringLiteral("settings.general"));
    if (!services_.chooseFolder) services_.chooseFolder = folderDialog;
    if (services_.toolPath.isEmpty()) services_.toolPath = CommandLineLink::toolPath();
    if (services_.linkPath.isEmpty()) services_.linkPath = CommandLineLink::defaultLinkPath();
    SettingsSuite& settings = *services_.settings;

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 16, 20, 20);
    column->setSpacing(14);

    // The projects folder.
    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(new VLabel(tr("Projects folder"), labelFont(13, QFont::Medium), VColor::text, this));
    root_ = new VLabel(QDir::toNativeSeparators(ProjectStore::projectsRoot()), labelFont(12), VColor::muted,
                       this);
    root_->setObjectName(QStringLiteral("settings.general.projectsRoot"));
    folderRow->addWidget(root_, 1);
    VButton* change = smallButton(tr("Change…"), QStringLiteral("settings.general.projectsFolder"), this);
    change->setAccessibleName(tr("Change the projects folder"));
    connect(change, &QAbstractButton::clicked, this, &GeneralSettings::changeProjectsFolder);
    folderRow->addWidget(change);
    column->addLayout(folderRow);
    saveFailure_ = new VLabel(tr("Couldn't save this setting: the settings file can't be written."),
                              VLabel::Options{.size = 12, .overflow = VLabel::Overflow::wrap}, this);
    saveFailure_->setObjectName(QStringLiteral("settings.general.saveFailure"));
    saveFailure_->hide();
    column->addWidget(saveFailure_);

    language_ = new LanguageSettings(services_.language, this);
    column->addWidget(language_);

    // The recorder.
    column->addWidget(new VSectionHeader(tr("Recorder"), {}, {}, nullptr, this));
    auto* styleRow = new QHBoxLayout;
    styleRow->addWidget(new VLabel(tr("Recorder style"), labelFont(13), VColor::text, this), 1);
    recorderStyle_ = new VChipGroup(
        {{QStringLiteral("hud"), tr("HUD")}, {QStringLiteral("classic"), tr("Classic")}},
        settings.text(recorderStyleKey).value_or(QStringLiteral("hud")),
        [](const QVariant& value) {
            return QStringLiteral("settings.general.recorderStyle.") + value.toString();
        },
        this);
    recorderStyle_->setObjectName(QStringLiteral("settings.general.recorderStyle"));
    recorderStyle_->setAccessibleName(tr("Recorder style"));
    connect(recorderStyle_, &VChipGroup::selectionChanged, this, [this](const QVariant& value) {
        store(recorderStyleKey, value.toString());
    });
    styleRow->addWidget(recorderStyle_);
    column->addLayout(styleRow);
    bootSound_ = new VToggle(tr("Play a boot sound when the HUD opens"), this);
    bootSound_->setObjectName(QStringLiteral("settings.general.bootSound"));
    bootSound_->setChecked(settings.flag(bootSoundKey));
    connect(bootSound_, &QAbstractButton::toggled, this, [this](bool on) {
        store(bootSoundKey, on ? QStringLiteral("true") : QStringLiteral("false"));
    });
    column->addWidget(switchRow(bootSound_, tr("Play a boot sound when the HUD opens"), {}, this));
    recorderNote_ = new VLabel(QString(), VLabel::hint(), this);
    recorderNote_->setObjectName(QStringLiteral("settings.general.recorderNote"));
    column->addWidget(recorderNote_);
    refreshRecorderNote();

    if (services_.updater)
        column->addWidget(new UpdateSettings(*services_.updater, UpdateSettings::runningVersion(), this));

    if (services_.hotKeys) {
        using Action = HotKeys::Action;
        hotKeys_ = new HotKeySettings(
            *services_.hotKeys, tr("Keyboard shortcuts"),
            {Action::toggleRecording, Action::togglePause, Action::discard, Action::showHUD}, this);
        column->addWidget(hotKeys_);
        connect(services_.hotKeys, &HotKeys::bindingsChanged, this, &GeneralSettings::refreshRecorderNote);
    }

    column->addWidget(new NiloAlwaysSettings(this));

    // The command line and AI agents.
    column->addWidget(new VSectionHeader(tr("Command line & AI agents"), {}, {}, nullptr, this));
    auto* about =
        new VLabel(tr("The vistrel command lets scripts and AI agents (via MCP) record, edit and export."),
                   VLabel::Options{.size = 12, .overflow = VLabel::Overflow::wrap}, this);
    column->addWidget(about);
    auto* buttons = new QHBoxLayout;
    VButton* install =
        smallButton(tr("Install vistrel command"), QStringLiteral("settings.general.installCLI"), this);
    install->setToolTip(
        tr("Adds the command to %1").arg(QDir::toNativeSeparators(QFileInfo(services_.linkPath).path())));
    connect(install, &QAbstractButton::clicked, this, &GeneralSettings::installCommand);
    buttons->addWidget(install);
    VButton* copy = smallButton(tr("Copy MCP config"), QStringLiteral("settings.general.copyMCP"), this);
    copy->setToolTip(tr("Copies the MCP server settings to the clipboard"));
    connect(copy, &QAbstractButton::clicked, this, &GeneralSettings::copyMCPConfig);
    buttons->addWidget(copy);
    buttons->addStretch();
    column->addLayout(buttons);
    cliMessage_ = new VLabel(QString(), VLabel::hint(), this);
    cliMessage_->setObjectName(QStringLiteral("settings.general.cliMessage"));
    cliMessage_->hide();
    column->addWidget(cliMessage_);
    remoteNotice_ = new VToggle(tr("Show when another app takes a shot or starts a recording"), this);
    remoteNotice_->setObjectName(QStringLiteral("settings.remoteCaptureNotice"));
    // Missing means on.
    remoteNotice_->setChecked(!settings.contains(remoteNoticeKey) || settings.flag(remoteNoticeKey));
    connect(remoteNotice_, &QAbstractButton::toggled, this, [this](bool on) {
        store(remoteNoticeKey, on ? QStringLiteral("true") : QStringLiteral("false"));
    });
    column->addWidget(
        switchRow(remoteNotice_, tr("Show when another app takes a shot or starts a recording"), {}, this));
    column->addWidget(
        new VLabel(tr("The command line, AI agents and signed links don't ask first. With this on, a "
                      "short notice names who took the shot or started the recording."),
                   VLabel::hint(), this));
    column->addStretch();
}

QString GeneralSettings::shownProjectsFolder() const {
    return root_->text();
}

QString GeneralSettings::cliMessage() const {
    return cliMessage_->isHidden() ? QString() : cliMessage_->text();
}

void GeneralSettings::store(const QString& key, const QString& value) {
    const TellingSettingsSuite::Quiet toldHere;
    saveFailure_->setVisible(!services_.settings->setText(key, value));
}

void GeneralSettings::changeProjectsFolder() {
    const std::optional<QString> chosen = services_.chooseFolder(ProjectStore::projectsRoot());
    if (!chosen) return;
    const QString folder = QDir::cleanPath(QDir(*chosen).absolutePath());
    ProjectStore::setProjectsRoot(folder);
    root_->setText(QDir::toNativeSeparators(folder));
    if (services_.libraryChanged) services_.libraryChanged();
}

void GeneralSettings::installCommand() {
    const CommandLineLink::Result result = CommandLineLink::install(services_.toolPath, services_.linkPath);
    cliMessage_->setText(result.message);
    cliMessage_->show();
}

void GeneralSettings::copyMCPConfig() {
    auto* data = new QMimeData;
    data->setText(CommandLineLink::mcpConfig(services_.toolPath));
    QGuiApplication::clipboard()->setMimeData(data);
    cliMessage_->setText(tr("MCP server config copied. Paste it into your agent's MCP settings."));
    cliMessage_->show();
}

void GeneralSettings::refreshRecorderNote() {
    // A chord nothing grabs opens nothing: the shortcut rows below say how to bind one instead.
    if (services_.hotKeys && services_.hotKeys->reach() == HotKeyGrabber::Reach::none) {
        recorderNote_->setText(tr("HUD shows a combat-mode pill while you record. Classic keeps the plain control bar."));
        return;
    }
    const QString label =
        services_.hotKeys ? services_.hotKeys->label(HotKeys::Action::showHUD) : QStringLiteral("—");
    recorderNote_->setText(
        tr("HUD shows a combat-mode pill while you record. Classic keeps the plain control bar. "
           "Open the HUD any time with %1.")
            .arg(label));
}

} // namespace vistrel
