#include "Vistrel/recording/panel/RecordPanelModel.h"

#include "Vistrel/recording/PresetChoices.h"
#include "Vistrel/support/ReadOrEmpty.h"

#include <QPointer>

#include <algorithm>
#include <cmath>

namespace vistrel {

QString RecordPanelModel::label(Mode mode) {
    switch (mode) {
    case Mode::display:
        return tr("Display");
    case Mode::window:
        return tr("Window");
    case Mode::area:
        return tr("Area");
    case Mode::phone:
        return tr("iPhone");
    }
    return {};
}

std::vector<RecordPanelModel::Mode> RecordPanelModel::availableModes() const {
    std::vector<Mode> modes;
    for (const Mode mode : allModes)
        if (mode != Mode::phone || (s_.phones && s_.phones->isAvailable())) modes.push_back(mode);
    return modes;
}

RecordPanelModel::RecordPanelModel(Services services, QObject* parent)
    : QObject(parent), s_(std::move(services)) {
    connect(&s_.recorder, &RecordingController::stateChanged, this, &RecordPanelModel::changed);
    connect(&s_.recorder, &RecordingController::lastErrorChanged, this, &RecordPanelModel::changed);
    connect(&s_.recorder, &RecordingController::optionsSaved, this, &RecordPanelModel::changed);
    connect(&s_.recorder, &RecordingController::targetChanged, this, &RecordPanelModel::followTarget);
    followTarget();
}

void RecordPanelModel::followTarget() {
    const CaptureTarget& target = s_.recorder.options.target;
    switch (target.kind) {
    case CaptureTarget::Kind::display:
        mode_ = Mode::display;
        break;
    case CaptureTarget::Kind::window:
        mode_ = Mode::window;
        selectedWindow_ = target.windowID;
        break;
    case CaptureTarget::Kind::area:
        mode_ = Mode::area;
        areaLabel_ = areaText(target.rect);
        break;
    case CaptureTarget::Kind::device:
        mode_ = Mode::phone;
        selectedPhone_ = target.deviceID;
        break;
    }
    emit changed();
}

void RecordPanelModel::setMode(Mode mode) {
    if (mode == mode_) return;
    mode_ = mode;
    switch (mode) {
    case Mode::display:
        if (const std::optional<std::uint32_t> main = mainDisplay()) setTarget(CaptureTarget::display(*main));
        break;
    case Mode::window:
        if (selectedWindow_) setTarget(CaptureTarget::window(*selectedWindow_));
        break;
    case Mode::area:
        break;
    case Mode::phone:
        refreshPhones();
        break;
    }
    emit changed();
}

void RecordPanelModel::chooseWindow(std::optional<std::uint32_t> id, const std::optional<QString>& name) {
    selectedWindow_ = id;
    if (id) {
        std::optional<QString> named = name;
        const auto listed = std::find_if(windows_.begin(), windows_.end(),
                                         [&](const WindowPicker::Item& window) { return window.id == *id; });
        if (!named && listed != windows_.end()) named = listed->label();
        setTarget(CaptureTarget::window(*id), named);
    }
    emit changed();
}

void RecordPanelModel::refreshWindows() {
    WindowPicker::listAsync(s_.grabber, this,
                            [this](std::vector<WindowPicker::Item> found) { setWindows(std::move(found)); });
}

void RecordPanelModel::setWindows(std::vector<WindowPicker::Item> windows) {
    windows_ = std::move(windows);
    emit windowsChanged();
    emit changed();
}

void RecordPanelModel::setResizeTo(const QString& choice) {
    if (!WindowPicker::resizeChoices().contains(choice)) return;
    resizeTo_ = choice;
    emit changed();
}

void RecordPanelModel::selectArea() {
    if (!s_.selectArea) return;
    QPointer<RecordPanelModel> self(this);
    s_.selectArea([self](std::optional<CaptureTarget> area) {
        if (self) self->applyArea(area);
    });
}

void RecordPanelModel::applyArea(const std::optional<CaptureTarget>& area) {
    if (!area || area->kind != CaptureTarget::Kind::area) return;
    setTarget(*area);
    areaLabel_ = areaText(area->rect);
    emit changed();
}

QString RecordPanelModel::areaText(const QRectF& rect) {
    const auto whole = [](double value) {
        return QString::number(std::isfinite(value) ? qint64(std::trunc(value)) : 0);
    };
    return tr("%1 × %2 at %3, %4")
        .arg(whole(rect.width()), whole(rect.height()), whole(rect.x()), whole(rect.y()));
}

void RecordPanelModel::refreshPhones() {
    phones_ = s_.phones ? readOrEmpty([this] { return s_.phones->devices(); })
                        : std::vector<DeviceScreens::Device>{};
    const bool kept =
        selectedPhone_ && std::any_of(phones_.begin(), phones_.end(),
                                      [this](const auto& device) { return device.id == *selectedPhone_; });
    if (!kept) selectedPhone_ = phones_.empty() ? std::nullopt : std::optional<QString>(phones_.front().id);
    if (selectedPhone_) setTarget(CaptureTarget::device(*selectedPhone_));
    emit changed();
}

void RecordPanelModel::choosePhone(const QString& id) {
    selectedPhone_ = id;
    setTarget(CaptureTarget::device(id));
    emit changed();
}

std::vector<ScreenDisplay> RecordPanelModel::displays() const {
    return readOrEmpty([this] { return s_.grabber.displays(); });
}

QString RecordPanelModel::displayLabel(const ScreenDisplay& display) {
    return display.name + QStringLiteral(" — ") + QString::number(display.frame.width()) + QChar(0x00D7) +
           QString::number(display.frame.height());
}

std::optional<std::uint32_t> RecordPanelModel::shownDisplay() const {
    const CaptureTarget& target = s_.recorder.options.target;
    if (target.kind == CaptureTarget::Kind::display || target.kind == CaptureTarget::Kind::area)
        return target.displayID;
    return mainDisplay();
}

void RecordPanelModel::chooseDisplay(std::uint32_t id) {
    setTarget(CaptureTarget::display(id));
    emit changed();
}

std::vector<CaptureDeviceInfo> RecordPanelModel::microphones() const {
    return readOrEmpty([this] { return s_.devices.devices(CaptureKind::microphone); });
}

std::vector<CaptureDeviceInfo> RecordPanelModel::cameras() const {
    return readOrEmpty([this] { return s_.devices.devices(CaptureKind::camera); });
}

void RecordPanelModel::setMicrophone(const std::optional<QString>& id) {
    s_.recorder.chooseMicrophone(id);
    emit changed();
}

void RecordPanelModel::setCamera(const std::optional<QString>& id) {
    s_.recorder.options.cameraID = id;
    emit changed();
}

void RecordPanelModel::applyPreset(const RecordingPreset& preset) {
    applyPresetChoices(s_.recorder, s_.devices, preset);
    emit changed();
}

bool RecordPanelModel::canStart() const {
    switch (mode_) {
    case Mode::window:
        return selectedWindow_.has_value();
    case Mode::phone:
        return selectedPhone_.has_value();
    case Mode::display:
    case Mode::area:
        return true;
    }
    return false;
}

void RecordPanelModel::startRecording() {
    if (!canStart()) return;
    if (mode_ == Mode::window && resizeTo_ != WindowPicker::dontResize() && selectedWindow_ && s_.sizer) {
        const auto item =
            std::find_if(windows_.begin(), windows_.end(),
                         [this](const WindowPicker::Item& window) { return window.id == *selectedWindow_; });
        const std::optional<QSizeF> size = WindowPicker::sizeOf(resizeTo_);
        if (item != windows_.end() && size) {
            const std::vector<ScreenWindow> open = readOrEmpty([this] { return s_.grabber.windows(); });
            WindowPicker::resizeWindow(open, *s_.sizer, item->bundleID, item->title, size->width(),
                                       size->height());
        }
    }
    s_.recorder.start();
    emit changed();
}

void RecordPanelModel::pauseOrResume() {
    switch (s_.recorder.state().phase) {
    case RecordingController::Phase::recording:
        s_.recorder.pause();
        break;
    case RecordingController::Phase::paused:
        s_.recorder.resume();
        break;
    default:
        break;
    }
}

void RecordPanelModel::stop() {
    switch (s_.recorder.state().phase) {
    case RecordingController::Phase::countdown:
        s_.recorder.cancelCountdown();
        break;
    case RecordingController::Phase::recording:
    case RecordingController::Phase::paused:
        s_.recorder.stop(StopMethod::appWindow);
        break;
    default:
        break;
    }
}

QString RecordPanelModel::statusText(const RecordingController::State& state) {
    using Phase = RecordingController::Phase;
    switch (state.phase) {
    case Phase::countdown:
        return tr("Starting in %1…").arg(state.secondsLeft);
    case Phase::preparing:
        return tr("Preparing…");
    case Phase::recording:
        return tr("Recording");
    case Phase::paused:
        return tr("Paused");
    case Phase::finishing:
        return tr("Saving…");
    case Phase::idle:
        return {};
    }
    return {};
}

QString RecordPanelModel::elapsedText(double seconds) {
    const qint64 whole = std::isfinite(seconds) && seconds > 0 ? qint64(std::min(seconds, 1e12)) : 0;
    return QStringLiteral("%1:%2").arg(whole / 60).arg(whole % 60, 2, 10, QLatin1Char('0'));
}

std::optional<std::uint32_t> RecordPanelModel::mainDisplay() const {
    return ScreenDisplay::mainID(displays());
}

void RecordPanelModel::setTarget(const CaptureTarget& target, const std::optional<QString>& name) {
    s_.recorder.setTarget(target, name);
}

} // namespace vistrel
