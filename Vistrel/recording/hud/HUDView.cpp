#include "Vistrel/recording/hud/HUDView.h"

#include "Vistrel/brands/CatalogNames.h"

#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeFonts.h"
#include "Vistrel/recording/hud/HUDBootSweep.h"
#include "Vistrel/recording/hud/HUDButton.h"
#include "Vistrel/recording/hud/HUDCameraPreview.h"
#include "Vistrel/recording/hud/HUDCard.h"
#include "Vistrel/recording/hud/HUDChrome.h"
#include "Vistrel/recording/hud/HUDController.h"
#include "Vistrel/recording/hud/HUDPhotoMode.h"
#include "Vistrel/shots/ShotModeLabels.h"
#include "Vistrel/recording/hud/PreflightChecks.h"
#include "Vistrel/recording/hud/SourceDial.h"
#include "Vistrel/services/Permissions.h"

#include <QCursor>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <algorithm>

namespace vistrel {

namespace {

constexpr double kRadius = 22;

// The header's rule: a warm line fading out to the right.
class FadingRule final : public QWidget {
public:
    using QWidget::QWidget;
    QSize sizeHint() const override { return {40, 1}; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const ResolvedTheme& theme = ThemeContext::of(this);
        QLinearGradient gradient(0, 0, width(), 0);
        gradient.setColorAt(0, HUDChrome::strongWarmLine.color(theme.palette));
        gradient.setColorAt(1, Qt::transparent);
        painter.fillRect(QRectF(0, height() / 2.0, width(), 1), gradient);
    }
};

// A row under a warm rule across its top, as the shot targets sit under the dial.
class RuledRow final : public QWidget {
public:
    static constexpr int kRuleGap = 14; // above the rule
    static constexpr int kRowGap = 10;  // between the rule and the row
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(QRectF(0, kRuleGap, width(), 1), HUDChrome::warmLine.color(ThemeContext::of(this).palette));
    }
};

// The key legend: key caps and their words in one line.
class Legend final : public QWidget {
public:
    // A pair whose key is empty or "—" (a hot key that does nothing here) is left out.
    explicit Legend(std::vector<std::pair<QString, QString>> pairs, QWidget* parent = nullptr)
        : QWidget(parent), pairs_(std::move(pairs)) {
        std::erase_if(pairs_, [](const auto& pair) { return pair.first.isEmpty() || pair.first == QStringLiteral("—"); });
        QStringList spoken;
        for (const auto& [key, word] : pairs_) spoken << key + QStringLiteral(" ") + word;
        setAccessibleName(spoken.join(QStringLiteral(", ")));
    }
    QSize sizeHint() const override { return {400, 26}; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const ResolvedTheme& theme = ThemeContext::of(this);
        const QFont font = ThemeFonts::labelFont(theme, 12, QFont::Medium);
        const QFontMetricsF metrics(font);
        double x = 0;
        const double middle = 10 + (height() - 10) / 2.0;
        for (const auto& [key, word] : pairs_) {
            const QSizeF cap = HUDChrome::keyCapSize(key, theme);
            x += HUDChrome::paintKeyCap(painter, {x, middle - cap.height() / 2}, key, theme) + 5;
            painter.setFont(font);
            painter.setPen(HUDChrome::muted.color(theme.palette));
            const double width = metrics.horizontalAdvance(word);
            painter.drawText(QRectF(x, middle - metrics.height() / 2, width + 1, metrics.height()),
                             Qt::AlignLeft | Qt::AlignVCenter, word);
            x += width + 14;
        }
    }

private:
    std::vector<std::pair<QString, QString>> pairs_;
};

QFont headerFont(const ResolvedTheme& theme) {
    QFont font = ThemeFonts::labelFont(theme, 11, QFont::Medium);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 2);
    return font;
}

} // namespace

HUDView::HUDView(HUDController& controller, QWidget* parent) : QWidget(parent), controller_(controller) {
    setObjectName(QStringLiteral("hudView"));
    setFixedSize(HUDController::kSize);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 18, 20, 18);
    column->setSpacing(0);
    column->addWidget(buildHeader());

    HUDModel& model = controller.model();
    auto* middle = new QHBoxLayout;
    middle->setContentsMargins(0, 12, 0, 0);
    middle->setSpacing(14);
    const auto sideColumn = [](std::initializer_list<QWidget*> cards) -> QVBoxLayout* {
        auto* layout = new QVBoxLayout;
        layout->setSpacing(10);
        layout->addStretch();
        for (QWidget* card : cards) layout->addWidget(card);
        layout->addStretch();
        return layout;
    };
    mic_ = new HUDCard(HUDCard::Clicks::taken, this);
    mic_->setObjectName(QStringLiteral("hud.mic"));
    connect(mic_, &QAbstractButton::clicked, &controller, [&controller] { controller.showMicMenu(); });
    systemAudio_ = new HUDCard(HUDCard::Clicks::taken, this);
    systemAudio_->setObjectName(QStringLiteral("hud.systemAudio"));
    connect(systemAudio_, &QAbstractButton::clicked, &model, &HUDModel::toggleSystemAudio);
    look_ = new HUDCard(HUDCard::Clicks::taken, this);
    look_->setObjectName(QStringLiteral("hud.look"));
    connect(look_, &QAbstractButton::clicked, &controller, [&controller] { controller.showPresetsMenu(); });
    camera_ = new HUDCard(HUDCard::Clicks::taken, this);
    camera_->setObjectName(QStringLiteral("hud.camera"));
    connect(camera_, &QAbstractButton::clicked, &controller, [&controller] { controller.showCameraMenu(); });
    target_ = new HUDCard(HUDCard::Clicks::taken, this);
    target_->setObjectName(QStringLiteral("hud.target"));
    connect(target_, &QAbstractButton::clicked, &model, [&model] {
        if (model.mode() == HUDModel::Mode::window)
            model.lockWindow();
        else
            model.choose(model.mode());
    });
    storage_ = new HUDCard(HUDCard::Clicks::ignored, this);
    storage_->setObjectName(QStringLiteral("hud.storage"));
    for (HUDCard* card : {mic_, systemAudio_, look_, camera_, target_, storage_})
        card->setFixedWidth(HUDCard::kColumnWidth);
    QVBoxLayout* left = sideColumn({mic_, systemAudio_, look_});
    middle->addLayout(left);
    dial_ = new SourceDial(controller, this);
    middle->addWidget(dial_, 0, Qt::AlignCenter);
    QVBoxLayout* right = sideColumn({camera_, target_, storage_});
    middle->addLayout(right);
    column->addLayout(middle);
    if (controller.photo()) buildPhotoCards(*left, *right);

    checks_ = new PreflightRow(model, controller.services().reveal, controller.services().voice, this);
    checks_->setFixedHeight(checks_->sizeHint().height());
    column->addWidget(checks_);
    legend_ = buildLegend();
    column->addWidget(legend_);
    // The advice wraps into the room under the checks rather than losing its end.
    advice_ = new VLabel({}, VLabel::Options{.size = 11, .weight = QFont::Medium, .color = VColor::coral,
                                             .overflow = VLabel::Overflow::wrap},
                         this);
    advice_->setObjectName(QStringLiteral("hud.advice"));
    advice_->setMinimumHeight(legend_->sizeHint().height());
    advice_->hide();
    if (controller.photo()) {
        photoBar_ = buildPhotoBar();
        column->addWidget(photoBar_);
        const QString area =
            controller.services().shortcutLabel ? controller.services().shortcutLabel(HotKeys::Action::shotArea)
                                                : QStringLiteral("—");
        photoLegend_ = new Legend({{HUDPhotoMode::keysText(), tr("target")},
                                   {QStringLiteral("↵"), tr("shoot")},
                                   {QStringLiteral("T"), tr("timer")},
                                   {QStringLiteral("F"), tr("freeze")},
                                   {QStringLiteral("P"), tr("video")},
                                   {area, tr("area anywhere")}},
                                  this);
        photoLegend_->setObjectName(QStringLiteral("hud.photoLegend"));
        column->addWidget(photoLegend_);
        connect(controller.photo(), &HUDPhotoMode::changed, this, &HUDView::refresh);
        connect(shotScreenCheck_, &PreflightRow::adviceChanged, this, &HUDView::refreshAdvice);
    }
    // Last: in either mode it takes the place of the legend over it, the other mode's rows hidden.
    column->addWidget(advice_);
    connect(checks_, &PreflightRow::adviceChanged, this, &HUDView::refreshAdvice);
    column->addStretch();

    sweep_ = new HUDBootSweep(this);
    connect(sweep_, &HUDBootSweep::progressed, this, &HUDView::applyBoot);
    connect(&model, &HUDModel::changed, this, &HUDView::refresh);
    // The lens alone follows the camera's pictures.
    connect(&model.cameraPreview(), &HUDCameraPreview::pictureChanged, this, [this, &model] {
        HUDCard::Content lens = camera_->content();
        lens.lensPicture = model.cameraPreview().picture();
        camera_->setContent(std::move(lens));
    });
    RecordingController& recorder = controller.recorder();
    connect(&recorder, &RecordingController::stateChanged, this, &HUDView::refresh);
    connect(&recorder, &RecordingController::lastErrorChanged, this, &HUDView::refresh);
    if (Permissions* permissions = model.permissions())
        connect(permissions, &Permissions::grantedChanged, this, &HUDView::refresh);
    refresh();
}

QWidget* HUDView::buildHeader() {
    auto* header = new QWidget(this);
    header->setFixedHeight(30);
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    title_ = new VLabel(tr("VISTREL · HUD"), headerFont, VColor::gold, header);
    title_->setAccessibleName(title_->text());
    // The title keeps its place while it types itself in.
    title_->setMinimumWidth(title_->sizeHint().width());
    row->addWidget(title_);
    row->addWidget(new FadingRule(header), 1);
    status_ = new VLabel({}, [](const ResolvedTheme&) { return HUDChrome::monoFont(11); }, HUDChrome::muted, header);
    status_->setObjectName(QStringLiteral("hud.status"));
    status_->setMaximumWidth(200);
    row->addWidget(status_);
    const auto& services = controller_.services();
    const auto label = [&services](HotKeys::Action action) {
        return services.shortcutLabel ? services.shortcutLabel(action) : QStringLiteral("—");
    };
    if (services.captureText) {
        const QString key = label(HotKeys::Action::captureText);
        captureText_ = new HUDButton({.symbol = QStringLiteral("text.viewfinder")},
                                     key == QStringLiteral("—") ? tr("Capture text") : tr("Capture text (%1)").arg(key),
                                     header);
        captureText_->setObjectName(QStringLiteral("hud.captureText"));
        connect(captureText_, &QAbstractButton::clicked, this, [this] {
            const auto capture = controller_.services().captureText;
            controller_.hide();
            capture();
        });
        row->addWidget(captureText_);
    }
    if (services.recordGIF) {
        recordGIF_ = new HUDButton({.symbol = QStringLiteral("film.stack")}, tr("Record GIF (area, up to 30 s)"), header);
        recordGIF_->setObjectName(QStringLiteral("hud.recordGIF"));
        connect(recordGIF_, &QAbstractButton::clicked, &controller_, &HUDController::recordGIF);
        row->addWidget(recordGIF_);
    }
    notes_ = new HUDButton({.symbol = QStringLiteral("text.quote")}, {}, header);
    notes_->setObjectName(QStringLiteral("hud.notes"));
    connect(notes_, &QAbstractButton::clicked, &controller_.model(), &HUDModel::toggleNotes);
    row->addWidget(notes_);
    if (services.openSettings) {
        auto* settings = new HUDButton({.symbol = QStringLiteral("gearshape")}, tr("Settings menu"), header);
        settings->setObjectName(QStringLiteral("hud.settings"));
        connect(settings, &QAbstractButton::clicked, &controller_, [this] { controller_.showMenu(); });
        row->addWidget(settings);
    }
    close_ = new HUDButton({.symbol = QStringLiteral("xmark")}, tr("Close HUD (Esc)"), header);
    close_->setObjectName(QStringLiteral("hud.close"));
    connect(close_, &QAbstractButton::clicked, &controller_, &HUDController::hide);
    row->addWidget(close_);
    return header;
}

QWidget* HUDView::buildLegend() {
    const auto& services = controller_.services();
    const auto modes = controller_.model().choices().availableModes();
    const QString sources = QStringLiteral("1–%1").arg(modes.size());
    const QString summon =
        services.shortcutLabel ? services.shortcutLabel(HotKeys::Action::showHUD) : QStringLiteral("—");
    auto* legend = new Legend({{sources, tr("source")},
                               {QStringLiteral("↵"), tr("start")},
                               {QStringLiteral("N"), tr("notes")},
                               {QStringLiteral("M"), tr("mute")},
                               {QStringLiteral("Esc"), tr("close")},
                               {summon, tr("summon anywhere")}},
                              this);
    legend->setObjectName(QStringLiteral("hud.legend"));
    return legend;
}

void HUDView::refreshAdvice() {
    const bool photo = controller_.photo() && controller_.photo()->isOn();
    // Each mode tells what to do after the fixes of its own checks.
    const QString advice = (photo ? shotScreenCheck_ : checks_)->adviceText();
    advice_->setText(advice);
    // As tall as its lines at the console's width, at least as tall as the legend it replaces.
    // The width is the console's inner one: a label never laid out yet has a default width
    // that would wrap it into many lines and squeeze the dial's row.
    const QMargins margins = layout()->contentsMargins();
    const int width = HUDController::kSize.width() - margins.left() - margins.right();
    advice_->setMinimumHeight(std::max(legend_->sizeHint().height(), advice_->heightForWidth(width)));
    advice_->setToolTip(advice);
    advice_->setVisible(!advice.isEmpty());
    legend_->setVisible(!photo && advice.isEmpty());
    if (photoLegend_) photoLegend_->setVisible(photo && advice.isEmpty());
}

QString HUDView::legendText() const {
    return legend_->accessibleName();
}

HUDView::Status HUDView::status() const {
    const RecordingController& recorder = controller_.recorder();
    if (const std::optional<QString>& error = recorder.lastError())
        return {tr("FAULT · %1").arg(error->toUpper()), VColor::coral};
    const RecordingController::State state = recorder.state();
    using Phase = RecordingController::Phase;
    switch (state.phase) {
    case Phase::countdown: return {tr("T-MINUS %1").arg(state.secondsLeft), VColor::gold};
    case Phase::preparing: return {tr("ARMING"), VColor::gold};
    case Phase::recording: return {tr("LIVE"), HUDChrome::red};
    case Phase::paused: return {tr("PAUSED"), VColor::gold};
    case Phase::finishing: return {tr("SAVING"), VColor::gold};
    case Phase::idle: break;
    }
    const Permissions* permissions = controller_.model().permissions();
    if (recorder.needsScreenPermission() || (permissions && !permissions->isGranted(PermissionKind::screen)))
        return {tr("SCREEN ACCESS NEEDED"), VColor::coral};
    if (const HUDPhotoMode* photo = controller_.photo(); photo && photo->isOn())
        return {tr("PHOTO · %1").arg(CatalogNames::localizedName(photo->settings().mode).toUpper()),
                VColor::gold};
    if (controller_.model().needsWindowPick()) return {tr("AWAITING TARGET"), VColor::gold};
    return {tr("SYS NOMINAL"), HUDChrome::muted};
}

void HUDView::refresh() {
    HUDModel& model = controller_.model();
    RecordingController& recorder = model.recorder();
    const CaptureOptions& options = recorder.options;
    const bool idle = !recorder.isTakeRunning();

    if (model.isVisible() && !wasVisible_) sweep_->start();
    wasVisible_ = model.isVisible();
    const Status now = status();
    status_->setText(HUDChrome::typedIn(now.text, sweep_->progress()));
    status_->setAccessibleName(now.text);
    status_->setColor(now.color);
    status_->setToolTip(recorder.lastError().value_or(QString()));
    if (captureText_) captureText_->setEnabled(idle);
    if (recordGIF_) recordGIF_->setEnabled(idle);
    notes_->setFace(model.notesOn() ? HUDButton::Face::selected : HUDButton::Face::plain);
    notes_->setTip(model.notesOn() ? tr("Hide notes (teleprompter)") : tr("Show notes (teleprompter)"));

    const bool muted = !options.microphoneID;
    const QString decibels = muted                       ? tr("MUTED")
                             : model.micLevel().isActive() ? tr("%1 dB").arg(model.micDB())
                                                         : QStringLiteral("— dB");
    mic_->setContent({.title = tr("MIC"),
                      .value = model.micLabel(),
                      .trailing = HUDCard::Trailing::readout,
                      .trailingText = decibels,
                      .trailingColor = muted ? VColor::coral : HUDChrome::muted,
                      .meter = HUDCard::Meter{model.micLevel().level(), muted}});
    mic_->setToolTip(tr("Choose a microphone or mute. Press M to mute"));
    systemAudio_->setContent({.title = tr("SYSTEM AUDIO"),
                              .value = options.systemAudio ? tr("Apps and alerts") : tr("Not recorded"),
                              .trailing = HUDCard::Trailing::status,
                              .on = options.systemAudio,
                              .trailingText = options.systemAudio ? tr("ON") : tr("OFF")});
    systemAudio_->setToolTip(tr("Press A to toggle"));
    look_->setContent({.title = tr("LOOK"), .value = model.presetName(), .trailing = HUDCard::Trailing::chevron});
    look_->setToolTip(tr("Press L to choose"));
    camera_->setContent({.title = tr("CAMERA"),
                         .value = model.cameraLabel(),
                         .lens = options.cameraID.has_value(),
                         .lensPicture = model.cameraPreview().picture()});
    camera_->setToolTip(tr("Press C to choose a camera or turn it off"));
    const bool needsPick = model.needsWindowPick();
    target_->setContent({.title = tr("TARGET"),
                         .value = needsPick ? tr("Press 2 to lock a window") : model.targetLabel(),
                         .valueColor = needsPick ? VColor::gold : HUDChrome::text,
                         .valueFace = HUDCard::ValueFace::mono,
                         // A window's name keeps its application and the start of its title.
                         .valueElide = options.target.kind == CaptureTarget::Kind::window
                                           ? std::optional(Qt::ElideRight)
                                           : std::nullopt});
    target_->setAccessibleDescription(needsPick ? tr("No window locked. Press 2 to lock a window")
                                                : model.targetLabel());
    const auto [free, estimate] = model.storageText();
    storage_->setContent({.title = tr("STORAGE"),
                          .value = estimate,
                          .valueFace = HUDCard::ValueFace::mono,
                          .trailing = HUDCard::Trailing::readout,
                          .trailingText = free});
    storage_->setAccessibleName(tr("Storage: %1 free, %2").arg(free, estimate));
    for (HUDCard* card : {mic_, systemAudio_, look_, camera_, target_}) card->setEnabled(idle);
    refreshPhoto();
}

void HUDView::buildPhotoCards(QLayout& left, QLayout& right) {
    HUDPhotoMode& photo = *controller_.photo();
    const auto card = [this](const char* name) {
        auto* made = new HUDCard(HUDCard::Clicks::taken, this);
        made->setObjectName(QString::fromLatin1(name));
        made->setFixedWidth(HUDCard::kColumnWidth);
        made->hide();
        return made;
    };
    shotTimer_ = card("hud.shot.timer");
    connect(shotTimer_, &QAbstractButton::clicked, &photo, &HUDPhotoMode::stepTimer);
    shotPointer_ = card("hud.shot.pointer");
    connect(shotPointer_, &QAbstractButton::clicked, &photo, &HUDPhotoMode::togglePointer);
    shotFreeze_ = card("hud.shot.freeze");
    connect(shotFreeze_, &QAbstractButton::clicked, &photo, &HUDPhotoMode::toggleFreeze);
    shotIcons_ = card("hud.shot.desktopicons");
    connect(shotIcons_, &QAbstractButton::clicked, &photo, &HUDPhotoMode::toggleDesktopIcons);
    shotLook_ = card("hud.shot.look");
    connect(shotLook_, &QAbstractButton::clicked, this, [this] { controller_.showShotLookMenu(QCursor::pos()); });
    shotTarget_ = new HUDCard(HUDCard::Clicks::ignored, this);
    shotTarget_->setObjectName(QStringLiteral("hud.shot.target"));
    shotTarget_->setFixedWidth(HUDCard::kColumnWidth);
    shotTarget_->hide();
    // Into the columns between their stretches, after the video cards.
    auto* leftColumn = static_cast<QVBoxLayout*>(&left);
    auto* rightColumn = static_cast<QVBoxLayout*>(&right);
    for (HUDCard* shotCard : {shotTimer_, shotPointer_, shotFreeze_}) leftColumn->insertWidget(leftColumn->count() - 1, shotCard);
    for (HUDCard* shotCard : {shotIcons_, shotLook_, shotTarget_})
        rightColumn->insertWidget(rightColumn->count() - 1, shotCard);
}

QWidget* HUDView::buildPhotoBar() {
    auto* bar = new RuledRow(this);
    bar->setObjectName(QStringLiteral("hud.shot.targets"));
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, RuledRow::kRuleGap + 1 + RuledRow::kRowGap, 0, 4);
    row->setSpacing(8);
    HUDPhotoMode& photo = *controller_.photo();
    for (const ShotCaptureMode mode : HUDPhotoMode::targets()) {
        // SCROLL and WEB are words of their own; the others are the mode's name in capitals.
        const QString label = mode == ShotCaptureMode::scrolling ? tr("SCROLL")
                              : mode == ShotCaptureMode::web     ? tr("WEB")
                                                                 : CatalogNames::localizedName(mode).toUpper();
        auto* button = new HUDButton({.shape = HUDButton::Shape::chip, .symbol = ShotModeLabels::symbol(mode), .text = label},
                                     ShotModeLabels::help(mode), bar);
        button->setAccessibleName(ShotModeLabels::shotName(mode));
        button->setAccessibleDescription(tr("Press %1").arg(HUDPhotoMode::key(mode)));
        button->setObjectName(QStringLiteral("hud.shot.target.") + enumText(mode));
        connect(button, &QAbstractButton::clicked, &photo, [&photo, mode] { photo.setTarget(mode); });
        shotTargets_.push_back(button);
        row->addWidget(button);
    }
    row->addStretch();
    // A shot needs screen access alone (a web page shot not even that): its check ends the row.
    shotScreenCheck_ = new PreflightRow(controller_.model(), controller_.services().reveal, nullptr, bar,
                                        {.scope = PreflightRow::Scope::screen});
    row->addWidget(shotScreenCheck_, 0, Qt::AlignVCenter);
    bar->hide();
    return bar;
}

void HUDView::refreshPhoto() {
    const HUDPhotoMode* photo = controller_.photo();
    if (!photo) return;
    const bool on = photo->isOn();
    for (HUDCard* card : {mic_, systemAudio_, look_, camera_, target_, storage_}) card->setVisible(!on);
    for (HUDCard* card : {shotTimer_, shotPointer_, shotFreeze_, shotIcons_, shotLook_, shotTarget_}) card->setVisible(on);
    checks_->setVisible(!on);
    photoBar_->setVisible(on);
    refreshAdvice();

    // Filled while hidden too: assistive technologies list hidden cards, and none goes unnamed.
    const ShotSettings& shots = photo->settings();
    const auto option = [](HUDCard* card, const QString& title, const QString& value, bool lit, const QString& key) {
        card->setContent({.title = title, .value = value, .trailing = HUDCard::Trailing::status, .on = lit,
                          .trailingText = lit ? tr("ON") : tr("OFF"), .highlighted = lit});
        card->setToolTip(tr("Press %1 to change").arg(key));
    };
    option(shotTimer_, tr("TIMER"), ShotSettings::title(shots.timer), shots.timer != ShotSettings::Delay::off,
           QStringLiteral("T"));
    option(shotPointer_, tr("POINTER"), shots.showsCursor ? tr("Shown") : tr("Hidden"), shots.showsCursor,
           QStringLiteral("C"));
    option(shotFreeze_, tr("FREEZE"), shots.freeze ? tr("Frozen to select") : tr("Live screen"), shots.freeze,
           QStringLiteral("F"));
    option(shotIcons_, tr("DESKTOP ICONS"), shots.showsDesktopIcons ? tr("Shown") : tr("Hidden"),
           shots.showsDesktopIcons, QStringLiteral("I"));
    QString lookName = tr("None");
    if (shots.lookID)
        for (const RecordingPreset& preset : controller_.model().presets())
            if (preset.id == *shots.lookID) lookName = CatalogNames::localizedName(preset);
    shotLook_->setContent({.title = tr("LOOK"), .value = lookName, .trailing = HUDCard::Trailing::chevron,
                           .highlighted = shots.lookID.has_value()});
    shotLook_->setToolTip(tr("Opens a menu. Press L"));
    const auto& services = controller_.services();
    const std::optional<HotKeys::Action> hotKey = HotKeys::shotAction(shots.mode);
    QString label = hotKey && services.shortcutLabel ? services.shortcutLabel(*hotKey) : QString();
    if (label == QStringLiteral("—")) label.clear();
    // The hot key reads on the header row: the value line has no room for both.
    shotTarget_->setContent(
        {.title = tr("TARGET"),
         .value = CatalogNames::localizedName(shots.mode),
         .trailing = label.isEmpty() ? HUDCard::Trailing::none : HUDCard::Trailing::readout,
         .trailingText = label});
    shotTarget_->setAccessibleDescription(label);
    shotTarget_->setAccessibleName(tr("Shot target: %1").arg(CatalogNames::localizedName(shots.mode)));
    for (std::size_t i = 0; i < shotTargets_.size(); ++i)
        shotTargets_[i]->setFace(HUDPhotoMode::targets()[i] == shots.mode ? HUDButton::Face::selected
                                                                          : HUDButton::Face::plain);
}

QString HUDView::shownStatus() const {
    return status_->text();
}

void HUDView::applyBoot(double progress) {
    title_->setText(HUDChrome::typedIn(title_->accessibleName(), progress));
    const QString text = status().text;
    status_->setText(HUDChrome::typedIn(text, progress));
    status_->setMinimumWidth(progress < 1 ? QFontMetrics(HUDChrome::monoFont(11)).horizontalAdvance(text) + 2 : 0);
    for (HUDCard* card : {mic_, systemAudio_, look_, camera_, target_, storage_}) card->setBoot(progress);
}

void HUDView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    sweep_->setGeometry(rect());
}

void HUDView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const ResolvedTheme& theme = ThemeContext::of(this);
    const QRectF bounds = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath shape;
    const double radius = HUDChrome::radius(theme, kRadius);
    shape.addRoundedRect(bounds, radius, radius);
    HUDChrome::paintGlass(painter, shape, bounds, theme, HUDChrome::Brackets::corners,
                          ThemeContext::reduceTransparency(this));
}

} // namespace vistrel
