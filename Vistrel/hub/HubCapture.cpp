#include "Vistrel/hub/HubCapture.h"

#include "Vistrel/recording/panel/WindowPicker.h"
#include "Vistrel/support/ReadOrEmpty.h"
#include "VistrelCore/platform/SettingsSuite.h"

#include <QLocale>
#include <QPointer>

#include <algorithm>
#include <cmath>

namespace vistrel {

namespace {

QString wholeNumber(double value) { return QString::number(std::isfinite(value) ? qint64(std::trunc(value)) : 0); }

} // namespace

std::optional<HubCapture::Source> HubCapture::sourceFromNumber(int number) {
    if (number < 1 || number > 4) return std::nullopt;
    return Source(number);
}

HubCapture::HubCapture(Services services, QObject* parent)
    : QObject(parent), s_(std::move(services)), meter_(s_.devices) {
    restart_.setInterval(kMeterRestartMs);
    connect(&restart_, &QTimer::timeout, this, &HubCapture::restartMeter);
    connect(&s_.recorder, &RecordingController::stateChanged, this, &HubCapture::recorderChanged);
    connect(&s_.recorder, &RecordingController::targetChanged, this, &HubCapture::changed);
    connect(&s_.recorder, &RecordingController::optionsSaved, this, &HubCapture::changed);
    // The default microphone is looked up after launch: the strip and its meter follow it. The
    // look-up found its name, so they need not ask the sound server for the devices again.
    connect(&s_.recorder, &RecordingController::microphoneChanged, this, [this] {
        const std::optional<CaptureDeviceInfo> filled = s_.recorder.takeFilledMicrophone();
        if (!isIdle()) stopMeter();
        QMetaObject::invokeMethod(this, [this, filled] { meterOn(filled); }, Qt::QueuedConnection);
        lookedUpMicrophone_ = filled;
        emit changed();
        lookedUpMicrophone_.reset();
    });
}

bool HubCapture::isIdle() const { return s_.recorder.state().phase == RecordingController::Phase::idle; }

HubCapture::Source HubCapture::source() const {
    switch (s_.recorder.options.target.kind) {
    case CaptureTarget::Kind::display: return Source::display;
    case CaptureTarget::Kind::window: return Source::window;
    case CaptureTarget::Kind::area: return Source::area;
    case CaptureTarget::Kind::device: return Source::phone;
    }
    return Source::display;
}

std::vector<ScreenDisplay> HubCapture::displays() const {
    return readOrEmpty([this] { return s_.grabber.displays(); });
}

std::optional<size_t> HubCapture::targetScreen(const std::vector<ScreenDisplay>& displays) const {
    const CaptureTarget& target = s_.recorder.options.target;
    if (target.kind != CaptureTarget::Kind::display && target.kind != CaptureTarget::Kind::area) return std::nullopt;
    const auto found = std::find_if(displays.begin(), displays.end(),
                                    [&](const ScreenDisplay& display) { return display.id == target.displayID; });
    if (found == displays.end()) return std::nullopt;
    return size_t(found - displays.begin());
}

void HubCapture::setTarget(const CaptureTarget& target, const std::optional<QString>& name) {
    // The recorder's one target: its change reaches the strip, the HUD and the record panel.
    s_.recorder.setTarget(target, name);
}

void HubCapture::choose(Source source) {
    if (!isIdle()) return;
    switch (source) {
    case Source::display: return chooseDisplay();
    case Source::window: return chooseWindow();
    case Source::area: return chooseArea();
    case Source::phone: return choosePhone();
    }
}

void HubCapture::chooseDisplay() {
    const std::vector<ScreenDisplay> screens = displays();
    if (screens.empty()) return;
    size_t index = targetScreen(screens).value_or(0);
    if (source() == Source::display && screens.size() >= 2) index = (index + 1) % screens.size();
    setTarget(CaptureTarget::display(screens[index].id));
}

void HubCapture::chooseWindow() {
    if (!windowsAvailable()) {
        if (s_.showNotice)
            s_.showNotice(tr("This desktop shares no window list with apps, so a single window can't be recorded "
                             "here. Record the display or an area instead."));
        return;
    }
    WindowPicker::listAsync(s_.grabber, this, [this](std::vector<WindowPicker::Item> windows) {
        if (!isIdle()) return;
        if (windows.empty()) {
            if (s_.showNotice)
                s_.showNotice(tr("No windows to record. Open the app you want to record, then try again."));
            return;
        }
        if (!s_.popUpMenu) return;
        if (windows.size() > size_t(kMenuWindows)) windows.resize(kMenuWindows);
        const CaptureTarget& target = s_.recorder.options.target;
        std::vector<MenuItem> items;
        for (const WindowPicker::Item& window : windows)
            items.push_back({window.label(), target.kind == CaptureTarget::Kind::window && target.windowID == window.id});
        QPointer<HubCapture> self(this);
        s_.popUpMenu(tr("Record a window").toUpper(), items, [self, windows](int index) {
            // The menu may outlive the Hub, and a take may have started while it was open.
            if (!self || index < 0 || size_t(index) >= windows.size() || !self->isIdle()) return;
            self->setTarget(CaptureTarget::window(windows[size_t(index)].id), windows[size_t(index)].label());
        });
    });
}

void HubCapture::chooseArea() {
    if (!s_.selectArea) return;
    QPointer<HubCapture> self(this);
    s_.selectArea([self](std::optional<CaptureTarget> area) {
        if (!self || !area || area->kind != CaptureTarget::Kind::area || !self->isIdle()) return;
        self->areaLabel_ = tr("%1 × %2").arg(wholeNumber(area->rect.width()), wholeNumber(area->rect.height()));
        self->setTarget(*area);
    });
}

void HubCapture::recordGIF() {
    if (s_.recordGIF && isIdle()) s_.recordGIF();
}

void HubCapture::use(Source source) {
    if (!photoMode()) return choose(source);
    switch (source) {
    case Source::display: return takeShot(ShotCaptureMode::display);
    case Source::window: return takeShot(ShotCaptureMode::window);
    case Source::area: return takeShot(ShotCaptureMode::area);
    case Source::phone: return;
    }
}

bool HubCapture::photoMode() const {
    return canTakeShots() && ShotSettings::stored().photoMode;
}

void HubCapture::setPhotoMode(bool on) {
    changeShotSettings([on](ShotSettings& settings) { settings.photoMode = on; });
}

void HubCapture::takeShot(ShotCaptureMode mode) {
    if (s_.takeShot && isIdle()) s_.takeShot(mode);
}

ShotSettings HubCapture::shotSettings() const { return ShotSettings::stored(); }

void HubCapture::changeShotSettings(const std::function<void(ShotSettings&)>& change) {
    ShotSettings settings = ShotSettings::stored();
    change(settings);
    settings.store();
    emit changed();
}

void HubCapture::captureText() {
    if (s_.captureText) s_.captureText();
}

QString HubCapture::shortcutLabel(HotKeys::Action action) const {
    const QString label = s_.shortcutLabel ? s_.shortcutLabel(action) : QString();
    // "—": no key to show (none bound, or none reaches us on this desktop).
    return label == QStringLiteral("—") ? QString() : label;
}

void HubCapture::choosePhone() {
    if (!phonesAvailable()) {
        if (s_.showNotice) s_.showNotice(tr("Recording an iPhone or iPad isn't available on this system."));
        return;
    }
    refreshPhones();
    if (phones_.empty()) {
        if (s_.showNotice)
            s_.showNotice(tr("Connect your iPhone or iPad with a cable, unlock it and tap Trust. It appears after a "
                             "few seconds."));
        return;
    }
    if (phones_.size() == 1) return setTarget(CaptureTarget::device(phones_.front().id));
    if (!s_.popUpMenu) return;
    const CaptureTarget& target = s_.recorder.options.target;
    std::vector<MenuItem> items;
    for (const DeviceScreens::Device& phone : phones_)
        items.push_back({phone.name, target.kind == CaptureTarget::Kind::device && target.deviceID == phone.id});
    QPointer<HubCapture> self(this);
    s_.popUpMenu(tr("Record a device").toUpper(), items, [self, phones = phones_](int index) {
        if (!self || index < 0 || size_t(index) >= phones.size() || !self->isIdle()) return;
        self->setTarget(CaptureTarget::device(phones[size_t(index)].id));
    });
}

void HubCapture::refreshPhones() {
    phones_ = s_.phones && s_.phones->isAvailable() ? readOrEmpty([this] { return s_.phones->devices(); })
                                                    : std::vector<DeviceScreens::Device>{};
    emit changed();
}

QString HubCapture::sourceDetail(Source source) const {
    const Source current = this->source();
    switch (source) {
    case Source::display: {
        const std::vector<ScreenDisplay> screens = displays();
        std::optional<size_t> index = targetScreen(screens);
        if (!index) {
            const auto main = std::find_if(screens.begin(), screens.end(),
                                           [](const ScreenDisplay& display) { return display.isMain; });
            if (main == screens.end()) return {};
            index = size_t(main - screens.begin());
        }
        const QRect frame = screens[*index].frame;
        return QStringLiteral("%1×%2").arg(frame.width()).arg(frame.height());
    }
    case Source::window:
        if (current != Source::window) return tr("Pick a window");
        return s_.recorder.targetName().value_or(tr("Chosen"));
    case Source::area:
        if (current != Source::area) return tr("Drag to pick");
        return areaLabel_.value_or(tr("Chosen"));
    case Source::phone:
        return phones_.empty() ? tr("Not connected") : tr("Connected");
    }
    return {};
}

QString HubCapture::displayLabel() const {
    const std::vector<ScreenDisplay> screens = displays();
    if (screens.size() <= 1 && source() != Source::display) return tr("Display");
    return tr("Display %1").arg(QLocale().toString(qulonglong(targetScreen(screens).value_or(0) + 1)));
}

namespace {

QString deviceLabel(CaptureDevices& devices, CaptureKind kind, const std::optional<QString>& id, const QString& off,
                    const QString& detached, const std::optional<CaptureDeviceInfo>& listed = std::nullopt) {
    if (!id) return off;
    if (listed && listed->id == *id) return listed->name;
    for (const CaptureDeviceInfo& device : readOrEmpty([&] { return devices.devices(kind); }))
        if (device.id == *id) return device.name;
    return detached;
}

} // namespace

std::vector<CaptureDeviceInfo> HubCapture::devices(CaptureKind kind) const {
    return readOrEmpty([&] { return s_.devices.devices(kind); });
}

QString HubCapture::microphoneLabel() const {
    return deviceLabel(s_.devices, CaptureKind::microphone, s_.recorder.options.microphoneID, tr("Microphone off"),
                       tr("Microphone"), lookedUpMicrophone_);
}

QString HubCapture::cameraLabel() const {
    return deviceLabel(s_.devices, CaptureKind::camera, s_.recorder.options.cameraID, tr("Camera off"), tr("Camera"));
}

void HubCapture::setCamera(Switch state) {
    const bool on = state == Switch::on;
    CaptureOptions& options = s_.recorder.options;
    if (on && !options.cameraID) {
        const std::vector<CaptureDeviceInfo> cameras = readOrEmpty([this] { return s_.devices.devices(CaptureKind::camera); });
        const std::optional<QString> remembered = s_.settings ? s_.settings->text(lastCameraKey) : std::nullopt;
        const auto found = std::find_if(cameras.begin(), cameras.end(),
                                        [&](const CaptureDeviceInfo& camera) { return camera.id == remembered; });
        if (found != cameras.end()) options.cameraID = found->id;
        else if (!cameras.empty()) options.cameraID = cameras.front().id;
    } else if (!on) {
        if (options.cameraID && s_.settings) s_.settings->setText(lastCameraKey, *options.cameraID);
        options.cameraID.reset();
    }
    s_.recorder.saveOptions();
    emit changed();
}

void HubCapture::setMicrophone(Switch state) {
    CaptureOptions& options = s_.recorder.options;
    if (state == Switch::on) {
        const std::vector<CaptureDeviceInfo> microphones =
            readOrEmpty([this] { return s_.devices.devices(CaptureKind::microphone); });
        const std::optional<QString> remembered = s_.settings ? s_.settings->text(lastMicrophoneKey) : std::nullopt;
        const auto found = std::find_if(microphones.begin(), microphones.end(),
                                        [&](const CaptureDeviceInfo& microphone) { return microphone.id == remembered; });
        const std::optional<CaptureDeviceInfo> fallback = readOrEmpty(
            [this]() -> std::optional<CaptureDeviceInfo> { return s_.devices.defaultDevice(CaptureKind::microphone); });
        if (found != microphones.end()) s_.recorder.chooseMicrophone(found->id);
        else if (fallback) s_.recorder.chooseMicrophone(fallback->id);
        else if (!microphones.empty()) s_.recorder.chooseMicrophone(microphones.front().id);
        else s_.recorder.chooseMicrophone(std::nullopt);
    } else {
        if (options.microphoneID && s_.settings) s_.settings->setText(lastMicrophoneKey, *options.microphoneID);
        s_.recorder.chooseMicrophone(std::nullopt);
    }
    s_.recorder.saveOptions();
    emit changed();
    recorderChanged();
}

void HubCapture::setMeterWanted(bool wanted) {
    meterWanted_ = wanted;
    updateMeter();
}

void HubCapture::updateMeter() { meterOn(std::nullopt); }

void HubCapture::meterOn(const std::optional<CaptureDeviceInfo>& listed) {
    const std::optional<QString>& microphone = s_.recorder.options.microphoneID;
    // The permission probe asks the sound server: only when a meter would run.
    if (!meterWanted_ || !microphone || !isIdle() || !isGranted(PermissionKind::microphone)) return stopMeter();
    if (meter_.isActive() && meterDevice_ == microphone && restart_.isActive()) return;
    restart_.stop();
    meterDevice_ = microphone;
    meter_.start(microphone, listed);
    restart_.start();
}

void HubCapture::restartMeter() {
    const std::optional<QString>& microphone = s_.recorder.options.microphoneID;
    if (!meterWanted_ || !microphone || !isIdle()) return stopMeter();
    meterDevice_ = microphone;
    meter_.start(microphone);
}

void HubCapture::stopMeter() {
    restart_.stop();
    meterDevice_.reset();
    if (meter_.isActive()) meter_.stop();
}

// A take that leaves idle stops the meter at once; the meter follows up on the next turn of the
// event loop, once the state has settled. The recorder does not announce option changes, so a
// microphone chosen elsewhere is picked up by the next restart.
void HubCapture::recorderChanged() {
    if (!isIdle()) stopMeter();
    QMetaObject::invokeMethod(this, &HubCapture::updateMeter, Qt::QueuedConnection);
}

} // namespace vistrel
