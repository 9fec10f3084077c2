#include "Vistrel/recording/hud/HUDController.h"

#include "Vistrel/brands/CatalogNames.h"

#include "Vistrel/design/theme/AccessibilityFlags.h"
#include "Vistrel/platform/DesktopCompositing.h"
#include "Vistrel/recording/hud/BootChirp.h"
#include "Vistrel/recording/hud/HUDMenus.h"
#include "Vistrel/recording/hud/HUDPanel.h"
#include "Vistrel/recording/hud/HUDPhotoMode.h"
#include "Vistrel/recording/hud/HUDView.h"
#include "Vistrel/recording/hud/PreflightChecks.h"
#include "Vistrel/recording/hud/TargetLock.h"
#include "Vistrel/recording/overlays/DisplayScreens.h"
#include "Vistrel/recording/overlays/PanelPlacement.h"
#include "Vistrel/recording/panel/WindowPicker.h"
#include "Vistrel/services/Permissions.h"
#include "VistrelCore/platform/SettingsSuite.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QRegularExpression>
#include <QScreen>
#include <QTimer>

namespace vistrel {

namespace {

std::optional<QPoint> parsePoint(const QString& text) {
    static const QRegularExpression pattern(QStringLiteral(R"(^\{\s*(-?\d+(?:\.\d+)?),\s*(-?\d+(?:\.\d+)?)\s*\}$)"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch()) return std::nullopt;
    return QPoint(int(match.captured(1).toDouble()), int(match.captured(2).toDouble()));
}

} // namespace

HUDController::HUDController(Services services, QObject* parent) : QObject(parent), s_(std::move(services)) {
    HUDModel::Services modelServices = s_.model;
    if (s_.windows)
        modelServices.lockWindow = [this](auto done) { lockWindow(std::move(done)); };
    model_ = new HUDModel(std::move(modelServices), this);
    model_->stepAside = [this](auto overlay) { stepAside(std::move(overlay)); };
    connect(&recorder(), &RecordingController::stateChanged, this, &HUDController::recorderStateChanged);
    if (s_.voice) connect(s_.voice, &VoiceCommands::command, this, &HUDController::handleVoice);
    if (s_.takeShot) photo_ = new HUDPhotoMode(s_.takeShot, this);
}

void HUDController::shoot() {
    if (!photo_) return;
    hide();
    QTimer::singleShot(kRedrawBeforeLockMs, photo_, [photo = photo_] { photo->shoot(); });
}

void HUDController::showShotLookMenu(std::optional<QPoint> at) {
    if (!photo_) return;
    const std::optional<QString> current = photo_->settings().lookID;
    const QPointer<HUDPhotoMode> photo(photo_);
    std::vector<HUDMenuEntry> entries{HUDMenuEntry::header(tr("Look for new shots").toUpper())};
    entries.push_back({.title = tr("None"), .checked = !current, .handler = [photo] {
                           if (photo) photo->setLook(std::nullopt);
                       }});
    for (const RecordingPreset& preset : model_->presets())
        entries.push_back({.title = CatalogNames::localizedName(preset),
                           .checked = current == preset.id,
                           .handler = [photo, id = preset.id] {
                               if (photo) photo->setLook(id);
                           }});
    entries.push_back(HUDMenuEntry::info(tr("The editor applies it to the shot")));
    HUDMenu::popUp(entries, at);
}

HUDController::~HUDController() {
    delete panel_.data();
}

HUDPanel* HUDController::panel() const {
    return panel_;
}

bool HUDController::isShown() const {
    return panel_ && panel_->isVisible();
}

void HUDController::makePanel() {
    panel_ = new HUDPanel(*this);
    connect(panel_, &HUDPanel::moved, this, &HUDController::saveOrigin);
}

void HUDController::show() {
    if (recorder().isTakeRunning()) return;
    if (isShown() && model_->isVisible()) {
        panel_->raise();
        panel_->activateWindow();
        return;
    }
    // The shot choices may have changed in the Hub while the console was away.
    if (photo_) photo_->reload();
    if (!panel_) makePanel();
    panel_->setWindowOpacity(1);
    panel_->view()->show();
    model_->setCollapsing(false);
    panel_->setGeometry(initialFrame());
    model_->startObserving();
    panel_->show();
    panel_->raise();
    panel_->activateWindow();
    panel_->setFocus();
    updateVoiceWanted();
    if (s_.chirp) s_.chirp->play();
}

void HUDController::hide() {
    if (panel_) panel_->hide();
    model_->stopObserving();
    if (!recorder().isTakeRunning()) recorder().showsCountdownOverlay = true;
    updateVoiceWanted();
}

void HUDController::allowAccess(PermissionKind kind) {
    Permissions* permissions = model_->permissions();
    if (!permissions) return;
    permissions->request(kind);
    model_->resumePreviews();
    if (!permissions->isGranted(kind) && isShown()) panel_->view()->checks()->say(Permissions::howToGrant(kind));
}

void HUDController::updateVoiceWanted() {
    if (s_.voice) s_.voice->setWanted(isShown() || recorder().isTakeRunning());
}

void HUDController::handleVoice(VoiceCommands::Command command) {
    using Phase = RecordingController::Phase;
    const Phase phase = recorder().state().phase;
    switch (command) {
    case VoiceCommands::Command::start:
        if (phase != Phase::idle) return;
        if (isShown())
            primaryAction();
        else
            recorder().start();
        break;
    case VoiceCommands::Command::stop:
        if (phase == Phase::recording || phase == Phase::paused) recorder().stop(StopMethod::hotkey);
        break;
    case VoiceCommands::Command::pause:
        recorder().pause();
        break;
    case VoiceCommands::Command::resume:
        recorder().resume();
        break;
    }
}

void HUDController::toggle() {
    if (isShown())
        hide();
    else
        show();
}

void HUDController::stepAside(std::function<void(std::function<void()>)> overlay) {
    if (panel_) panel_->hide();
    model_->stopPreviews();
    model_->setOverlayActive(true);
    QPointer<HUDController> self(this);
    overlay([self] {
        if (!self) return;
        self->model_->setOverlayActive(false);
        if (self->recorder().isTakeRunning() || !self->panel_) return;
        self->panel_->show();
        self->panel_->raise();
        self->panel_->activateWindow();
        self->model_->resumePreviews();
    });
}

void HUDController::lockWindow(std::function<void(std::optional<HUDModel::LockedWindow>)> done) {
    const auto pick = [self = QPointer<HUDController>(this), done = std::move(done)] {
        if (!self) return done(std::nullopt);
        std::vector<ScreenWindow> windows;
        try {
            windows = self->s_.windows->windows();
        } catch (const std::exception&) {
        }
        TargetLock::pick(
            TargetLock::targets(windows, WindowPicker::ownIdentifier()), HUDModel::lockPrompt,
            [done](std::optional<TargetLock::Target> target) {
                if (!target) return done(std::nullopt);
                done(HUDModel::LockedWindow{target->id, target->app, target->title});
            },
            self->s_.compositing);
    };
    // Without a compositor the lock shows a picture of the desktop: the windows under the console
    // that just stepped aside draw themselves again first.
    if (s_.compositing && !s_.compositing->isCompositing() && panel_)
        QTimer::singleShot(kRedrawBeforeLockMs, this, pick);
    else
        pick();
}

void HUDController::primaryAction() {
    using Phase = RecordingController::Phase;
    switch (recorder().state().phase) {
    case Phase::countdown:
        recorder().toggle(StopMethod::appWindow);
        break;
    case Phase::idle:
        if (photo_ && photo_->isOn()) {
            shoot();
        } else if (model_->needsWindowPick()) {
            model_->lockWindow();
        } else if (model_->mode() == HUDModel::Mode::phone && !model_->targetIsDevice()) {
            QApplication::beep();
        } else {
            model_->stopPreviews();
            // The reactor counts down in the console itself.
            recorder().showsCountdownOverlay = !isShown();
            model_->choices().startRecording();
        }
        break;
    case Phase::recording:
    case Phase::paused:
        recorder().stop(StopMethod::appWindow);
        break;
    case Phase::preparing:
    case Phase::finishing:
        break;
    }
}

void HUDController::recorderStateChanged(const RecordingController::State& state) {
    model_->recorderStateChanged(state);
    updateVoiceWanted();
    switch (state.phase) {
    case RecordingController::Phase::idle:
        recorder().showsCountdownOverlay = true;
        if (isShown()) model_->resumePreviews();
        break;
    case RecordingController::Phase::recording:
        collapseIntoRecording();
        break;
    default:
        break;
    }
}

void HUDController::collapseIntoRecording() {
    if (!isShown()) return;
    std::optional<std::uint32_t> displayID;
    const CaptureTarget& target = recorder().options.target;
    if (target.kind == CaptureTarget::Kind::display || target.kind == CaptureTarget::Kind::area)
        displayID = target.displayID;
    QScreen* screen = s_.screens ? s_.screens->screen(displayID) : QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : panel_->geometry();
    model_->setCollapsing(true);
    panel_->view()->hide();
    const auto finish = [self = QPointer<HUDController>(this)] {
        if (!self || !self->panel_) return;
        self->panel_->hide();
        self->model_->stopObserving();
        self->model_->setCollapsing(false);
    };
    if (AccessibilityFlags::shared().reduceMotion()) return finish();
    auto* group = new QParallelAnimationGroup(panel_);
    auto* frame = new QPropertyAnimation(panel_, "geometry", group);
    frame->setDuration(kCollapseMs);
    frame->setEasingCurve(QEasingCurve::InQuad);
    // Where the pill appears: the console shrinks into it.
    frame->setEndValue(PanelPlacement::controlBar(available, kCollapsedSize));
    auto* fade = new QPropertyAnimation(panel_, "windowOpacity", group);
    fade->setDuration(kCollapseMs);
    fade->setEasingCurve(QEasingCurve::InQuad);
    fade->setEndValue(0.0);
    connect(group, &QAbstractAnimation::finished, this, finish);
    group->start(QAbstractAnimation::DeleteWhenStopped);
}

QRect HUDController::initialFrame() const {
    const std::shared_ptr<SettingsSuite>& settings = s_.model.settings;
    if (const std::optional<QString> stored = settings ? settings->text(originKey) : std::nullopt) {
        const QPoint origin = parsePoint(*stored).value_or(QPoint());
        const QRect frame(origin, kSize);
        const QRect inner = frame.adjusted(kScreenMargin, kScreenMargin, -kScreenMargin, -kScreenMargin);
        for (const QScreen* screen : QGuiApplication::screens())
            if (screen->availableGeometry().intersects(inner)) return frame;
    }
    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1440, 900);
    // Centred, its centre 38 % of the way up the free area (the screen's y grows downward).
    const int centreY = area.bottom() + 1 - int(0.38 * area.height());
    return {area.left() + (area.width() - kSize.width()) / 2, centreY - kSize.height() / 2, kSize.width(),
            kSize.height()};
}

void HUDController::saveOrigin() {
    if (!isShown() || model_->isCollapsing() || !s_.model.settings) return;
    const QPoint origin = panel_->pos();
    s_.model.settings->setText(originKey, QStringLiteral("{%1, %2}").arg(origin.x()).arg(origin.y()));
}

std::optional<QPoint> HUDController::anchor() const {
    if (!isShown()) return std::nullopt;
    return panel_->frameGeometry().center();
}

void HUDController::showMenu(std::optional<QPoint> at) {
    const std::function<void()> moreOptions =
        s_.moreOptions ? std::function<void()>([this] {
            hide();
            s_.moreOptions();
        })
                       : std::function<void()>();
    const std::function<void()> gif = s_.recordGIF ? std::function<void()>([this] { recordGIF(); }) : std::function<void()>();
    HUDMenu::popUp(HUDMenus::main(*model_, {.openSettings = s_.openSettings,
                                            .moreOptions = moreOptions,
                                            .recordGIF = gif,
                                            .reportIssue = s_.reportIssue,
                                            .voice = s_.voice,
                                            .chirp = s_.chirp}),
                   at);
}

void HUDController::recordGIF() {
    if (!s_.recordGIF || recorder().isTakeRunning()) return;
    hide();
    s_.recordGIF();
}

void HUDController::showCameraMenu(std::optional<QPoint> at) {
    HUDMenu::popUp(HUDMenus::camera(*model_, [this] { allowAccess(PermissionKind::camera); }), at);
}

void HUDController::showMicMenu(std::optional<QPoint> at) {
    HUDMenu::popUp(HUDMenus::microphone(*model_, [this] { allowAccess(PermissionKind::microphone); }), at);
}

void HUDController::showPresetsMenu(std::optional<QPoint> at) {
    HUDMenu::popUp(HUDMenus::presets(*model_, s_.openSettings), at);
}

bool HUDController::handleKey(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers = event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (modifiers) {
        if (modifiers == Qt::ControlModifier && event.key() == Qt::Key_Comma && s_.openSettings) {
            s_.openSettings();
            return true;
        }
        return false;
    }
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        primaryAction();
        return true;
    case Qt::Key_Escape:
        if (recorder().state().phase == RecordingController::Phase::countdown)
            recorder().cancelCountdown();
        else
            hide();
        return true;
    default:
        break;
    }
    const QString key = event.text().toLower();
    if (key.size() != 1) return false;
    if (recorder().isTakeRunning() && key != u"n") return false;
    if (photo_ && !recorder().isTakeRunning()) {
        if (key == u"p") {
            photo_->toggle();
            return true;
        }
        if (photo_->isOn()) {
            if (photo_->handleKey(key.front())) return true;
            if (key == u"l") {
                showShotLookMenu(anchor());
                return true;
            }
            if (key == u",") {
                showMenu(anchor());
                return true;
            }
            return false;
        }
    }
    switch (key.front().unicode()) {
    case '1':
        model_->choose(HUDModel::Mode::display);
        return true;
    case '2':
        model_->choose(HUDModel::Mode::window);
        return true;
    case '3':
        model_->choose(HUDModel::Mode::area);
        return true;
    case '4': {
        const auto modes = model_->choices().availableModes();
        if (std::find(modes.begin(), modes.end(), HUDModel::Mode::phone) == modes.end()) return false;
        model_->choose(HUDModel::Mode::phone);
        return true;
    }
    case 'n':
        model_->toggleNotes();
        return true;
    case 'm':
        model_->toggleMute();
        return true;
    case 'a':
        model_->toggleSystemAudio();
        return true;
    case 'c':
        showCameraMenu(anchor());
        return true;
    case 'l':
        showPresetsMenu(anchor());
        return true;
    case ',':
        showMenu(anchor());
        return true;
    default:
        return false;
    }
}

} // namespace vistrel
