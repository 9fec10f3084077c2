#include "Vistrel/recording/hud/HUDModel.h"

#include "Vistrel/brands/CatalogNames.h"

#include "Vistrel/support/ReadOrEmpty.h"

#include "Vistrel/design/theme/AccessibilityFlags.h"
#include "Vistrel/recording/hud/HUDCameraPreview.h"
#include "Vistrel/services/Permissions.h"
#include "VistrelCore/platform/SettingsSuite.h"

#include <QApplication>
#include <QLocale>
#include <QPointer>

#include <algorithm>
#include <cmath>

namespace vistrel {

namespace {

QString deviceName(const std::vector<CaptureDeviceInfo>& devices, const QString& id, const QString& fallback) {
    const auto found = std::find_if(devices.begin(), devices.end(), [&](const auto& d) { return d.id == id; });
    return found == devices.end() ? fallback : found->name;
}

} // namespace

HUDModel::HUDModel(Services services, QObject* parent)
    : QObject(parent), s_(std::move(services)), choices_(new RecordPanelModel(s_.choices, this)),
      micLevel_(new MicLevelMonitor(s_.choices.devices, this)),
      cameraPreview_(new HUDCameraPreview(s_.choices.devices, this)) {
    connect(choices_, &RecordPanelModel::changed, this, &HUDModel::changed);
    connect(micLevel_, &MicLevelMonitor::levelChanged, this, [this](double level) {
        const int db = decibels(level);
        if (db == micDB_) return;
        micDB_ = db;
        emit changed();
    });
    connect(micLevel_, &MicLevelMonitor::activeChanged, this, &HUDModel::changed);
    refreshTimer_.setInterval(kRefreshMs);
    connect(&refreshTimer_, &QTimer::timeout, this, [this] {
        readFreeSpace();
        refreshPermissions();
    });
    micRestart_.setInterval(kMicRestartMs);
    connect(&micRestart_, &QTimer::timeout, this, [this] {
        if (visible_ && recorder().options.microphoneID) micLevel_->start(recorder().options.microphoneID);
    });
}

// ---- Attaching -------------------------------------------------------------------------------

void HUDModel::refreshPermissions() {
    if (!s_.permissions) return;
    s_.permissions->refresh();
    // Without a sound server the microphone probe finds none, as it does on a server without one.
    s_.permissions->check(Permissions::Check::soundServer);
}

void HUDModel::startObserving() {
    followDefaultPreset();
    syncModeFromTarget();
    refreshPermissions();
    readFreeSpace();
    notesOn_ = recorder().showTeleprompter;
    visible_ = true;
    resumePreviews();
    refreshTimer_.start();
    emit changed();
}

void HUDModel::stopObserving() {
    visible_ = false;
    stopPreviews();
    refreshTimer_.stop();
    emit changed();
}

void HUDModel::stopPreviews() {
    micRestart_.stop();
    micLevel_->stop();
    cameraPreview_->stop();
}

void HUDModel::resumePreviews() {
    if (!visible_ || recorder().isTakeRunning()) return;
    restartMicMonitor();
    cameraPreview_->start(recorder().options.cameraID);
}

void HUDModel::recorderStateChanged(const RecordingController::State& state) {
    using Phase = RecordingController::Phase;
    switch (state.phase) {
    case Phase::countdown:
        if (!countdownStart_) {
            countdownStart_ = QDateTime::currentDateTime();
            countdownTotal_ = std::max(1, state.secondsLeft);
        }
        break;
    case Phase::idle:
        countdownStart_.reset();
        break;
    case Phase::preparing:
        stopPreviews();
        break;
    case Phase::recording:
    case Phase::paused:
    case Phase::finishing:
        break;
    }
    emit changed();
}

void HUDModel::setOverlayActive(bool active) {
    overlayActive_ = active;
    emit changed();
}

void HUDModel::setCollapsing(bool collapsing) {
    collapsing_ = collapsing;
    emit changed();
}

// ---- Source ----------------------------------------------------------------------------------

void HUDModel::choose(Mode mode) {
    if (recorder().isTakeRunning()) return;
    switch (mode) {
    case Mode::display:
        stepDisplay();
        break;
    case Mode::window:
        lockWindow();
        break;
    case Mode::area: {
        choices_->setMode(Mode::area);
        if (!s_.choices.selectArea) break;
        const auto run = [self = QPointer<HUDModel>(this)](std::function<void()> done) {
            if (!self) return done();
            self->s_.choices.selectArea([self, done](std::optional<CaptureTarget> area) {
                if (self) self->choices_->applyArea(area);
                done();
            });
        };
        stepAside ? stepAside(run) : run([] {});
        break;
    }
    case Mode::phone: {
        const auto available = choices_->availableModes();
        if (std::find(available.begin(), available.end(), Mode::phone) == available.end()) {
            QApplication::beep();
            break;
        }
        choices_->refreshPhones();
        if (choices_->phones().empty()) {
            QApplication::beep();
            syncModeFromTarget();
            break;
        }
        choices_->setMode(Mode::phone);
        break;
    }
    }
    emit changed();
}

void HUDModel::lockWindow() {
    // Escape gives the target back as it was before the lock began, whatever the mode showed.
    const CaptureTarget before = recorder().options.target;
    choices_->setMode(Mode::window);
    if (!s_.lockWindow) return;
    const auto run = [self = QPointer<HUDModel>(this), before](std::function<void()> done) {
        if (!self) return done();
        self->s_.lockWindow([self, before, done](std::optional<LockedWindow> picked) {
            if (self) {
                if (picked) {
                    self->choices_->chooseWindow(picked->id, WindowPicker::windowName(picked->app, picked->title));
                } else {
                    self->recorder().setTarget(before);
                    self->syncModeFromTarget();
                }
                emit self->changed();
            }
            done();
        });
    };
    stepAside ? stepAside(run) : run([] {});
}

void HUDModel::stepDisplay() {
    const std::vector<ScreenDisplay> displays = choices_->displays();
    if (displays.empty()) return;
    const CaptureTarget& target = recorder().options.target;
    std::size_t index = 0;
    if (target.kind == CaptureTarget::Kind::display || target.kind == CaptureTarget::Kind::area) {
        const auto found = std::find_if(displays.begin(), displays.end(),
                                        [&](const ScreenDisplay& d) { return d.id == target.displayID; });
        if (found != displays.end()) index = std::size_t(found - displays.begin());
    }
    if (mode() == Mode::display && target.kind == CaptureTarget::Kind::display && displays.size() >= 2)
        index = (index + 1) % displays.size();
    choices_->setMode(Mode::display);
    choices_->chooseDisplay(displays[index].id);
}

void HUDModel::syncModeFromTarget() {
    choices_->followTarget();
}

bool HUDModel::needsWindowPick() const {
    return mode() == Mode::window && recorder().options.target.kind != CaptureTarget::Kind::window;
}

bool HUDModel::targetIsDevice() const {
    return recorder().options.target.kind == CaptureTarget::Kind::device;
}

// ---- Read-outs -------------------------------------------------------------------------------

QString HUDModel::targetLabel() const {
    const CaptureTarget& target = recorder().options.target;
    switch (target.kind) {
    case CaptureTarget::Kind::display: {
        const std::vector<ScreenDisplay> displays = choices_->displays();
        const auto found = std::find_if(displays.begin(), displays.end(),
                                        [&](const ScreenDisplay& d) { return d.id == target.displayID; });
        if (found == displays.end()) return tr("Display %1 · ").arg(1);
        return tr("Display %1 · %2×%3")
            .arg(found - displays.begin() + 1)
            .arg(found->frame.width())
            .arg(found->frame.height());
    }
    case CaptureTarget::Kind::window:
        return recorder().targetName().value_or(tr("Window #%1").arg(target.windowID));
    case CaptureTarget::Kind::area: {
        if (const std::optional<QString>& label = choices_->areaLabel()) return *label;
        const auto whole = [](double v) { return std::isfinite(v) ? qint64(std::trunc(v)) : 0; };
        return tr("Area · %1×%2").arg(whole(target.rect.width())).arg(whole(target.rect.height()));
    }
    case CaptureTarget::Kind::device: {
        for (const DeviceScreens::Device& phone : choices_->phones())
            if (phone.id == target.deviceID) return phone.name;
        return tr("iPhone");
    }
    }
    return QStringLiteral("—");
}

QString HUDModel::micLabel() const {
    const std::optional<QString>& id = recorder().options.microphoneID;
    if (!id) return tr("Muted");
    return deviceName(choices_->microphones(), *id, tr("Microphone"));
}

QString HUDModel::cameraLabel() const {
    const std::optional<QString>& id = recorder().options.cameraID;
    if (!id) return tr("Off");
    return deviceName(choices_->cameras(), *id, tr("Camera"));
}

std::vector<RecordingPreset> HUDModel::presets() const {
    return s_.presets ? readOrEmpty([this] { return s_.presets(); }) : std::vector<RecordingPreset>{};
}

RecordingPreset HUDModel::currentPreset() const {
    for (const RecordingPreset& preset : presets())
        if (preset.id == recorder().presetID) return preset;
    return s_.defaultPreset ? s_.defaultPreset() : RecordingPreset();
}

QString HUDModel::presetName() const {
    return CatalogNames::localizedName(currentPreset());
}

QString HUDModel::defaultPresetID() const {
    return s_.defaultPreset ? readOrEmpty([this] { return s_.defaultPreset(); }).id : QString();
}

bool HUDModel::restoresCamera() const {
    return !s_.settings || s_.settings->text(restoreCameraKey) != QStringLiteral("false");
}

void HUDModel::toggleRestoresCamera() {
    if (!s_.settings) return;
    s_.settings->setText(restoreCameraKey, restoresCamera() ? QStringLiteral("false") : QStringLiteral("true"));
    emit changed();
}

void HUDModel::setFreeBytes(std::optional<qint64> bytes) {
    freeBytes_ = bytes;
    emit changed();
}

void HUDModel::readFreeSpace() {
    setFreeBytes(s_.freeDiskSpace ? s_.freeDiskSpace() : std::nullopt);
}

std::pair<QString, QString> HUDModel::storageText() const {
    if (!freeBytes_) return {QStringLiteral("—"), tr("Storage unknown")};
    const double perHour = recorder().options.frameRate >= 60 ? 6e9 : 3.6e9;
    const double usable = double(std::max<qint64>(0, *freeBytes_ - kReserveBytes));
    const double hours = usable / perHour;
    const QString estimate = hours >= 10 ? tr("~%1 h left at 1080p").arg(qint64(hours))
                                         : tr("~%1 h left at 1080p").arg(hours, 0, 'f', 1);
    return {QLocale().formattedDataSize(*freeBytes_, 1, QLocale::DataSizeSIFormat), estimate};
}

double HUDModel::countdownProgress(const QDateTime& now) const {
    const RecordingController::State state = recorder().state();
    using Phase = RecordingController::Phase;
    switch (state.phase) {
    case Phase::countdown: {
        const double total = countdownTotal_;
        if (AccessibilityFlags::shared().reduceMotion() || !countdownStart_)
            return (total - state.secondsLeft + 1) / total;
        return std::min(1.0, countdownStart_->msecsTo(now) / 1000.0 / total);
    }
    case Phase::preparing:
        return countdownStart_ ? 1 : 0;
    default:
        return 1;
    }
}

double HUDModel::charge(const QDateTime& now) const {
    using Phase = RecordingController::Phase;
    switch (recorder().state().phase) {
    case Phase::idle:
    case Phase::finishing:
        return 0;
    case Phase::preparing:
    case Phase::countdown:
        return std::clamp(countdownProgress(now), 0.0, 1.0);
    case Phase::recording:
    case Phase::paused:
        return 1;
    }
    return 0;
}

int HUDModel::decibels(double level) {
    if (!(level > 0.001)) return -60;
    return int(std::trunc(std::min(level, 1.0) * 60 - 60));
}

// ---- Commands --------------------------------------------------------------------------------

void HUDModel::toggleMute() {
    CaptureOptions& options = recorder().options;
    if (options.microphoneID) {
        if (s_.settings) s_.settings->setText(lastMicKey, *options.microphoneID);
        chooseMicrophone(std::nullopt);
        return;
    }
    const std::vector<CaptureDeviceInfo> microphones = choices_->microphones();
    const std::optional<QString> last = s_.settings ? s_.settings->text(lastMicKey) : std::nullopt;
    std::optional<QString> chosen;
    if (last && std::any_of(microphones.begin(), microphones.end(), [&](const auto& d) { return d.id == *last; }))
        chosen = last;
    if (!chosen) {
        const auto fallback = readOrEmpty([this]() -> std::optional<CaptureDeviceInfo> {
            return s_.choices.devices.defaultDevice(CaptureKind::microphone);
        });
        if (fallback) chosen = fallback->id;
    }
    if (!chosen && !microphones.empty()) chosen = microphones.front().id;
    chooseMicrophone(chosen);
}

void HUDModel::toggleNotes() {
    notesOn_ = !notesOn_;
    recorder().setShowTeleprompter(notesOn_);
    emit changed();
}

// Each choice is stored as it is made: quitting before the next take keeps it.
void HUDModel::toggleSystemAudio() {
    recorder().options.systemAudio = !recorder().options.systemAudio;
    recorder().saveOptions();
    emit changed();
}

void HUDModel::chooseMicrophone(const std::optional<QString>& id) {
    choices_->setMicrophone(id);
    recorder().saveOptions();
    restartMicMonitor();
}

void HUDModel::chooseCamera(const std::optional<QString>& id) {
    const std::optional<QString> before = recorder().options.cameraID;
    if (!id && before && s_.settings) s_.settings->setText(lastCameraKey, *before);
    choices_->setCamera(id);
    recorder().saveOptions();
    resumePreviews();
}

void HUDModel::followDefaultPreset() {
    if (!s_.defaultPreset || recorder().isTakeRunning()) return;
    const QString& current = recorder().presetID;
    if (!current.isEmpty() && current != defaultApplied_) return;
    const RecordingPreset preset = s_.defaultPreset();
    if (preset.id == current) return;
    // The default look is no choice of the user's to store. Taking it up where no look was picked
    // yet keeps the switches the user last set (in the Hub, the HUD or the record panel, saved with
    // the recording options); only a new default brings its own choices.
    if (current.isEmpty()) recorder().presetID = preset.id;
    else choices_->applyPreset(preset);
    defaultApplied_ = preset.id;
    emit changed();
}

void HUDModel::applyPreset(const RecordingPreset& preset) {
    defaultApplied_.reset();
    choices_->applyPreset(preset);
    recorder().saveOptions();
    restartMicMonitor();
}

void HUDModel::restartMicMonitor() {
    micRestart_.stop();
    const std::optional<QString>& id = recorder().options.microphoneID;
    const bool allowed = !s_.permissions || s_.permissions->isGranted(PermissionKind::microphone);
    if (visible_ && !recorder().isTakeRunning() && id && allowed) {
        micLevel_->start(id);
        micRestart_.start();
        return;
    }
    micLevel_->stop();
}

} // namespace vistrel
