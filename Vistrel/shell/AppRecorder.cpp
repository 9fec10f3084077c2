#include "Vistrel/shell/AppRecorder.h"

#include "Vistrel/editor/TakePictureReader.h"
#include "Vistrel/platform/ScreenGrabber.h"
#include "Vistrel/recording/RecordingDefaults.h"
#include "Vistrel/shell/LateRecordingDefaults.h"
#include "Vistrel/services/AppState.h"
#include "Vistrel/services/Diagnostics.h"
#include "Vistrel/services/HotKeys.h"
#include "Vistrel/services/Permissions.h"
#include "VistrelCore/platform/SettingsSuite.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThreadPool>
#include <QTimer>

namespace vistrel::AppRecorder {

namespace {

// 0 without a display server: a take then reports that no display can be recorded.
std::uint32_t mainDisplayID(ScreenGrabber& grabber) {
    try {
        const std::vector<ScreenDisplay> displays = grabber.displays();
        for (const ScreenDisplay& display : displays)
            if (display.isMain) return display.id;
        return displays.empty() ? 0 : displays.front().id;
    } catch (const std::exception&) {
        return 0;
    }
}

// The codec probe opens the video libraries, which would compete with drawing the rest of the first
// screen (the welcome tour over the Hub): it waits until that is up.
constexpr int kCodecProbeAfterLaunchMs = 1500;

// Looks the late defaults up on the pool once the first window is painted (the sound server and
// the codec libraries would otherwise compete with it): the microphone at once, as the Hub shows
// it, the codec once the first screen is up. Each is filled in as it answers unless a take has
// started meanwhile (the take fills them in itself before it starts).
void settleLater(const std::shared_ptr<LateRecordingDefaults>& late, RecordingController& controller,
                 AppState& state) {
    const QPointer<RecordingController> target(&controller);
    const auto fillIn = [target] {
        if (target && target->state().phase == RecordingController::Phase::idle) target->fillSettledOptions();
    };
    const auto onPool = [fillIn](std::function<void()> settle) {
        QThreadPool::globalInstance()->start([settle = std::move(settle), fillIn] {
            settle();
            QMetaObject::invokeMethod(QCoreApplication::instance(), fillIn, Qt::QueuedConnection);
        });
    };
    const auto lookUp = [late, target, onPool] {
        onPool([late] { late->settleMicrophone(); });
        if (target)
            QTimer::singleShot(kCodecProbeAfterLaunchMs, target, [late, onPool] { onPool([late] { late->settleCodec(); }); });
    };
    if (state.isLaunched())
        QTimer::singleShot(0, &controller, lookUp);
    else
        QObject::connect(&state, &AppState::launched, &controller, lookUp, Qt::SingleShotConnection);
}

bool codecChosen(const SettingsSuite& settings) {
    const std::optional<QString> h264 = settings.text(QStringLiteral("rec.h264"));
    return h264 && !h264->isEmpty();
}

} // namespace

std::unique_ptr<RecordingController> make(RecordingController::Environment env, ScreenGrabber& grabber,
                                          TakeWindows& windows, TakeFurniture& furniture, Permissions& permissions,
                                          const HotKeys& hotKeys, AppState& state) {
    env.isGranted = [&permissions](PermissionKind kind) {
        permissions.refresh();
        return permissions.isGranted(kind);
    };
    env.windows = &windows;
    env.furniture = &furniture;
    env.hotKeyLabels = [&hotKeys] {
        const QSet<QString> labels = hotKeys.boundLabels();
        return QStringList(labels.begin(), labels.end());
    };
    env.showNotice = [&state](const QString& text) { state.setNotice(text); };
    env.withdrawNotice = [&state](const QString& text) { state.withdrawNotice(text); };
    env.saveOptions = [](const CaptureOptions& options, int countdownSeconds) {
        if (const std::shared_ptr<SettingsSuite> settings = standardSettingsSuite())
            RecordingDefaults::write(*settings, options, countdownSeconds);
    };
    env.appVersion = QCoreApplication::applicationVersion();
    // Kept only while the user opted in to diagnostics.
    env.takeFigures = [](const QByteArray& figures) { Diagnostics::shared().deliver({figures}, QStringLiteral("metrics")); };
    CaptureDevices* devices = env.devices;
    auto late = std::make_shared<LateRecordingDefaults>(LateRecordingDefaults::Lookups{
        [devices]() -> std::optional<CaptureDeviceInfo> {
            return devices ? devices->defaultDevice(CaptureKind::microphone) : std::nullopt;
        },
        [] { return RecordingDefaults::defaultCodecHere(); }});
    env.settleOptions = [late](CaptureOptions& options) { late->applyTo(options); };
    env.fillSettledOptions = [late](CaptureOptions& options) { late->applySettledTo(options); };
    env.takeFilledMicrophone = [late] { return late->takeFilledMicrophone(); };

    auto controller = std::make_unique<RecordingController>(std::move(env));
    // A saved take's picture changes are read on a worker once its Studio has been asked for
    // (queued, so after that), never on the way from Stop to the Studio.
    auto* pictures = new TakePictureReader({}, controller.get());
    QObject::connect(controller.get(), &TakeActivity::takeFinished, pictures, &TakePictureReader::read,
                     Qt::QueuedConnection);
    if (const std::shared_ptr<SettingsSuite> settings = standardSettingsSuite()) {
        // H.264 and no microphone until the late defaults answer; asking for the default
        // microphone here only notes that it is wanted.
        const RecordingDefaults defaults = RecordingDefaults::read(*settings, mainDisplayID(grabber), [late] {
            late->wantMicrophone();
            return std::optional<QString>();
        }, RecordingWriter::VideoCodec::h264);
        if (!codecChosen(*settings)) late->wantCodec();
        controller->options = defaults.options;
        controller->countdownSeconds = defaults.countdownSeconds;
        if (late->wantsAnything()) settleLater(late, *controller, state);
    }
    return controller;
}

} // namespace vistrel::AppRecorder
