#include "Vistrel/hub/window/ShotCaptureStrip.h"

#include "Vistrel/brands/CatalogNames.h"
#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VChip.h"
#include "Vistrel/design/controls/VFlowLayout.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/hub/HubCapture.h"
#include "Vistrel/hub/PresetLibrary.h"
#include "Vistrel/shots/ShotModeLabels.h"

#include <QCursor>
#include <QHBoxLayout>
#include <QMenu>
#include <QVBoxLayout>

namespace vistrel {

namespace {

// A chip's name for assistive technologies: its title, then its shortcut when it has one.
QString spoken(const QString& title, const QString& shortcut) {
    return shortcut.isEmpty() ? title : title + QStringLiteral(", ") + shortcut;
}

} // namespace

ShotCaptureStrip::ShotCaptureStrip(HubCapture& capture, const PresetLibrary& presets, QWidget* parent)
    : VCard(VCardLook{.radius = 14}, parent), capture_(capture), presets_(presets) {
    setObjectName(QStringLiteral("hub.shot.strip"));
    setAccessibleName(tr("Take a shot"));
    auto* column = new QVBoxLayout(this);
    const int shadow = VCard::shadowRoom(ThemeContext::of(this));
    column->setContentsMargins(12, 10, 12 + shadow, 10 + shadow);
    column->setSpacing(10);

    // The chips wrap onto more rows where the window is narrow; Take shot keeps to the right.
    auto* firstRow = new QHBoxLayout;
    firstRow->setSpacing(16);
    auto* first = new VFlowLayout(10);
    for (const ShotCaptureMode mode : kTargets) {
        VChip* chip = makeChip(CatalogNames::localizedName(mode), ShotModeLabels::symbol(mode),
                               QStringLiteral("hub.shot.target.") + enumText(mode));
        chip->setToolTip(ShotModeLabels::help(mode));
        connect(chip, &QAbstractButton::clicked, this,
                [this, mode] { capture_.changeShotSettings([mode](ShotSettings& s) { s.mode = mode; }); });
        targets_[mode] = chip;
        first->addWidget(chip);
    }
    if (capture_.canCaptureText()) {
        text_ = makeChip(tr("Text"), QStringLiteral("text.viewfinder"), QStringLiteral("hub.shot.text"));
        text_->setToolTip(tr("Copy the text in an area (nothing is saved)"));
        connect(text_, &QAbstractButton::clicked, this, [this] { capture_.captureText(); });
        first->addWidget(text_);
    }
    web_ = makeChip(CatalogNames::localizedName(ShotCaptureMode::web), ShotModeLabels::symbol(ShotCaptureMode::web),
                    QStringLiteral("shots.web"));
    web_->setToolTip(ShotModeLabels::help(ShotCaptureMode::web));
    connect(web_, &QAbstractButton::clicked, this, [this] { capture_.takeShot(ShotCaptureMode::web); });
    first->addWidget(web_);
    fromVideo_ = makeChip(CatalogNames::localizedName(ShotCaptureMode::fromVideo),
                          ShotModeLabels::symbol(ShotCaptureMode::fromVideo), QStringLiteral("hub.shot.fromVideo"));
    fromVideo_->setToolTip(ShotModeLabels::help(ShotCaptureMode::fromVideo));
    connect(fromVideo_, &QAbstractButton::clicked, this, [this] { capture_.takeShot(ShotCaptureMode::fromVideo); });
    first->addWidget(fromVideo_);
    firstRow->addLayout(first, 1);
    take_ = new VButton(tr("Take shot"), {.kind = VButton::Kind::primary, .symbol = QStringLiteral("camera")}, this);
    take_->setObjectName(QStringLiteral("hub.shot.take"));
    connect(take_, &QAbstractButton::clicked, this, [this] { capture_.takeShot(capture_.shotSettings().mode); });
    firstRow->addWidget(take_, 0, Qt::AlignTop);
    column->addLayout(firstRow);

    auto* second = new VFlowLayout(8);
    timer_ = makeChip(QString(), QStringLiteral("timer"), QStringLiteral("hub.shot.timer"));
    connect(timer_, &QAbstractButton::clicked, this,
            [this] { capture_.changeShotSettings([](ShotSettings& s) { s.timer = ShotSettings::next(s.timer); }); });
    pointer_ = makeChip(tr("Pointer"), QStringLiteral("cursorarrow"), QStringLiteral("hub.shot.cursor"));
    connect(pointer_, &QAbstractButton::clicked, this,
            [this] { capture_.changeShotSettings([](ShotSettings& s) { s.showsCursor = !s.showsCursor; }); });
    freeze_ = makeChip(tr("Freeze"), QStringLiteral("snowflake"), QStringLiteral("hub.shot.freeze"));
    freeze_->setToolTip(tr("Stop the screen while you select an area, so menus stay open"));
    connect(freeze_, &QAbstractButton::clicked, this,
            [this] { capture_.changeShotSettings([](ShotSettings& s) { s.freeze = !s.freeze; }); });
    icons_ = makeChip(tr("Desktop icons"), QStringLiteral("menubar.dock.rectangle"), QStringLiteral("hub.shot.icons"));
    connect(icons_, &QAbstractButton::clicked, this, [this] {
        capture_.changeShotSettings([](ShotSettings& s) { s.showsDesktopIcons = !s.showsDesktopIcons; });
    });
    look_ = makeChip(QString(), QStringLiteral("wand.and.stars"), QStringLiteral("hub.shot.look"));
    connect(look_, &QAbstractButton::clicked, this, &ShotCaptureStrip::popUpLooks);
    for (VChip* chip : {timer_, pointer_, freeze_, icons_, look_}) second->addWidget(chip);
    column->addLayout(second);

    connect(&capture_, &HubCapture::changed, this, &ShotCaptureStrip::refresh);
    connect(&capture_.recorder(), &RecordingController::stateChanged, this, &ShotCaptureStrip::refresh);
    refresh();
}

VChip* ShotCaptureStrip::makeChip(const QString& title, const QString& symbol, const QString& identifier) {
    auto* chip = new VChip(title, VChip::Options{.look = VChip::Look::capture, .symbol = symbol}, this);
    chip->setObjectName(identifier);
    return chip;
}

void ShotCaptureStrip::showEvent(QShowEvent* event) {
    // The HUD shares these settings: what it changed while the card was away shows now.
    refresh();
    VCard::showEvent(event);
}

QString ShotCaptureStrip::lookTitle() const {
    const std::optional<QString> id = capture_.shotSettings().lookID;
    const std::optional<RecordingPreset> preset = id ? presets_.preset(*id) : std::nullopt;
    return tr("Look: %1").arg(preset ? CatalogNames::localizedName(*preset) : tr("None"));
}

void ShotCaptureStrip::popUpLooks() {
    const std::optional<QString> current = capture_.shotSettings().lookID;
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setObjectName(QStringLiteral("hub.shot.look.menu"));
    menu->addSection(tr("Look for new shots").toUpper());
    const auto choice = [this, menu, &current](const QString& title, const std::optional<QString>& id) {
        QAction* item = menu->addAction(title);
        item->setCheckable(true);
        item->setChecked(current == id);
        connect(item, &QAction::triggered, this,
                [this, id] { capture_.changeShotSettings([id](ShotSettings& s) { s.lookID = id; }); });
    };
    choice(tr("None"), std::nullopt);
    for (const RecordingPreset& preset : presets_.presets()) choice(CatalogNames::localizedName(preset), preset.id);
    menu->addSeparator();
    menu->addAction(tr("The editor applies it to the shot"))->setEnabled(false);
    menu->popup(QCursor::pos());
}

void ShotCaptureStrip::refresh() {
    const ShotSettings settings = capture_.shotSettings();
    const bool idle = capture_.isIdle();
    for (const auto& [mode, chip] : targets_) {
        const std::optional<HotKeys::Action> key = HotKeys::shotAction(mode);
        const QString shortcut = key ? capture_.shortcutLabel(*key) : QString();
        chip->setShortcut(shortcut);
        chip->setSelected(settings.mode == mode);
        chip->setAccessibleName(spoken(chip->text(), shortcut));
    }
    if (text_) {
        const QString shortcut = capture_.shortcutLabel(HotKeys::Action::captureText);
        text_->setShortcut(shortcut);
        text_->setAccessibleName(spoken(text_->text(), shortcut));
    }
    const auto option = [](VChip* chip, const QString& title, bool on) {
        chip->setText(title);
        chip->setAccessibleName(title);
        chip->setSelected(on);
        chip->updateGeometry();
    };
    option(timer_, tr("Timer %1").arg(ShotSettings::title(settings.timer)), settings.timer != ShotSettings::Delay::off);
    option(pointer_, tr("Pointer"), settings.showsCursor);
    option(freeze_, tr("Freeze"), settings.freeze);
    option(icons_, tr("Desktop icons"), settings.showsDesktopIcons);
    option(look_, lookTitle(), settings.lookID.has_value());
    take_->setToolTip(tr("Take a %1 shot").arg(CatalogNames::localizedName(settings.mode).toLower()));
    for (QWidget* control : std::initializer_list<QWidget*>{take_, web_, fromVideo_}) control->setEnabled(idle);
}

} // namespace vistrel
