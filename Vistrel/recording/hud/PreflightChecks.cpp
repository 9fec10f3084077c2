#include "Vistrel/recording/hud/PreflightChecks.h"

#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeFonts.h"
#include "Vistrel/platform/FileReveal.h"
#include "Vistrel/recording/hud/HUDCameraPreview.h"
#include "Vistrel/recording/hud/HUDChrome.h"
#include "Vistrel/recording/hud/VoiceCommands.h"
#include "Vistrel/services/Permissions.h"
#include "VistrelCore/project/ProjectStore.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace vistrel {

namespace Preflight {

std::vector<Check> evaluate(const Readings& r) {
    const auto chosen = [](bool inUse, bool works) {
        return !inUse ? Status::notInUse : works ? Status::ready : Status::failing;
    };
    const bool room = !r.freeBytes || *r.freeBytes >= RecordingController::kMinimumStartBytes;
    std::vector<Check> checks{{Item::screen, r.screenGrabs ? Status::ready : Status::failing}};
    // Shown only when missing: a running sound server is the rule, and the microphone's check covers it.
    if (!r.soundServerRuns) checks.push_back({Item::soundServer, Status::failing});
    checks.insert(checks.end(), {{Item::microphone, chosen(r.microphoneChosen, r.microphoneDelivers)},
                                 {Item::camera, chosen(r.cameraChosen, r.cameraOpens)},
                                 {Item::input, r.inputWatched ? Status::ready : Status::failing},
                                 {Item::disk, room ? Status::ready : Status::failing}});
    // Voice commands are checked only while the user has them on.
    if (r.voiceEnabled) checks.push_back({Item::voice, r.voiceListening ? Status::ready : Status::failing});
    return checks;
}

QString label(Item item) {
    const auto tr = [](const char* text) { return QCoreApplication::translate("vistrel::Preflight", text); };
    switch (item) {
    case Item::screen: return tr("SCREEN");
    case Item::soundServer:
        return tr("SOUND");
    case Item::microphone: return tr("MIC");
    case Item::camera: return tr("CAMERA");
    case Item::input: return tr("INPUT");
    case Item::disk: return tr("DISK");
    case Item::voice: return tr("VOICE");
    }
    return {};
}

QString advice(Item item) {
    const auto tr = [](const char* text) { return QCoreApplication::translate("vistrel::Preflight", text); };
    switch (item) {
    case Item::screen: return Permissions::howToGrant(PermissionKind::screen);
    case Item::soundServer:
        return tr("No sound server is running, so no microphone can be recorded. ") +
               Permissions::howToFix(DesktopCheck::soundServer);
    case Item::microphone:
        return tr("The microphone gives no sound: check that PulseAudio lists it and that it is not muted, or choose "
                  "another one (M mutes).");
    case Item::camera:
        return tr("The camera does not open: plug it in again or close the application that uses it, or turn the "
                  "camera off (C).");
    case Item::input: return Permissions::howToGrant(PermissionKind::inputMonitoring);
    case Item::disk:
        return tr("Less than 2 GB is free where your projects are kept. Free some space; the File Manager shows the "
                  "folder.");
    case Item::voice:
        return tr("Voice commands can't hear a microphone: check that PulseAudio lists one, or switch them off in the "
                  "menu (,).");
    }
    return {};
}

QString spoken(const Check& check) {
    const auto tr = [](const char* text) { return QCoreApplication::translate("vistrel::Preflight", text); };
    QString title;
    switch (check.item) {
    case Item::screen: title = tr("Screen Recording"); break;
    case Item::soundServer:
        return tr("No sound server is running: the microphone cannot be recorded. Check again");
    case Item::microphone: title = tr("Microphone"); break;
    case Item::camera: title = tr("Camera"); break;
    case Item::input: title = tr("Input Monitoring"); break;
    case Item::disk: title = tr("Disk space"); break;
    case Item::voice:
        return check.status == Status::ready ? tr("Nilo voice: listening") : tr("Nilo voice: not listening. Check again");
    }
    switch (check.status) {
    case Status::ready: return title + tr(": ready");
    case Status::notInUse: return title + tr(": not in use");
    case Status::failing: break;
    }
    return title + tr(": not allowed. Check again");
}

} // namespace Preflight

namespace {

constexpr double kRuleGap = 14;
constexpr double kRowGap = 12;
constexpr double kSpacing = 14;

QString mark(Preflight::Status status) {
    switch (status) {
    case Preflight::Status::ready: return QStringLiteral("✓");
    case Preflight::Status::failing: return QCoreApplication::translate("Preflight", "✕ FIX");
    case Preflight::Status::notInUse: return QStringLiteral("–");
    }
    return {};
}

} // namespace

PreflightRow::PreflightRow(HUDModel& model, FileReveal* reveal, VoiceCommands* voice, QWidget* parent,
                           Options options)
    : QWidget(parent), model_(model), reveal_(reveal), voice_(voice), options_(options) {
    AccessibleHosts::install();
    const bool all = options.scope == Scope::all;
    setObjectName(all ? QStringLiteral("hud.preflight") : QStringLiteral("hud.shot.screenCheck"));
    setAccessibleName(all ? tr("Pre-flight checks") : tr("Screen check"));
    setMouseTracking(true);
    connect(&model, &HUDModel::changed, this, &PreflightRow::refresh);
    if (Permissions* permissions = model.permissions())
        connect(permissions, &Permissions::grantedChanged, this, &PreflightRow::refresh);
    if (voice) connect(voice, &VoiceCommands::changed, this, &PreflightRow::refresh);
    refresh();
}

bool PreflightRow::cameraOpens() {
    const std::optional<QString>& id = model_.recorder().options.cameraID;
    if (!id) return false;
    if (probedCamera_ == id) return cameraOpened_;
    probedCamera_ = id;
    // The lens already runs it: a second open of a streaming camera would fail.
    const HUDCameraPreview& lens = model_.cameraPreview();
    cameraOpened_ = lens.isRunning() && lens.deviceID() == id;
    if (cameraOpened_) return true;
    try {
        for (const CaptureDeviceInfo& camera : model_.devices().devices(CaptureKind::camera))
            if (camera.id == *id) cameraOpened_ = model_.devices().open(CaptureKind::camera, camera) != nullptr;
    } catch (const std::exception&) {
        cameraOpened_ = false;
    }
    return cameraOpened_;
}

Preflight::Readings PreflightRow::readings() const {
    const Permissions* permissions = model_.permissions();
    const auto granted = [permissions](PermissionKind kind) { return !permissions || permissions->isGranted(kind); };
    const CaptureOptions& options = model_.recorder().options;
    Preflight::Readings r;
    r.screenGrabs = granted(PermissionKind::screen) && !model_.recorder().needsScreenPermission() &&
                    !model_.recorder().screenRefused();
    // Only a probe that found none warns; one never made yet is no reason to.
    r.soundServerRuns = !permissions || permissions->passes(DesktopCheck::soundServer) ||
                        !permissions->checked(DesktopCheck::soundServer);
    r.microphoneChosen = options.microphoneID.has_value();
    r.microphoneDelivers = granted(PermissionKind::microphone) &&
                           (model_.micLevel().isActive() || !model_.isVisible() || model_.recorder().isTakeRunning());
    r.cameraChosen = options.cameraID.has_value();
    r.cameraOpens = cameraOpened_ && probedCamera_ == options.cameraID;
    r.inputWatched = granted(PermissionKind::inputMonitoring);
    r.freeBytes = model_.freeBytes();
    r.voiceEnabled = voice_ && voice_->enabled();
    r.voiceListening = voice_ && voice_->listening();
    return r;
}

void PreflightRow::refresh() {
    const bool all = options_.scope == Scope::all;
    // Opening a camera is the only way to know it opens; it is tried once per camera chosen.
    if (all && model_.recorder().options.cameraID && !model_.recorder().isTakeRunning()) cameraOpens();
    std::vector<Preflight::Check> now = Preflight::evaluate(readings());
    if (!all) std::erase_if(now, [](const Preflight::Check& check) { return check.item != Preflight::Item::screen; });
    if (now == checks_) return;
    checks_ = std::move(now);
    const bool anyFailing = std::any_of(checks_.begin(), checks_.end(), [](const auto& c) {
        return c.status == Preflight::Status::failing;
    });
    if (!anyFailing && !advice_.isEmpty()) {
        advice_.clear();
        emit adviceChanged(advice_);
    }
    AccessibleHosts::announceChange(this);
    updateGeometry(); // the marks differ in width
    update();
}

void PreflightRow::fix(Preflight::Item item) {
    switch (item) {
    case Preflight::Item::screen:
    case Preflight::Item::input:
        if (Permissions* permissions = model_.permissions()) permissions->refresh();
        break;
    case Preflight::Item::soundServer:
    case Preflight::Item::microphone:
        if (Permissions* permissions = model_.permissions()) {
            permissions->refresh();
            permissions->check(DesktopCheck::soundServer);
        }
        model_.restartMicMonitor();
        break;
    case Preflight::Item::camera:
        model_.resumePreviews();
        probedCamera_.reset();
        break;
    case Preflight::Item::disk:
        if (reveal_) reveal_->reveal(ProjectStore::projectsRoot());
        break;
    case Preflight::Item::voice:
        // Switching on again listens afresh, or leaves the reason it cannot.
        if (voice_) voice_->setEnabled(true);
        break;
    }
    refresh();
    const auto check = std::find_if(checks_.begin(), checks_.end(), [item](const auto& c) { return c.item == item; });
    if (check == checks_.end() || check->status != Preflight::Status::failing) return;
    if (item == Preflight::Item::voice && voice_ && voice_->problem()) return say(*voice_->problem());
    // What the desktop said when it let no screen be recorded is the advice there is.
    if (item == Preflight::Item::screen && model_.recorder().screenRefused() && model_.recorder().lastError())
        return say(*model_.recorder().lastError());
    say(Preflight::advice(item));
}

void PreflightRow::say(const QString& advice) {
    advice_ = advice;
    emit adviceChanged(advice_);
}

std::vector<std::pair<Preflight::Item, QRectF>> PreflightRow::layoutChecks() const {
    const ResolvedTheme& theme = ThemeContext::of(this);
    const QFontMetricsF metrics(ThemeFonts::labelFont(theme, 11, QFont::Medium));
    const double top = rowTop();
    std::vector<std::pair<Preflight::Item, QRectF>> boxes;
    double x = 0;
    for (const Preflight::Check& check : checks_) {
        const QString text = Preflight::label(check.item) + QStringLiteral(" ") + mark(check.status);
        const double width = metrics.horizontalAdvance(text);
        boxes.emplace_back(check.item, QRectF(x, top, width, metrics.height()));
        x += width + kSpacing;
    }
    return boxes;
}

double PreflightRow::rowTop() const {
    return options_.scope == Scope::all ? kRuleGap + 1 + kRowGap : 0;
}

QSize PreflightRow::sizeHint() const {
    const QFontMetricsF metrics(ThemeFonts::labelFont(ThemeContext::of(this), 11, QFont::Medium));
    const int height = int(std::ceil(rowTop() + metrics.height()));
    if (options_.scope == Scope::all) return {400, height};
    const auto boxes = layoutChecks();
    return {boxes.empty() ? 0 : int(std::ceil(boxes.back().second.right())), height};
}

void PreflightRow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const ResolvedTheme& theme = ThemeContext::of(this);
    if (options_.scope == Scope::all)
        painter.fillRect(QRectF(0, kRuleGap, width(), 1), HUDChrome::warmLine.color(theme.palette));
    const QFont font = ThemeFonts::labelFont(theme, 11, QFont::Medium);
    const QFontMetricsF metrics(font);
    painter.setFont(font);
    const auto boxes = layoutChecks();
    for (std::size_t i = 0; i < checks_.size(); ++i) {
        const Preflight::Check& check = checks_[i];
        const QRectF& box = boxes[i].second;
        const QString name = Preflight::label(check.item) + QStringLiteral(" ");
        painter.setPen(HUDChrome::muted.color(theme.palette));
        painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, name);
        const VColor colour = check.status == Preflight::Status::ready     ? HUDChrome::ok
                              : check.status == Preflight::Status::failing ? VColor::coral
                                                                           : HUDChrome::muted;
        painter.setPen(colour.color(theme.palette));
        painter.drawText(box.adjusted(metrics.horizontalAdvance(name), 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                         mark(check.status));
    }
}

void PreflightRow::mousePressEvent(QMouseEvent* event) {
    for (const auto& [item, box] : layoutChecks()) {
        const auto check =
            std::find_if(checks_.begin(), checks_.end(), [wanted = item](const auto& c) { return c.item == wanted; });
        if (check != checks_.end() && box.contains(event->position()) && check->status == Preflight::Status::failing)
            return fix(item);
    }
    QWidget::mousePressEvent(event);
}

std::vector<PaintedElement> PreflightRow::paintedElements() const {
    std::vector<PaintedElement> elements;
    const auto boxes = layoutChecks();
    for (std::size_t i = 0; i < checks_.size(); ++i) {
        PaintedElement& element = elements.emplace_back();
        element.key = Preflight::label(checks_[i].item);
        element.name = Preflight::spoken(checks_[i]);
        element.rect = boxes[i].second.toAlignedRect();
        if (checks_[i].status == Preflight::Status::failing) {
            element.role = QAccessible::Button;
            element.actions = {QAccessibleActionInterface::pressAction()};
        }
    }
    return elements;
}

void PreflightRow::doPaintedAction(const QString& key, const QString& action) {
    if (action != QAccessibleActionInterface::pressAction()) return;
    for (const Preflight::Check& check : checks_)
        if (Preflight::label(check.item) == key && check.status == Preflight::Status::failing) return fix(check.item);
}

void PreflightRow::mouseMoveEvent(QMouseEvent* event) {
    bool overFix = false;
    for (const auto& [item, box] : layoutChecks()) {
        const auto check =
            std::find_if(checks_.begin(), checks_.end(), [wanted = item](const auto& c) { return c.item == wanted; });
        if (check != checks_.end() && box.contains(event->position()) &&
            check->status == Preflight::Status::failing) {
            overFix = true;
            setToolTip(tr("Check %1 again").arg(Preflight::label(item)));
        }
    }
    setCursor(overFix ? Qt::PointingHandCursor : Qt::ArrowCursor);
    if (!overFix) setToolTip({});
    QWidget::mouseMoveEvent(event);
}

} // namespace vistrel
