#include "Vistrel/recording/hud/SourceDial.h"

#include "Vistrel/design/art/ArcReactor.h"
#include "Vistrel/design/art/ReactorCore.h"
#include "Vistrel/design/theme/AccessibilityFlags.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeFonts.h"
#include "Vistrel/design/theme/ThemePainting.h"
#include "Vistrel/recording/hud/HUDChrome.h"
#include "Vistrel/recording/hud/HUDController.h"
#include "Vistrel/recording/hud/HUDPhotoMode.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFontMetricsF>
#include <QPainter>
#include <QVBoxLayout>

namespace vistrel {

namespace {

// A source option: its key digit and upper-case title on a capsule, gold when chosen.
class DialOption final : public QAbstractButton {
    Q_DECLARE_TR_FUNCTIONS(vistrel::DialOption)

public:
    DialOption(int digit, const QString& title, QWidget* parent) : QAbstractButton(parent), digit_(digit) {
        setText(title.toUpper());
        setCheckable(true);
        setFocusPolicy(Qt::TabFocus);
        setCursor(Qt::PointingHandCursor);
        setToolTip(tr("Press %1").arg(digit));
    }

    QSize sizeHint() const override {
        const ResolvedTheme& theme = ThemeContext::of(this);
        const double width = QFontMetricsF(HUDChrome::monoFont(10)).horizontalAdvance(QString::number(digit_)) + 4 +
                             QFontMetricsF(ThemeFonts::labelFont(theme, 11, QFont::Medium)).horizontalAdvance(text());
        return {int(std::ceil(width + 18)), 24};
    }

protected:
    void nextCheckState() override {}
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const ResolvedTheme& theme = ThemeContext::of(this);
        const bool chosen = isChecked();
        const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        const double radius = box.height() / 2;
        painter.setOpacity(isEnabled() ? 1 : 0.45);
        painter.setPen(Qt::NoPen);
        painter.setBrush((chosen ? VColor::gold : HUDChrome::ink.opacity(0.85)).color(theme.palette));
        painter.drawRoundedRect(box, radius, radius);
        ThemePainting::strokeInside(painter, box, radius,
                                    QPen((chosen ? VColor::gold : HUDChrome::warmLine).color(theme.palette), 1));
        const QColor ink = (chosen ? HUDChrome::ink : HUDChrome::muted).color(theme.palette);
        const QFont digitFont = HUDChrome::monoFont(10);
        const QFont titleFont = ThemeFonts::labelFont(theme, 11, QFont::Medium);
        const QString digit = QString::number(digit_);
        double x = 9;
        painter.setFont(digitFont);
        painter.setPen(chosen ? ink : VColor::gold.color(theme.palette));
        painter.drawText(QRectF(x, 0, width(), height()), Qt::AlignLeft | Qt::AlignVCenter, digit);
        x += QFontMetricsF(digitFont).horizontalAdvance(digit) + 4;
        painter.setFont(titleFont);
        painter.setPen(ink);
        painter.drawText(QRectF(x, 0, width(), height()), Qt::AlignLeft | Qt::AlignVCenter, text());
        if (hasFocus()) ThemePainting::strokeInside(painter, box, radius, QPen(VColor::gold.color(theme.palette), 2));
    }

private:
    int digit_;
};

// The centre disc as a button: the disc shows the phase, the countdown and the hover.
class ReactorButton final : public QAbstractButton {
    Q_DECLARE_TR_FUNCTIONS(vistrel::ReactorButton)

public:
    ReactorButton(ReactorCore*& core, ArcReactor& art, QWidget* parent) : QAbstractButton(parent), art_(art) {
        setObjectName(QStringLiteral("hud.reactor"));
        setFocusPolicy(Qt::TabFocus);
        setCursor(Qt::PointingHandCursor);
        setAccessibleDescription(tr("Return or Space"));
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        core = core_ = new ReactorCore(this);
        core_->setAttribute(Qt::WA_TransparentForMouseEvents);
        layout->addWidget(core_);
    }

protected:
    void paintEvent(QPaintEvent*) override {}
    bool hitButton(const QPoint& pos) const override {
        const QPointF centre = QRectF(rect()).center();
        return QLineF(centre, pos).length() <= 47;
    }
    void enterEvent(QEnterEvent* event) override {
        core_->setHover(true);
        art_.setHover(true);
        QAbstractButton::enterEvent(event);
    }
    void leaveEvent(QEvent* event) override {
        core_->setHover(false);
        art_.setHover(false);
        QAbstractButton::leaveEvent(event);
    }

private:
    ArcReactor& art_;
    ReactorCore* core_ = nullptr;
};

} // namespace

SourceDial::SourceDial(HUDController& controller, QWidget* parent) : QWidget(parent), controller_(controller) {
    setFixedSize(kSide, kSide);
    art_ = new ArcReactor(kSide, this);
    art_->setGeometry(rect());
    HUDModel& model = controller.model();
    art_->setCharge([&model](double) { return model.charge(QDateTime::currentDateTime()); });
    reactor_ = new ReactorButton(core_, *art_, this);
    const QSize core = core_->sizeHint();
    reactor_->setGeometry((kSide - core.width()) / 2, (kSide - core.height()) / 2, core.width(), core.height());
    connect(reactor_, &QAbstractButton::clicked, &controller, &HUDController::primaryAction);

    for (const HUDModel::Mode mode : RecordPanelModel::allModes) {
        auto* option = new DialOption(int(mode) + 1, RecordPanelModel::label(mode), this);
        option->setObjectName(QStringLiteral("hud.source.%1").arg(int(mode) + 1));
        connect(option, &QAbstractButton::clicked, &controller, [this, mode] { controller_.model().choose(mode); });
        options_.emplace_back(mode, option);
    }
    const QString names[] = {tr("Record a display"), tr("Record a window (target lock)"), tr("Record an area"),
                             tr("Record an iPhone or iPad")};
    for (const auto& [mode, option] : options_) {
        option->setAccessibleName(names[int(mode)]);
        const QSize size = option->sizeHint();
        QPoint at;
        switch (mode) {
        case HUDModel::Mode::display: at = {(kSide - size.width()) / 2, 0}; break;
        case HUDModel::Mode::window: at = {kSide - size.width(), (kSide - size.height()) / 2}; break;
        case HUDModel::Mode::area: at = {(kSide - size.width()) / 2, kSide - size.height()}; break;
        case HUDModel::Mode::phone: at = {0, (kSide - size.height()) / 2}; break;
        }
        option->setGeometry(QRect(at, size));
    }
    bootFrames_.setInterval(16);
    connect(&bootFrames_, &QTimer::timeout, this, [this] {
        const double progress = std::min(1.0, bootClock_.elapsed() / double(kBootMs));
        art_->setBoot(progress);
        if (progress >= 1) bootFrames_.stop();
    });
    connect(&model, &HUDModel::changed, this, &SourceDial::refresh);
    if (HUDPhotoMode* photo = controller.photo()) connect(photo, &HUDPhotoMode::changed, this, &SourceDial::refresh);
    connect(&controller.recorder(), &RecordingController::stateChanged, this, &SourceDial::refresh);
    refresh();
}

QAbstractButton* SourceDial::option(HUDModel::Mode mode) const {
    for (const auto& [m, button] : options_)
        if (m == mode) return button;
    return nullptr;
}

ReactorPhase SourceDial::phase(const RecordingController::State& state) {
    using Phase = RecordingController::Phase;
    switch (state.phase) {
    case Phase::countdown: return ReactorPhase::countdown;
    case Phase::preparing: return ReactorPhase::preparing;
    case Phase::recording: return ReactorPhase::live;
    case Phase::paused: return ReactorPhase::paused;
    case Phase::idle:
    case Phase::finishing: return ReactorPhase::idle;
    }
    return ReactorPhase::idle;
}

QString SourceDial::actionName(const RecordingController::State& state, bool needsWindowPick) {
    using Phase = RecordingController::Phase;
    switch (state.phase) {
    case Phase::countdown: return tr("Starting in %1. Cancel").arg(state.secondsLeft);
    case Phase::idle: return needsWindowPick ? tr("Lock a window to record") : tr("Start recording");
    case Phase::recording:
    case Phase::paused: return tr("Stop recording");
    case Phase::preparing:
    case Phase::finishing: return tr("Recorder busy");
    }
    return {};
}

void SourceDial::boot() {
    if (AccessibilityFlags::shared().reduceMotion()) return art_->setBoot(1);
    art_->setBoot(0);
    bootClock_.start();
    bootFrames_.start();
}

void SourceDial::refresh() {
    const HUDModel& model = controller_.model();
    if (model.isVisible() && !wasVisible_) boot();
    wasVisible_ = model.isVisible();
    const RecordingController::State state = controller_.recorder().state();
    const bool idle = state.phase == RecordingController::Phase::idle;
    art_->setPhase(phase(state));
    art_->setRunning(model.isVisible() && !model.isCollapsing() && !model.isOverlayActive());
    core_->setPhase(phase(state));
    core_->setCountdown(state.phase == RecordingController::Phase::countdown ? std::optional<int>(state.secondsLeft)
                                                                            : std::nullopt);
    reactor_->setAccessibleName(actionName(state, model.needsWindowPick()));
    // In photo mode the disc takes the shot and the recording's sources step back (the console's
    // target buttons choose what to shoot).
    const bool photo = idle && controller_.photo() && controller_.photo()->isOn();
    core_->setLabel(photo ? std::optional<QString>(tr("SHOT")) : std::nullopt);
    if (photo) reactor_->setAccessibleName(tr("Take a shot"));
    const std::vector<HUDModel::Mode> available = model.choices().availableModes();
    for (const auto& [mode, option] : options_) {
        option->setVisible(!photo && std::find(available.begin(), available.end(), mode) != available.end());
        option->setChecked(model.mode() == mode);
        option->setEnabled(idle);
    }
}

} // namespace vistrel
