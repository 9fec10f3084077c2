#include "Vistrel/recording/RecordingDefaults.h"

#include "Render/media/HardwareVideoEncoding.h"
#include "VistrelCore/platform/SettingsSuite.h"

#include <climits>

namespace vistrel {

namespace {

// Preferences hold texts: integers in decimal, Booleans as "true"/"false". Anything else under a
// key counts as absent.
std::optional<long long> integerAt(const SettingsSuite& settings, const char* key) {
    const std::optional<QString> text = settings.text(QLatin1String(key));
    if (!text) return std::nullopt;
    bool ok = false;
    const long long value = text->trimmed().toLongLong(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

std::optional<bool> booleanAt(const SettingsSuite& settings, const char* key) {
    const std::optional<QString> text = settings.text(QLatin1String(key));
    if (text == QLatin1String("true")) return true;
    if (text == QLatin1String("false")) return false;
    return std::nullopt;
}

// A removed key is stored empty: the suite keeps texts only.
std::optional<QString> identifierAt(const SettingsSuite& settings, const char* key) {
    std::optional<QString> text = settings.text(QLatin1String(key));
    if (text && text->isEmpty()) return std::nullopt;
    return text;
}

QString booleanText(bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); }

} // namespace

RecordingWriter::VideoCodec RecordingDefaults::defaultCodec(HardwareHevc hevc) {
    return hevc == HardwareHevc::present ? RecordingWriter::VideoCodec::hevc : RecordingWriter::VideoCodec::h264;
}

RecordingWriter::VideoCodec RecordingDefaults::defaultCodecHere() {
    return defaultCodec(HardwareVideoEncoding::canEncode(MediaWriter::VideoCodec::hevc) ? HardwareHevc::present
                                                                                         : HardwareHevc::absent);
}

RecordingDefaults RecordingDefaults::read(const SettingsSuite& settings, std::uint32_t mainDisplayID,
                                          const std::function<std::optional<QString>()>& defaultMicrophoneID,
                                          RecordingWriter::VideoCodec codec) {
    RecordingDefaults defaults;
    CaptureOptions& options = defaults.options;
    options.target = CaptureTarget::display(mainDisplayID);
    options.frameRate = CaptureOptions::usableFrameRate(integerAt(settings, "rec.fps"));
    options.systemAudio = booleanAt(settings, "rec.systemAudio").value_or(true);
    options.hideDesktopIcons = booleanAt(settings, "rec.hideDesktopIcons").value_or(true);
    options.hideNotifications = booleanAt(settings, "rec.hideNotifications").value_or(true);
    options.microphoneID = identifierAt(settings, "rec.mic");
    if (booleanAt(settings, "rec.restoreCamera") != false) options.cameraID = identifierAt(settings, "rec.camera");
    const std::optional<bool> h264 = booleanAt(settings, "rec.h264");
    options.codec = !h264 ? codec : *h264 ? RecordingWriter::VideoCodec::h264 : RecordingWriter::VideoCodec::hevc;
    if (booleanAt(settings, "rec.useMic") != false && !options.microphoneID && defaultMicrophoneID)
        options.microphoneID = defaultMicrophoneID();
    if (const std::optional<long long> countdown = integerAt(settings, "rec.countdown");
        countdown && *countdown >= INT_MIN && *countdown <= INT_MAX)
        defaults.countdownSeconds = int(*countdown);
    return defaults;
}

void RecordingDefaults::write(SettingsSuite& settings, const CaptureOptions& options, int countdownSeconds) {
    // At once: a take's first start would otherwise write the settings file nine times over.
    settings.setTexts({
        {QStringLiteral("rec.fps"), QString::number(options.frameRate)},
        {QStringLiteral("rec.systemAudio"), booleanText(options.systemAudio)},
        {QStringLiteral("rec.hideDesktopIcons"), booleanText(options.hideDesktopIcons)},
        {QStringLiteral("rec.hideNotifications"), booleanText(options.hideNotifications)},
        {QStringLiteral("rec.mic"), options.microphoneID.value_or(QString())},
        {QStringLiteral("rec.useMic"), booleanText(options.microphoneID.has_value())},
        {QStringLiteral("rec.camera"), options.cameraID.value_or(QString())},
        {QStringLiteral("rec.h264"), booleanText(options.codec == RecordingWriter::VideoCodec::h264)},
        {QStringLiteral("rec.countdown"), QString::number(countdownSeconds)},
    });
}

} // namespace vistrel
