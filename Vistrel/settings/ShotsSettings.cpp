#include "Vistrel/settings/ShotsSettings.h"

#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VChipGroup.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/controls/VSectionHeader.h"
#include "Vistrel/design/controls/VToggle.h"
#include "Vistrel/services/HotKeys.h"
#include "Vistrel/services/Permissions.h"
#include "Vistrel/settings/HotKeySettings.h"
#include "Vistrel/settings/SettingsRows.h"
#include "VistrelCore/platform/SettingsSuite.h"
#include "VistrelCore/shots/ShotStore.h"

#include <QDesktopServices>
#include <QDir>
#include <QHBoxLayout>
#include <QUrl>
#include <QVBoxLayout>

namespace vistrel {

namespace {

using SettingsRows::labelFont;

// A titled row with a segmented choice at its end.
QHBoxLayout* choiceRow(const QString& title, VChipGroup* chips, QWidget* parent) {
    auto* row = new QHBoxLayout;
    row->addWidget(new VLabel(title, labelFont(13), VColor::text, parent), 1);
    chips->setAccessibleName(title);
    row->addWidget(chips);
    return row;
}

} // namespace

ShotsSettings::ShotsSettings(Services services, QWidget* parent) : QWidget(parent), services_(std::move(services)) {
    setObjectName(QStringLiteral("settings.shots"));
    if (!services_.settings) services_.settings = standardSettingsSuite();
    if (!services_.revealFolder)
        services_.revealFolder = [](const QString& folder) { QDesktopServices::openUrl(QUrl::fromLocalFile(folder)); };
    shown_ = ShotSettings::stored(services_.settings.get());

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 16, 20, 20);
    column->setSpacing(10);

    // Saving.
    column->addWidget(new VSectionHeader(tr("Saving"), {}, {}, nullptr, this));
    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(new VLabel(tr("Saved in"), labelFont(13), VColor::text, this));
    folder_ = new VLabel(QDir::toNativeSeparators(ShotStore::folderURL()),
                         {.size = 12, .color = VColor::muted, .overflow = VLabel::Overflow::elideMiddle}, this);
    folder_->setObjectName(QStringLiteral("settings.shots.folder"));
    folder_->setToolTip(folder_->text());
    folderRow->addWidget(folder_, 1);
    VButton* show = SettingsRows::smallButton(tr("Show"), QStringLiteral("settings.shots.showFolder"), this);
    show->setAccessibleName(tr("Show the Shots folder in the file manager"));
    connect(show, &QAbstractButton::clicked, this, [this] {
        const QString folder = ShotStore::folderURL();
        QDir().mkpath(folder); // a folder that cannot be made is opened all the same, and fails quietly
        services_.revealFolder(folder);
    });
    folderRow->addWidget(show);
    column->addLayout(folderRow);
    auto* format = new VChipGroup(
        {{QStringLiteral("png"), tr("PNG")}, {QStringLiteral("jpeg"), tr("JPEG")}},
        shown_.format == ShotSettings::Format::jpeg ? QStringLiteral("jpeg") : QStringLiteral("png"),
        [](const QVariant& value) { return QStringLiteral("settings.shots.format.") + value.toString(); }, this);
    format->setObjectName(QStringLiteral("settings.shots.format"));
    connect(format, &VChipGroup::selectionChanged, this, [this](const QVariant& value) {
        change([&](ShotSettings& s) {
            s.format = value.toString() == u"jpeg" ? ShotSettings::Format::jpeg : ShotSettings::Format::png;
        });
    });
    column->addLayout(choiceRow(tr("Format for Save as and drag-out"), format, this));
    column->addWidget(new VLabel(tr("Shots live in a Shots folder inside your projects folder (change it under "
                                    "General). Every shot keeps its original as a full-resolution PNG."),
                                 VLabel::hint(), this));

    // After a shot.
    column->addWidget(new VSectionHeader(tr("After a shot"), {}, {}, nullptr, this));
    toggle(tr("Copy the image to the clipboard"), QStringLiteral("settings.shots.copy"), &ShotSettings::copyToClipboard);
    toggle(tr("Show the shot capsule"), QStringLiteral("settings.shots.capsule"), &ShotSettings::showsCapsule);
    toggle(tr("Play the shutter sound"), QStringLiteral("settings.shots.sound"), &ShotSettings::shutterSound);

    // Capture.
    column->addWidget(new VSectionHeader(tr("Capture"), {}, {}, nullptr, this));
    QList<VChipGroup::Option> delays;
    for (const ShotSettings::Delay delay :
         {ShotSettings::Delay::off, ShotSettings::Delay::three, ShotSettings::Delay::five, ShotSettings::Delay::ten})
        delays.push_back({static_cast<int>(delay), ShotSettings::title(delay)});
    auto* timer = new VChipGroup(
        delays, static_cast<int>(shown_.timer),
        [](const QVariant& value) { return QStringLiteral("settings.shots.timer.") + value.toString(); }, this);
    timer->setObjectName(QStringLiteral("settings.shots.timer"));
    connect(timer, &VChipGroup::selectionChanged, this, [this](const QVariant& value) {
        change([&](ShotSettings& s) { s.timer = static_cast<ShotSettings::Delay>(value.toInt()); });
    });
    column->addLayout(choiceRow(tr("Timer"), timer, this));
    toggle(tr("Show the pointer"), QStringLiteral("settings.shots.cursor"), &ShotSettings::showsCursor);
    toggle(tr("Freeze the screen while selecting an area"), QStringLiteral("settings.shots.freeze"),
           &ShotSettings::freeze);
    toggle(tr("Show desktop icons"), QStringLiteral("settings.shots.desktopIcons"), &ShotSettings::showsDesktopIcons);
    // A Wayland desktop draws every window into what it shares, ours too.
    column->addWidget(new VLabel(Permissions::session() == SessionKind::wayland
                                     ? tr("Freeze keeps open menus and hover states in the shot. On this desktop "
                                          "Vistrel's own open windows can appear in shots of the display or an area.")
                                     : tr("Freeze keeps open menus and hover states in the shot. Vistrel's own windows "
                                          "never appear in shots."),
                                 VLabel::hint(), this));

    // The shot shortcuts.
    if (services_.hotKeys) {
        using Action = HotKeys::Action;
        shortcuts_ = new HotKeySettings(
            *services_.hotKeys, tr("Shot shortcuts"),
            {Action::shotDisplay, Action::shotArea, Action::shotWindow, Action::shotScrolling, Action::captureText},
            this);
        // The section ends with its own note that shortcuts work in any application.
        column->addWidget(shortcuts_);
    }
    column->addStretch();
}

QString ShotsSettings::shownFolder() const { return folder_->text(); }

VToggle* ShotsSettings::toggle(const QString& title, const QString& identifier, bool ShotSettings::*field) {
    auto* control = new VToggle(title, this);
    control->setObjectName(identifier);
    control->setChecked(shown_.*field);
    connect(control, &QAbstractButton::toggled, this,
            [this, field](bool on) { change([&](ShotSettings& s) { s.*field = on; }); });
    layout()->addWidget(SettingsRows::switchRow(control, title, {}, this));
    return control;
}

// Reads the stored settings afresh, so a choice made elsewhere since (the HUD's timer, the
// capture strip's target) is kept, and stores the one change.
void ShotsSettings::change(const std::function<void(ShotSettings&)>& edit) {
    ShotSettings settings = ShotSettings::stored(services_.settings.get());
    edit(settings);
    settings.store(services_.settings.get());
    edit(shown_);
}

} // namespace vistrel
