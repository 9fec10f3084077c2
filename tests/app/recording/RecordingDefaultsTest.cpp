#include "Vistrel/recording/RecordingDefaults.h"

#include "VistrelCore/platform/testing/InMemorySettingsSuite.h"

#include "tests/support/QStringPrinter.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

constexpr std::uint32_t kMainDisplay = 69;
const QString kDefaultMic = QStringLiteral("alsa_input.usb-mic");

std::optional<QString> defaultMic() { return kDefaultMic; }
std::optional<QString> noMic() { return std::nullopt; }

TEST(RecordingDefaultsTest, StoredKeysAreReadWithTheirFallbacks) {
    struct Case {
        const char* name;
        std::vector<std::pair<QString, QString>> stored;
        std::optional<QString> (*defaultMicrophone)();
        int frameRate;
        RecordingWriter::VideoCodec codec;
        std::optional<QString> microphone;
        std::optional<QString> camera;
        int countdown;
        // The codec of this machine when the user chose none.
        RecordingWriter::VideoCodec unchosenCodec = RecordingWriter::VideoCodec::h264;
    };
    using Codec = RecordingWriter::VideoCodec;
    const Case cases[] = {
        {"first launch", {}, defaultMic, 60, Codec::h264, kDefaultMic, std::nullopt, 3},
        {"first launch without a microphone", {}, noMic, 60, Codec::h264, std::nullopt, std::nullopt, 3},
        {"microphone turned off", {{"rec.useMic", "false"}}, defaultMic, 60, Codec::h264, std::nullopt, std::nullopt, 3},
        {"stored choices",
         {{"rec.fps", "30"}, {"rec.h264", "true"}, {"rec.mic", "usb"}, {"rec.camera", "cam"}, {"rec.countdown", "0"}},
         defaultMic, 30, Codec::h264, QStringLiteral("usb"), QStringLiteral("cam"), 0},
        {"camera not restored", {{"rec.camera", "cam"}, {"rec.restoreCamera", "false"}}, defaultMic, 60, Codec::h264,
         kDefaultMic, std::nullopt, 3},
        {"unusable values", {{"rec.fps", "thirty"}, {"rec.h264", "yes"}, {"rec.countdown", "soon"}}, defaultMic, 60,
         Codec::h264, kDefaultMic, std::nullopt, 3},
        // A stored rate of 0 or less, or past 120, would break the stream and the encoder.
        {"frame rate 0", {{"rec.fps", "0"}}, defaultMic, 60, Codec::h264, kDefaultMic, std::nullopt, 3},
        {"frame rate -5", {{"rec.fps", "-5"}}, defaultMic, 60, Codec::h264, kDefaultMic, std::nullopt, 3},
        {"frame rate 121", {{"rec.fps", "121"}}, defaultMic, 60, Codec::h264, kDefaultMic, std::nullopt, 3},
        {"frame rate 120", {{"rec.fps", "120"}}, defaultMic, 120, Codec::h264, kDefaultMic, std::nullopt, 3},
        {"frame rate 1", {{"rec.fps", "1"}}, defaultMic, 1, Codec::h264, kDefaultMic, std::nullopt, 3},
        // Without a choice the machine's default holds; a stored choice wins either way.
        {"first launch with HEVC hardware", {}, defaultMic, 60, Codec::hevc, kDefaultMic, std::nullopt, 3, Codec::hevc},
        {"HEVC chosen", {{"rec.h264", "false"}}, defaultMic, 60, Codec::hevc, kDefaultMic, std::nullopt, 3},
        {"H.264 chosen", {{"rec.h264", "true"}}, defaultMic, 60, Codec::h264, kDefaultMic, std::nullopt, 3, Codec::hevc},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InMemorySettingsSuite settings;
        for (const auto& [key, value] : c.stored) settings.setText(key, value);
        const RecordingDefaults read =
            RecordingDefaults::read(settings, kMainDisplay, c.defaultMicrophone, c.unchosenCodec);
        EXPECT_EQ(read.options.target, CaptureTarget::display(kMainDisplay));
        EXPECT_EQ(read.options.frameRate, c.frameRate);
        EXPECT_EQ(read.options.codec, c.codec);
        EXPECT_EQ(read.options.microphoneID, c.microphone);
        EXPECT_EQ(read.options.cameraID, c.camera);
        EXPECT_EQ(read.countdownSeconds, c.countdown);
        EXPECT_TRUE(read.options.systemAudio);
        EXPECT_TRUE(read.options.hideDesktopIcons);
        EXPECT_TRUE(read.options.hideNotifications);
        EXPECT_TRUE(read.options.excludedBundleIDs.isEmpty());
    }
}

TEST(RecordingDefaultsTest, WrittenOptionsReadBackAndNoDevicesStayOff) {
    InMemorySettingsSuite settings;
    CaptureOptions options;
    options.target = CaptureTarget::window(7); // never stored
    options.frameRate = 30;
    options.codec = RecordingWriter::VideoCodec::h264;
    options.systemAudio = false;
    options.hideDesktopIcons = false;
    options.excludedBundleIDs = {QStringLiteral("slack")};
    RecordingDefaults::write(settings, options, 5);
    EXPECT_EQ(settings.text(QStringLiteral("rec.useMic")), QStringLiteral("false"));

    const RecordingDefaults read = RecordingDefaults::read(settings, kMainDisplay, defaultMic, RecordingWriter::VideoCodec::hevc);
    EXPECT_EQ(read.options.target, CaptureTarget::display(kMainDisplay));
    EXPECT_EQ(read.options.frameRate, 30);
    EXPECT_EQ(read.options.codec, RecordingWriter::VideoCodec::h264);
    EXPECT_FALSE(read.options.systemAudio);
    EXPECT_FALSE(read.options.hideDesktopIcons);
    EXPECT_TRUE(read.options.hideNotifications);
    EXPECT_EQ(read.options.microphoneID, std::nullopt); // turned off, although a default exists
    EXPECT_EQ(read.options.cameraID, std::nullopt);
    EXPECT_TRUE(read.options.excludedBundleIDs.isEmpty());
    EXPECT_EQ(read.countdownSeconds, 5);

    options.microphoneID = QStringLiteral("usb");
    options.cameraID = QStringLiteral("cam");
    RecordingDefaults::write(settings, options, 3);
    const RecordingDefaults again = RecordingDefaults::read(settings, kMainDisplay, noMic, RecordingWriter::VideoCodec::hevc);
    EXPECT_EQ(again.options.microphoneID, QStringLiteral("usb"));
    EXPECT_EQ(again.options.cameraID, QStringLiteral("cam"));
}

TEST(RecordingDefaultsTest, TheCodecIsHevcOnlyWhereHardwareEncodesIt) {
    using Codec = RecordingWriter::VideoCodec;
    EXPECT_EQ(RecordingDefaults::defaultCodec(RecordingDefaults::HardwareHevc::absent), Codec::h264);
    EXPECT_EQ(RecordingDefaults::defaultCodec(RecordingDefaults::HardwareHevc::present), Codec::hevc);
    EXPECT_EQ(CaptureOptions().codec, Codec::h264) << "options made without the defaults";
}

TEST(CaptureTargetTest, TargetsCompareTheirCaseAndPayload) {
    const QRectF a(10, 10, 200, 100);
    EXPECT_EQ(CaptureTarget::area(1, a), CaptureTarget::area(1, a));
    EXPECT_NE(CaptureTarget::area(1, a), CaptureTarget::area(1, a.adjusted(0, 0, 1, 0)));
    EXPECT_NE(CaptureTarget::area(1, a), CaptureTarget::area(2, a));
    EXPECT_NE(CaptureTarget::area(1, a), CaptureTarget::display(1));
    EXPECT_NE(CaptureTarget::display(1), CaptureTarget::window(1));
    EXPECT_EQ(CaptureTarget::device(QStringLiteral("x")), CaptureTarget::device(QStringLiteral("x")));
    EXPECT_NE(CaptureTarget::device(QStringLiteral("x")), CaptureTarget::device(QStringLiteral("y")));
}

} // namespace
} // namespace vistrel
